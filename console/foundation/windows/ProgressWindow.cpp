#include "console/foundation/windows/ProgressWindow.h"

#include "console/foundation/Language.h"
#include "console/foundation/windows/WindowHelpers.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace mirabo {

ProgressWindow::ProgressWindow(QWidget* parent, const QString& name)
    : Dialog(name, parent)
{
    constexpr int TextWidth = 380;

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(GetLangString(TextId::InformationTitle));

    auto* frame = CreateNamed<QFrame>("Frame1", this);
    QLabel* text = CreateLabel("Label1", frame);
    text->setWordWrap(true);
    text->setFixedWidth(TextWidth);
    m_Bar = CreateNamed<QProgressBar>("ProgressBar1", frame);
    m_Bar->setAccessibleName(GetLangString(TextId::Progress));
    m_Bar->setValue(0);

    auto* rows = new QVBoxLayout(frame);
    rows->addWidget(text);
    rows->addWidget(m_Bar);
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(frame);
    FinishLoading();
}

void ProgressWindow::SetPercent(int percent)
{
    m_Bar->setValue(percent);
}

void ProgressWindow::HideBar()
{
    m_Bar->hide();
}

} // namespace mirabo
