#include "console/windows/TapeIndexWindow.h"

#include "console/foundation/Language.h"
#include "console/foundation/windows/ListGrid.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/link/Exchange.h"
#include "controls/GlossButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace mirabo {

TapeIndexWindow::TapeIndexWindow(const TapeIndex& index, const Services& services, QWidget* parent)
    : Dialog("Form2", parent)
    , m_Services(services)
{
    setWindowTitle(GetLangString(TextId::TapeIndexTitle));
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(CreateProgramList(index), 1);
    rows->addWidget(CreateCounterInput());
    rows->addLayout(ButtonRow({AddCloseButton("GlossButton1")}));
    FinishLoading();
}

QGroupBox* TapeIndexWindow::CreateProgramList(const TapeIndex& index)
{
    auto* frame = CreateNamed<QGroupBox>("Frame1", this);
    m_Programs = CreateListGrid("RowGrid1", ListSelection::Single, frame);
    m_Programs->setAccessibleName(GetLangString(TextId::IndexPrograms));
    m_Programs->AddColumn(GetLangString(TextId::ProgramColumn), 2100);
    m_Programs->AddColumn(GetLangString(TextId::CounterColumn), 800, GridAlignment::RightCenter, GridDataType::Number);
    m_Programs->AddColumn(GetLangString(TextId::IndexNoteColumn), 500, GridAlignment::RightCenter);
    for (const IndexEntry& entry : index.Entries()) {
        const QString counter = entry.Counter ? QString::asprintf("%03d", *entry.Counter) : QString();
        AddListRow(*m_Programs, {entry.Title, counter, entry.Note});
    }

    const auto go = Exclusive([this] { GoToProgram(); });
    connect(m_Programs, &RowGrid::Click, this, go);
    auto* rows = new QVBoxLayout(frame);
    rows->addWidget(m_Programs, 1);
    rows->addWidget(AddButton("GlossButton3", go));
    return frame;
}

QGroupBox* TapeIndexWindow::CreateCounterInput()
{
    auto* frame = CreateNamed<QGroupBox>("Frame2", this);
    QLabel* caption = CreateLabel("Label1", frame);
    m_Counter = CreateNamed<QLineEdit>("Text1", frame);
    m_Counter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    caption->setBuddy(m_Counter);
    const auto go = Exclusive([this] { GoToCounter(); });
    connect(m_Counter, &QLineEdit::returnPressed, this, go);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(m_Counter, 0, 1);
    grid->addWidget(AddButton("GlossButton2", go), 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return frame;
}

void TapeIndexWindow::GoToProgram()
{
    if (m_Programs->ItemCount() == 0)
        return;
    if (m_Programs->SelectedCount() == 0)
        m_Services.Prompts.ShowError(TextId::NoProgramSelected);
    else
        Move(CMD_GOTOPROGRAM, m_Programs->Row());
}

void TapeIndexWindow::GoToCounter()
{
    bool isNumber = false;
    const short counter = m_Counter->text().toShort(&isNumber);
    if (isNumber)
        Move(CMD_GOTOCOUNTER, counter);
    else
        m_Services.Prompts.ShowError(TextId::CounterMissing);
}

void TapeIndexWindow::Move(Command command, int position)
{
    if (Exchange(m_Services.Link).Run(command, QByteArray::number(position)) == OK)
        m_Services.Prompts.ShowInformation(TextId::TapeMoved, TextId::DoneTitle);
    else
        m_Services.Prompts.ShowError(TextId::TapeNotMoved);
}

} // namespace mirabo
