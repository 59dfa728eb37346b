#include "console/windows/TapeDisplay.h"

#include "console/foundation/Language.h"
#include "console/foundation/Texts.h"
#include "console/foundation/windows/PictureBox.h"
#include "console/foundation/windows/ValueLabel.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/windows/Colours.h"
#include "controls/ucCountr.h"

#include <QFormLayout>

namespace mirabo {
namespace {

QColor ColourOfTapeState(int state)
{
    constexpr int RedState = 0;
    constexpr int CyanState = 3;
    return state == RedState ? Colour::LightRed : state == CyanState ? Colour::LightCyan : Colour::LightGreen;
}

} // namespace

TapeDisplay::TapeDisplay(const Services& services, QWidget* parent)
    : QWidget(parent)
    , m_State(services.State)
    , m_Cassette(CreateNamed<PictureBox>("Image8", this))
    , m_Status(CreateNamed<PictureBox>("Image10", this))
    , m_Counter(CreateNamed<ucCountr>("ucCountr1", this))
    , m_Name(CreateNamed<ValueLabel>("Label3", this))
    , m_Program(CreateNamed<ValueLabel>("Label26", this))
    , m_Time(CreateNamed<ValueLabel>("Label21", this))
    , m_IndexSize(CreateNamed<ValueLabel>("Label22", this))
    , m_Machine(CreateNamed<ValueLabel>("Label24", this))
{
    LayOut();
    FollowRecords(services.Link);
    FollowEvents(services.Link);
    connect(&services.Connection, &CardConnection::TapeChanged, this, &TapeDisplay::ShowTape);
    ClearTape();
}

void TapeDisplay::LayOut()
{
    m_Cassette->setFixedSize(198, 117);
    m_Status->setFixedSize(39, 39);
    m_Counter->setFocusPolicy(Qt::NoFocus);
    Describe(*m_Counter, GetLangString(TextId::TapeCounter));

    QFont bold = font();
    bold.setBold(true);
    m_Name->setFont(bold);
    m_Name->setFrameShape(QFrame::StyledPanel);
    m_Name->setAlignment(Qt::AlignCenter);
    m_Name->setFixedHeight(2 * fontMetrics().height());

    auto* indicators = new QVBoxLayout;
    indicators->addStretch();
    indicators->addWidget(m_Status, 0, Qt::AlignHCenter);
    indicators->addWidget(m_Counter, 0, Qt::AlignHCenter);
    indicators->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_Cassette);
    top->addLayout(indicators, 1);

    auto* facts = new QFormLayout;
    facts->setHorizontalSpacing(12);
    facts->addRow(GetLangString(TextId::TapeProgram), m_Program);
    facts->addRow(CreateLabel("Label18", this), m_Time);
    facts->addRow(CreateLabel("Label20", this), m_IndexSize);
    facts->addRow(GetLangString(TextId::TapeMachine), m_Machine);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->setSpacing(10);
    rows->addLayout(top);
    rows->addWidget(m_Name);
    rows->addLayout(facts);
}

void TapeDisplay::FollowRecords(CardLink& link)
{
    link.Subscribe<CounterReading>(this, [this](const CounterReading& reading) {
        m_Counter->SetValue(reading.Counter);
        if (const std::optional<QString> program = m_Index.NameAt(reading.IndexEntry))
            m_Program->setText(*program);
    });
    link.Subscribe<TapeSummary>(this, [this](const TapeSummary& summary) { ShowSummary(summary); });
    link.Subscribe<IndexLine>(this, [this](const IndexLine& line) { m_Index.AddLine(line.Text); });
    link.Subscribe<ProgramFound>(this,
                                 [this](const ProgramFound& program) { m_Name->setText("FOUND: " + program.Name); });
}

void TapeDisplay::FollowEvents(CardLink& link)
{
    // Programs go by their row, so lines left by a mount that broke off would shift them all.
    link.OnEvent(EV_NDX_START, this, [this] { m_Index.ClearLines(); });
    link.OnEvent(EV_NDX_SENT, this, [this] { m_Index.BuildTapeIndex(); });
}

/// Only a newly mounted SD card leaves the tape alone. In the other states it has been ejected, has gone with its SD
/// card, or is unknown since the link began or ended.
void TapeDisplay::Show(WindowState state)
{
    if (state != WindowState::SdMounted)
        ClearTape();
}

void TapeDisplay::SetTapeStatus(TapeStatus status)
{
    m_Status->SetPicture(static_cast<Picture>(status));
}

/// A grab fills the deck with a cassette that has no name yet.
void TapeDisplay::ShowTape()
{
    const bool filled = m_State.HasTape() || m_State.IsGrabbing();
    m_Cassette->SetPicture(filled ? Picture::TapeMounted : Picture::TapeEmpty);
    m_Name->setText(m_State.TapeName);
}

void TapeDisplay::ResetCounter()
{
    m_Counter->SetValue(0);
    m_Program->setText(NoValue);
}

void TapeDisplay::ShowSummary(const TapeSummary& summary)
{
    m_Time->setText(FormatTapeTime(summary.Milliseconds));
    m_IndexSize->setText(summary.IndexSizeText);
    m_Index.Resize(summary.IndexSize);
    if (summary.TapeState)
        SetColour(*m_Name, QPalette::Window, ColourOfTapeState(*summary.TapeState));
    if (summary.MachineAndVideo)
        m_Machine->setText(*summary.MachineAndVideo);
}

void TapeDisplay::ClearTape()
{
    m_Index.ClearLines();
    m_Cassette->SetPicture(Picture::TapeEmpty);
    SetTapeStatus(TapeStatus::Eject);
    m_Name->clear();
    SetColour(*m_Name, QPalette::Window, Colour::LightCyan);
    ResetCounter();
    m_Time->setText(NoValue);
    m_IndexSize->setText(NoValue);
    m_Machine->clear();
}

} // namespace mirabo
