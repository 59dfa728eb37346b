#include "console/windows/GrabDialog.h"

#include "console/foundation/CardNames.h"
#include "console/foundation/CodePages.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/link/Exchange.h"
#include "controls/GlossButton.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace mirabo {
namespace {

QByteArray GrabParameter(GrabChoice choice, const QString& fileName)
{
    constexpr char HtapFormat = 5;
    const char header[] = {static_cast<char>(choice.Machine + 1), static_cast<char>(choice.Video + 1), HtapFormat};
    return QByteArray(header, std::size(header)) + AnsiToOemString(fileName);
}

/// What came with the card's answer has been handled already, and may have ended the grab before it was marked as
/// running: the user may pull the SD card as the grab starts.
GrabProgress ProgressOf(const Exchange& exchange)
{
    if (exchange.Saw(EV_SDREMOVED) || exchange.Saw(EV_TAPE_EJECTED) || exchange.Saw(EV_RESETDONE))
        return GrabProgress::Ended;
    return exchange.Saw(EV_GRABEND) ? GrabProgress::Finished : GrabProgress::Running;
}

} // namespace

GrabDialog::GrabDialog(GrabChoice lastGrab, const Services& services, QWidget* parent)
    : Dialog("Form6", parent)
    , m_Services(services)
{
    const auto start = Exclusive([this] { Start(); });
    OnEnter(start);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(CreateImageSettings(lastGrab));
    rows->addWidget(CreateSources());
    rows->addLayout(ButtonRow({AddButton("GlossButton1", start), AddCloseButton("GlossButton2")}));
    m_FileName->setFocus();
    FinishLoading();
}

QGroupBox* GrabDialog::CreateImageSettings(GrabChoice lastGrab)
{
    constexpr int NameWidth = 280;

    auto* frame = CreateNamed<QGroupBox>("Frame3", this);
    m_Machine = CreateNamed<QComboBox>("Combo1", frame);
    m_Machine->addItems({"C64/C128", "VIC20", "C16-Plus/4"});
    m_Machine->setCurrentIndex(lastGrab.Machine);
    m_Video = CreateNamed<QComboBox>("Combo2", frame);
    m_Video->addItems({"PAL", "NTSC"});
    m_Video->setCurrentIndex(lastGrab.Video);
    m_FileName = CreateNamed<QLineEdit>("Text4", frame);
    m_FileName->setMinimumWidth(NameWidth);

    auto* form = new QFormLayout(frame);
    const std::pair<const char*, QWidget*> fields[] = {
        {"Label6", m_Machine}, {"Label7", m_Video}, {"Label1", m_FileName}};
    for (const auto& [captionName, field] : fields) {
        QLabel* caption = CreateLabel(captionName, frame);
        caption->setBuddy(field);
        form->addRow(caption, field);
    }
    return frame;
}

QGroupBox* GrabDialog::CreateSources()
{
    auto* frame = CreateNamed<QGroupBox>("Frame1", this);
    m_FromComputer = CreateNamed<QRadioButton>("Option1", frame);
    auto* fromTape = CreateNamed<QRadioButton>("Option2", frame);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(m_FromComputer);
    row->addWidget(fromTape);

    // The SOLVEN card has only the one source.
    if (m_Services.State.CardModel == Model::Solven) {
        m_FromComputer->setChecked(true);
        frame->setEnabled(false);
        return frame;
    }

    connect(m_FromComputer, &QRadioButton::clicked, this, [this] { SetSource(true); });
    connect(fromTape, &QRadioButton::clicked, this, [this] { SetSource(false); });
    m_Services.Link.Subscribe<GrabSource>(this, [this, fromTape](const GrabSource& source) {
        (source.IsComputer ? m_FromComputer : fromTape)->setChecked(true);
    });
    return frame;
}

void GrabDialog::AskForSource()
{
    Exchange(m_Services.Link).Run(CMD_GETGRABSOURCE);
    if (m_Services.State.CardModel == Model::Solven)
        SetSource(true);
}

void GrabDialog::SetSource(bool computer)
{
    Exchange(m_Services.Link).Run(CMD_SETGRABSOURCE, computer ? "1" : "0");
}

void GrabDialog::Start()
{
    QString name = m_FileName->text();
    if (!name.isEmpty() && !name.endsWith(".htap", Qt::CaseInsensitive)) {
        name += ".htap";
        m_FileName->setText(name);
    }
    // The card would write the grab under another name, perhaps over another file. A grab without a name is the card's
    // to refuse.
    if (!name.isEmpty()) {
        CardName checked = CheckCardName(name);
        if (checked.Refusal)
            return m_Services.Prompts.ShowError(*checked.Refusal);
        name = std::move(checked.Spelling);
    }

    Exchange clock(m_Services.Link);
    clock.Run(CMD_SETCLOCK, QDateTime::currentDateTime().toString("yyyy,M,d,H,m,s").toLatin1());
    // The grab has an exchange of its own, so that what came while the clock was set cannot end it, and it goes on the
    // clock's link alone.
    if (!clock.LinkEnded()) {
        Exchange grab(m_Services.Link);
        const GrabChoice choice{m_Machine->currentIndex(), m_Video->currentIndex()};
        if (grab.Run(CMD_GRABSTART, GrabParameter(choice, name)) == OK && !grab.LinkEnded())
            emit Started(choice, ProgressOf(grab));
    }
    accept();
}

} // namespace mirabo
