#include "console/tools/windows/Updates.h"

#include "console/foundation/BuildInfo.h"
#include "console/foundation/EventPump.h"
#include "console/foundation/Paths.h"
#include "console/foundation/Settings.h"
#include "console/link/CardState.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/MockCardAccess.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Widgets.h"

namespace mirabo::test {
namespace {

using testing::_;
using testing::Return;

class UpdatesTest : public testing::Test
{
protected:
    UpdatesTest()
    {
        m_Settings.UpdateUrl = m_Server.Url("/console");
        m_Settings.FirmwareUpdateUrl = m_Server.Url("/solven");
        m_Server.Files = {{"/console/latest.dat", QByteArray(ConsoleVersion).replace('.', ',') + ",x"},
                          {"/console/mysetup.exe", RandomBytes(200'000, 1)},
                          {"/solven/latest.dat", "1,2,3,b\r\n"},
                          {"/solven/updateb.pak", RandomBytes(200'000, 2)}};
        m_State.CardModel = Model::Solven;
        m_State.CardFirmwareInfo = {"1", "2", "3", "a"};
        QObject::connect(&m_Updates, &Updates::FirmwareChecked, [this](const QString& offer) { m_Offer = offer; });
        m_MainWindow.show();
    }

    /// The whole check runs inside the timer's tick.
    void StartUp()
    {
        auto& timer = Find<QTimer>(m_Updates, "Timer3");
        timer.setInterval(0);
        m_Updates.Start();
        ASSERT_TRUE(Eventually([&] { return !timer.isActive(); }));
    }

    void OfferConsole(MessageAnswer answer)
    {
        m_Server.Files["/console/latest.dat"] = "10,0,0,x";
        m_Prompts.Expect("(version 10.0.0) !", answer);
        StartUp();
    }

    void AgreeToFirmware() { m_Prompts.Expect("firmware 1.2.3b now", MessageAnswer::Yes); }

    void ExpectWindowsReleased()
    {
        EXPECT_FALSE(VisibleWindow("Form17"));
        EXPECT_EQ(m_Card.WindowLocks, 0);
    }

    HttpsServer m_Server;
    ScriptedPrompts m_Prompts;
    Settings m_Settings;
    CardState m_State;
    testing::StrictMock<MockCardAccess> m_Card;
    EventPump m_Pump;
    QWidget m_MainWindow;
    const QString m_Data = GetAppDataFolder();
    Updates m_Updates{m_Data, m_Settings, m_State, m_Card, m_Prompts, m_Pump, m_MainWindow};
    QString m_Offer;
};

TEST_F(UpdatesTest, NewerFirmwareIsOfferedWhicheverOfCardAndServerSpeaksFirst)
{
    m_Updates.CheckFirmwareUpdate();
    m_Updates.UpdateFirmware();
    EXPECT_EQ(m_Offer, "");
    StartUp();
    EXPECT_TRUE(m_Updates.UpdateInfoLoaded());
    EXPECT_EQ(m_Offer, GetLangString(TextId::FirmwareAvailable, "1.2.3b"));

    const std::tuple<Model, QString, bool> cases[] = {
        {Model::Solven, "1,2,3,b", false},  {Model::Solven, "1,1,10,z", true}, {Model::Mirabo, "1,2,3,a", false},
        {Model::Solven, "1,10,0,a", false}, {Model::Solven, "1,2,2,", false},  {Model::Solven, "1,2", false}};
    for (const auto& [model, firmware, newer] : cases) {
        m_State.CardModel = model;
        m_State.CardFirmwareInfo = firmware.split(',');
        m_Updates.CheckFirmwareUpdate();
        EXPECT_EQ(m_Updates.FirmwareUpdateAvailable(), newer) << firmware.toStdString();
        EXPECT_EQ(m_Offer.isEmpty(), !newer);
    }
}

TEST_F(UpdatesTest, AFailedCheckIsSilent)
{
    m_Server.Files.remove("/console/latest.dat");
    StartUp();
    EXPECT_TRUE(m_Updates.UpdateInfoLoaded());
    EXPECT_EQ(m_Server.Requests.size(), 1);
}

TEST_F(UpdatesTest, ANewerConsoleIsDownloadedAndStarted)
{
    bool progressShown = false;
    m_Server.Misbehave = [&](const HttpRequest&) {
        progressShown = VisibleWindow("Form4");
        return std::nullopt;
    };
    OfferConsole(MessageAnswer::Yes);
    EXPECT_TRUE(progressShown);
    EXPECT_THAT(m_Prompts.Opened, testing::ElementsAre(m_Data + "/mysetup.exe"));
    EXPECT_EQ(ReadFile(m_Data + "/mysetup.exe"), m_Server.Files["/console/mysetup.exe"]);
    EXPECT_FALSE(m_MainWindow.isVisible());
}

TEST_F(UpdatesTest, TheConsoleStaysUnlessAWholeInstallerOpens)
{
    OfferConsole(MessageAnswer::No);
    m_Prompts.Expect(TextId::FirmwareNeedsConsoleUpdate);
    m_Updates.UpdateFirmware();

    m_Server.Misbehave = [](const HttpRequest& request) {
        return request.Headers["range"].startsWith("bytes=0-") ? std::nullopt : std::optional(HttpResponse(416));
    };
    OfferConsole(MessageAnswer::Yes);
    EXPECT_THAT(m_Prompts.Opened, testing::IsEmpty());

    m_Server.Misbehave = {};
    m_Prompts.CanOpen = false;
    m_Prompts.Expect("(version 10.0.0) !", MessageAnswer::Yes);
    m_Prompts.Expect(GetLangString(TextId::InstallerNotOpened, m_Data + "/mysetup.exe"));
    StartUp();
    EXPECT_TRUE(m_MainWindow.isVisible());
    EXPECT_FALSE(VisibleWindow("Form4"));
}

TEST_F(UpdatesTest, TheFirmwareUpdateLastsUntilTheCardIsBackOrTheProgramQuits)
{
    StartUp();
    const std::function<void()> endings[] = {[&] { m_Updates.CardResetDone(); }, [&] { m_Pump.Quit(); }};
    for (const auto& end : endings) {
        bool waited = false;
        const auto whileWaiting = [&] {
            m_Updates.UpdateFirmware();
            waited = VisibleWindow("Form17") && m_Card.WindowLocks == 1;
            end();
        };

        const testing::InSequence inOrder;
        EXPECT_CALL(m_Card, SendCommandWithTimeout(CMD_DIRROOT, QByteArray())).WillOnce(Return(OK));
        EXPECT_CALL(m_Card, UploadFile(_, false, false)).WillOnce([&](QString& path, bool, bool) {
            EXPECT_EQ(GetFileNameFromPath(path), "updateb.pak");
            EXPECT_EQ(ReadFile(path), m_Server.Files["/solven/updateb.pak"]);
            // A restart before the console's own reset is not the one to wait for.
            m_Updates.CardResetDone();
            return true;
        });
        EXPECT_CALL(m_Card, SendCommandWithTimeout(CMD_RESET, QByteArray())).WillOnce([&] {
            QTimer::singleShot(0, &m_Updates, whileWaiting);
            return OK;
        });

        AgreeToFirmware();
        m_Updates.UpdateFirmware();
        EXPECT_TRUE(waited);
        ExpectWindowsReleased();
    }
}

TEST_F(UpdatesTest, AfterAFailedStepTheCardIsNotReset)
{
    StartUp();
    m_Prompts.Expect("firmware 1.2.3b now", MessageAnswer::No);
    m_Updates.UpdateFirmware();

    EXPECT_CALL(m_Card, SendCommandWithTimeout(CMD_DIRROOT, _)).WillOnce(Return(ERR_NOFS)).WillRepeatedly(Return(OK));
    AgreeToFirmware();
    m_Updates.UpdateFirmware();

    EXPECT_CALL(m_Card, UploadFile).WillOnce(Return(false));
    AgreeToFirmware();
    m_Prompts.Expect(TextId::FirmwareUploadFailed);
    m_Updates.UpdateFirmware();

    m_Server.Files.remove("/solven/updateb.pak");
    AgreeToFirmware();
    m_Prompts.Expect(TextId::FirmwareDownloadFailed);
    m_Updates.UpdateFirmware();
    ExpectWindowsReleased();
}

} // namespace
} // namespace mirabo::test
