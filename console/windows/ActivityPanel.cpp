#include "console/windows/ActivityPanel.h"

#include "console/foundation/Language.h"
#include "console/foundation/windows/ValueLabel.h"
#include "console/foundation/windows/WindowHelpers.h"

#include <QGridLayout>
#include <QListWidget>
#include <QProgressBar>

namespace mirabo {
namespace {

/// The keep-alive adds a line for as long as the console runs.
constexpr int MaxLogLines = 500;
constexpr int VisibleLogLines = 4;

} // namespace

ActivityPanel::ActivityPanel(CardLink& link, QWidget* parent)
    : QWidget(parent)
    , m_Activity(CreateNamed<ValueLabel>("Label10", this))
    , m_Progress(CreateNamed<QProgressBar>("ProgressBar1", this))
    , m_Log(CreateNamed<QListWidget>("List1", this))
{
    m_Progress->setAccessibleName(GetLangString(TextId::Progress));
    SetPercent(0);
    Describe(*m_Log, GetLangString(TextId::Log));
    m_Log->setUniformItemSizes(true);
    m_Log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Log->setFixedHeight(VisibleLogLines * fontMetrics().height() + 2 * m_Log->frameWidth());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(m_Activity, 0, 0, Qt::AlignBottom);
    grid->addWidget(m_Progress, 1, 0, Qt::AlignTop);
    grid->addWidget(m_Log, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);

    // Scrolling lays out the whole list, so a burst of lines scrolls once.
    m_ScrollTimer.setSingleShot(true);
    m_ScrollTimer.callOnTimeout(this, [this] { ScrollListToBottom(*m_Log); });

    connect(&link, &CardLink::LogMessage, this, &ActivityPanel::LogMessage);
    connect(&link, &CardLink::Connected, this, [this] { LogMessage(GetLangString(TextId::ConnectedLog)); });
    connect(&link, &CardLink::Lost, this, [this] { LogMessage(GetLangString(TextId::LinkLostLog)); });
    link.Subscribe<PercentDone>(this, [this](const PercentDone& done) { SetPercent(done.Percent); });
}

/// The log outlives the link, since its last lines tell why the link ended.
void ActivityPanel::Show(WindowState state)
{
    if (state == WindowState::TapeEjected || state == WindowState::SdRemoved || state == WindowState::Disconnected)
        SetPercent(0);
}

void ActivityPanel::SetPercent(int percent)
{
    m_Progress->setValue(percent);
    m_Progress->setTextVisible(percent > 0);
}

void ActivityPanel::SetActivity(const QString& text)
{
    m_Activity->setText(text);
}

void ActivityPanel::LogMessage(const QString& text)
{
    m_Log->addItem(text);
    if (m_Log->count() > MaxLogLines)
        delete m_Log->takeItem(0);
    m_ScrollTimer.start();
}

} // namespace mirabo
