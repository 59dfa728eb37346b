#include "console/windows/DeckPanel.h"

#include "console/foundation/Language.h"
#include "console/foundation/windows/Pictures.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/link/Records.h"
#include "console/windows/TapeDisplay.h"
#include "controls/Fader.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace mirabo {
namespace {

constexpr int PressedLookMs = 100;
constexpr int MaxFaderLevel = 31;
constexpr int KeyHeight = 44;
constexpr int KeyIconSize = 26;
constexpr int SmallIconSize = 20;

struct ButtonFace
{
    const char* ObjectName;
    const char* ToolTip;
    Picture Symbol;
    std::optional<TextId> Caption = {};
};

/// In the order of DeckButton.
constexpr ButtonFace Faces[] = {
    {"Image4_0", "Record", Picture::Record},
    {"Image4_1", "Play", Picture::Play},
    {"Image4_2", "Rewind", Picture::Rewind},
    {"Image4_3", "Fast Forward", Picture::FastForward},
    {"Image4_4", "Stop", Picture::Stop},
    {"Image4_5", "Eject", Picture::Eject},
    {"Image6", "Reset Counter", Picture::ResetCounter, TextId::ResetCounterButton},
    {"Image9", "Azimuth", Picture::Azimuth, TextId::AzimuthTitle},
    {"Image5", "Reset Card", Picture::ResetCard, TextId::ResetCardButton},
};

/// A picture drawn faintly, for a key that is not lit. Like the picture itself, it is sharp at every size.
class DimmedIconEngine : public QIconEngine
{
public:
    explicit DimmedIconEngine(QIcon lit)
        : m_Lit(std::move(lit))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        constexpr double Opacity = 0.25;

        painter->save();
        painter->setOpacity(painter->opacity() * Opacity);
        m_Lit.paint(painter, rect, Qt::AlignCenter, mode, state);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap dimmed(size);
        dimmed.fill(Qt::transparent);
        QPainter painter(&dimmed);
        paint(&painter, dimmed.rect(), mode, state);
        return dimmed;
    }

    QIconEngine* clone() const override { return new DimmedIconEngine(m_Lit); }

private:
    QIcon m_Lit;
};

} // namespace

DeckPanel::DeckPanel(const Services& services, QWidget* parent)
    : QGroupBox(GetLangString(TextId::TapePanel), parent)
    , m_Display(new TapeDisplay(services, this))
{
    auto* rows = new QVBoxLayout(this);
    rows->setSpacing(10);
    rows->addWidget(m_Display);
    rows->addLayout(CreateButtons(DeckButton::RecordOrIndex, DeckButton::Eject));
    rows->addStretch();
    rows->addLayout(CreateSettings(services.Settings.CbmBoxType));
    rows->addLayout(CreateButtons(DeckButton::ResetCounter, DeckButton::ResetCard));

    m_ReleaseTimer.setObjectName("Timer5");
    m_ReleaseTimer.setSingleShot(true);
    m_ReleaseTimer.setInterval(PressedLookMs);
    m_ReleaseTimer.callOnTimeout(this, [this] {
        for (QToolButton* button : std::as_const(m_Buttons))
            button->setChecked(false);
    });

    services.Link.Subscribe<FaderLevel>(this, [this](const FaderLevel& fader) { SetFaderLevel(fader.Level); });
}

QLayout* DeckPanel::CreateButtons(DeckButton first, DeckButton last)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    for (int index = static_cast<int>(first); index <= static_cast<int>(last); ++index) {
        const auto which = static_cast<DeckButton>(index);
        const ButtonFace& face = Faces[index];
        auto* button = CreateNamed<QToolButton>(face.ObjectName, this);
        Describe(*button, face.ToolTip);
        // Checked is the pressed look. Lifting a button that is down would swallow a click that has just begun.
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setIcon(LoadResourcePicture(face.Symbol));
        if (!face.Caption) {
            button->setIconSize({KeyIconSize, KeyIconSize});
            button->setFixedHeight(KeyHeight);
        } else {
            button->setIconSize({SmallIconSize, SmallIconSize});
            button->setText(GetLangString(*face.Caption));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        connect(button, &QToolButton::clicked, this, [this, which] { Press(which); });
        m_Buttons.insert(which, button);
        row->addWidget(button);
    }
    return row;
}

QLayout* DeckPanel::CreateSettings(BoxType boxType)
{
    constexpr int VideoStandards = 2;

    m_Fader = CreateNamed<Fader>("Fader1", this);
    m_Fader->SetStyle(FaderStyle::Horizontal);
    m_Fader->SetMax(MaxFaderLevel);
    m_Fader->SetButtonColor(KnobColor::Blue);
    m_Fader->SetEnabled(false);
    Describe(*m_Fader, GetLangString(TextId::Fader));
    connect(m_Fader, &Fader::MouseUp, this, [this] { emit FaderMoved(m_Fader->Value()); });

    auto* boxTypes = CreateNamed<QComboBox>("Combo1", this);
    for (int type = 0; type <= static_cast<int>(BoxType::C16Ntsc); ++type)
        boxTypes->addItem(MachineVideoName(type / VideoStandards, type % VideoStandards), type);
    SelectComboByItemData(*boxTypes, static_cast<int>(boxType));
    connect(boxTypes, &QComboBox::activated, this,
            [this, boxTypes] { emit BoxTypeChosen(static_cast<BoxType>(boxTypes->currentData().toInt())); });
    QLabel* caption = CreateLabel("Label7", this);
    caption->setBuddy(boxTypes);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(GetLangString(TextId::Fader), this), 0, 0);
    grid->addWidget(m_Fader, 0, 1);
    grid->addWidget(caption, 1, 0);
    grid->addWidget(boxTypes, 1, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

void DeckPanel::Show(WindowState state)
{
    m_Display->Show(state);
    if (state == WindowState::Connected) {
        m_Fader->SetEnabled(true);
    } else if (state == WindowState::Disconnected) {
        m_Fader->SetEnabled(false);
        SetFaderLevel(0);
    }
}

void DeckPanel::Press(DeckButton button)
{
    m_Buttons[button]->setChecked(true);
    m_ReleaseTimer.start();
    emit Pressed(button);
}

void DeckPanel::Light(DeckButton button, bool lit, bool tapeMounted)
{
    const ButtonFace& face = Faces[static_cast<int>(button)];
    const bool opensIndex = button == DeckButton::RecordOrIndex && tapeMounted;
    const Picture symbol = opensIndex ? Picture::Index : face.Symbol;

    QToolButton& key = *m_Buttons[button];
    key.setIcon(lit ? LoadResourcePicture(symbol) : Dimmed(symbol));
    Describe(key, opensIndex ? GetLangString(TextId::TapeIndexTitle) : face.ToolTip);
}

/// Made once for each picture, for the same reason as the pictures themselves.
const QIcon& DeckPanel::Dimmed(Picture picture)
{
    auto dimmed = m_DimmedPictures.find(picture);
    if (dimmed == m_DimmedPictures.end())
        dimmed = m_DimmedPictures.insert(picture, QIcon(new DimmedIconEngine(LoadResourcePicture(picture))));
    return *dimmed;
}

void DeckPanel::SetFaderLevel(int level)
{
    m_Fader->SetValue(level);
}

} // namespace mirabo
