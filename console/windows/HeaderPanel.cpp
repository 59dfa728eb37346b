#include "console/windows/HeaderPanel.h"

#include "console/foundation/Language.h"
#include "console/foundation/windows/ValueLabel.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/windows/Colours.h"
#include "controls/GlossButton.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace mirabo {
namespace {

constexpr const char* NoCard = "---";
constexpr int CardWidth = 230;
constexpr int FirmwareWidth = 200;

} // namespace

HeaderPanel::HeaderPanel(const Services& services, QWidget* parent)
    : QWidget(parent)
    , m_State(services.State)
    , m_Connection(CreateLabel("Label1", this))
    , m_Card(CreateNamed<ValueLabel>("Label2", this))
    , m_Firmware(CreateNamed<QToolButton>("Label9", this))
{
    m_Connection->setFrameShape(QFrame::StyledPanel);
    m_Connection->setAlignment(Qt::AlignCenter);
    m_Connection->setFixedWidth(fontMetrics().horizontalAdvance(GetLangString(TextId::NotConnected) + "MM"));
    m_Card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_Card->setFixedWidth(CardWidth);
    m_Card->setAlignment(Qt::AlignCenter);
    m_Firmware->setAutoRaise(true);
    m_Firmware->setMaximumWidth(FirmwareWidth);
    m_Firmware->setAccessibleName(GetLangString(TextId::Firmware));
    connect(m_Firmware, &QToolButton::clicked, this, &HeaderPanel::FirmwareClicked);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(m_Connection);
    row->addWidget(m_Card);
    row->addWidget(m_Firmware);
    row->addStretch();
    const std::pair<const char*, void (HeaderPanel::*)()> buttons[] = {
        {"btnConvert", &HeaderPanel::ConvertClicked},
        {"GlossButton1", &HeaderPanel::CatalogClicked},
        {"GlossButton2", &HeaderPanel::FavoritesClicked}};
    for (const auto& [name, clicked] : buttons) {
        auto* button = CreateButton(name, this);
        connect(button, &GlossButton::Click, this, clicked);
        row->addWidget(button);
    }

    ShowDisconnected();
    ShowFirmware();
}

void HeaderPanel::Show(WindowState state)
{
    if (state == WindowState::Connected)
        ShowConnected();
    else if (state == WindowState::Disconnected)
        ShowDisconnected();
}

void HeaderPanel::ShowCard(const QString& nameAndAddress)
{
    m_Card->setText(nameAndAddress);
}

void HeaderPanel::ShowFirmwareOffer(const QString& toolTip)
{
    SetColour(*m_Firmware, QPalette::ButtonText, toolTip.isEmpty() ? QColor() : Colour::Alert);
    m_Firmware->setToolTip(PlainToolTip(toolTip));
}

void HeaderPanel::ShowConnected()
{
    m_Connection->setText(GetLangString(TextId::Connected));
    SetColour(*m_Connection, QPalette::Window, Colour::LightGreen);
}

void HeaderPanel::ShowDisconnected()
{
    m_Connection->setText(GetLangString(TextId::NotConnected));
    SetColour(*m_Connection, QPalette::Window, Colour::LightRed);
    ShowCard(NoCard);
}

void HeaderPanel::ShowFirmware()
{
    const QStringList& firmware = m_State.CardFirmwareInfo;
    m_Firmware->setText(firmware.isEmpty()
                            ? NoCard
                            : GetCardModelName(m_State.CardModel) + " - " + firmware.first(3).join('.') + firmware[3]);
}

} // namespace mirabo
