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
        Options.UpdateUrl = Server.Url("/console");
        Options.FirmwareUpdateUrl = Server.Url("/solven");
        Server.Files = {{"/console/latest.dat", QByteArray(ConsoleVersion).replace('.', ',') + ",x"},
                        {"/console/mysetup.exe", RandomBytes(200'000, 1)},
                        {"/solven/latest.dat", "1,2,3,b\r\n"},
                        {"/solven/updateb.pak", RandomBytes(200'000, 2)}};
        State.CardModel = Model::Solven;
        State.CardFirmwareInfo = {"1", "2", "3", "a"};
        QObject::connect(&Updater, &Updates::FirmwareChecked, [this](const QString& offer) { Offer = offer; });
        MainWindow.show();
    }

    /// The whole check runs inside the timer's tick.
    void StartUp()
    {
        auto& timer = Find<QTimer>(Updater, "Timer3");
        timer.setInterval(0);
        Updater.Start();
        ASSERT_TRUE(Eventually([&] { return !timer.isActive(); }));
    }

    void OfferConsole(MessageAnswer answer)
    {
        Server.Files["/console/latest.dat"] = "10,0,0,x";
        User.Expect("(version 10.0.0) !", answer);
        StartUp();
    }

    void AgreeToFirmware() { User.Expect("firmware 1.2.3b now", MessageAnswer::Yes); }

    void ExpectWindowsReleased()
    {
        EXPECT_FALSE(VisibleWindow("Form17"));
        EXPECT_EQ(Card.WindowLocks, 0);
    }

    HttpsServer Server;
    ScriptedPrompts User;
    Settings Options;
    CardState State;
    testing::StrictMock<MockCardAccess> Card;
    EventPump Pump;
    QWidget MainWindow;
    const QString DataFolder = GetAppDataFolder();
    Updates Updater{DataFolder, Options, State, Card, User, Pump, MainWindow};
    QString Offer;
};

TEST_F(UpdatesTest, NewerFirmwareIsOfferedWhicheverOfCardAndServerSpeaksFirst)
{
    Updater.CheckFirmwareUpdate();
    Updater.UpdateFirmware();
    EXPECT_EQ(Offer, "");
    StartUp();
    EXPECT_TRUE(Updater.UpdateInfoLoaded());
    EXPECT_EQ(Offer, GetLangString(TextId::FirmwareAvailable, "1.2.3b"));

    const std::tuple<Model, QString, bool> cases[] = {
        {Model::Solven, "1,2,3,b", false},  {Model::Solven, "1,1,10,z", true}, {Model::Mirabo, "1,2,3,a", false},
        {Model::Solven, "1,10,0,a", false}, {Model::Solven, "1,2,2,", false},  {Model::Solven, "1,2", false}};
    for (const auto& [model, firmware, newer] : cases) {
        State.CardModel = model;
        State.CardFirmwareInfo = firmware.split(',');
        Updater.CheckFirmwareUpdate();
        EXPECT_EQ(Updater.FirmwareUpdateAvailable(), newer) << firmware.toStdString();
        EXPECT_EQ(Offer.isEmpty(), !newer);
    }
}

TEST_F(UpdatesTest, AVersionFileOfOtherThanFourFieldsOffersNothing)
{
    // Each would be offered as newer if its fields were counted loosely.
    const std::pair<const char*, const char*> cases[] = {{"10,0,0", "1,2,3,b,x"}, {"10,0,0,x,y", "1,2,3,b,"}};
    for (const auto& [console, firmware] : cases) {
        Server.Files["/console/latest.dat"] = console;
        Server.Files["/solven/latest.dat"] = firmware;
        StartUp();
        EXPECT_FALSE(Updater.UpdateInfoLoaded()) << console;
        Updater.CheckFirmwareUpdate();
        EXPECT_FALSE(Updater.FirmwareUpdateAvailable()) << firmware;
        EXPECT_EQ(Offer, "") << firmware;
    }
}

TEST_F(UpdatesTest, AFailedCheckIsSilent)
{
    Server.Files.remove("/console/latest.dat");
    StartUp();
    EXPECT_TRUE(Updater.UpdateInfoLoaded());
    EXPECT_EQ(Server.Requests.size(), 1);
}

TEST_F(UpdatesTest, ANewerConsoleIsDownloadedAndStarted)
{
    bool progressShown = false;
    Server.Misbehave = [&](const HttpRequest&) {
        progressShown = VisibleWindow("Form4");
        return std::nullopt;
    };
    OfferConsole(MessageAnswer::Yes);
    EXPECT_TRUE(progressShown);
    EXPECT_THAT(User.Opened, testing::ElementsAre(DataFolder + "/mysetup.exe"));
    EXPECT_EQ(ReadFile(DataFolder + "/mysetup.exe"), Server.Files["/console/mysetup.exe"]);
    EXPECT_FALSE(MainWindow.isVisible());
}

TEST_F(UpdatesTest, TheConsoleStaysUnlessAWholeInstallerOpens)
{
    OfferConsole(MessageAnswer::No);
    User.Expect(TextId::FirmwareNeedsConsoleUpdate);
    Updater.UpdateFirmware();

    Server.Misbehave = [](const HttpRequest& request) {
        return request.Headers["range"].startsWith("bytes=0-") ? std::nullopt : std::optional(HttpResponse(416));
    };
    OfferConsole(MessageAnswer::Yes);
    EXPECT_THAT(User.Opened, testing::IsEmpty());

    Server.Misbehave = {};
    User.CanOpen = false;
    User.Expect("(version 10.0.0) !", MessageAnswer::Yes);
    User.Expect(GetLangString(TextId::InstallerNotOpened, DataFolder + "/mysetup.exe"));
    StartUp();
    EXPECT_TRUE(MainWindow.isVisible());
    EXPECT_FALSE(VisibleWindow("Form4"));
}

TEST_F(UpdatesTest, TheFirmwareUpdateLastsUntilTheCardIsBackOrTheProgramQuits)
{
    StartUp();
    const std::function<void()> endings[] = {[&] { Updater.CardResetDone(); }, [&] { Pump.Quit(); }};
    for (const auto& end : endings) {
        bool waited = false;
        const auto whileWaiting = [&] {
            Updater.UpdateFirmware();
            waited = VisibleWindow("Form17") && Card.WindowLocks == 1;
            end();
        };

        const testing::InSequence inOrder;
        EXPECT_CALL(Card, SendCommandWithTimeout(CMD_DIRROOT, QByteArray())).WillOnce(Return(OK));
        EXPECT_CALL(Card, UploadFile(_, false, false)).WillOnce([&](QString& path, bool, bool) {
            EXPECT_EQ(GetFileNameFromPath(path), "updateb.pak");
            EXPECT_EQ(ReadFile(path), Server.Files["/solven/updateb.pak"]);
            // A restart before the console's own reset is not the one to wait for.
            Updater.CardResetDone();
            return true;
        });
        EXPECT_CALL(Card, SendCommandWithTimeout(CMD_RESET, QByteArray())).WillOnce([&] {
            QTimer::singleShot(0, &Updater, whileWaiting);
            return OK;
        });

        AgreeToFirmware();
        Updater.UpdateFirmware();
        EXPECT_TRUE(waited);
        ExpectWindowsReleased();
    }
}

TEST_F(UpdatesTest, AfterAFailedStepTheCardIsNotReset)
{
    StartUp();
    User.Expect("firmware 1.2.3b now", MessageAnswer::No);
    Updater.UpdateFirmware();

    EXPECT_CALL(Card, SendCommandWithTimeout(CMD_DIRROOT, _)).WillOnce(Return(ERR_NOFS)).WillRepeatedly(Return(OK));
    AgreeToFirmware();
    Updater.UpdateFirmware();

    // The browser must follow the card into its root.
    State.CardConnected = true;
    EXPECT_CALL(Card, RefreshDirList).Times(2);
    EXPECT_CALL(Card, UploadFile).WillOnce(Return(false));
    AgreeToFirmware();
    User.Expect(TextId::FirmwareUploadFailed);
    Updater.UpdateFirmware();

    Server.Files.remove("/solven/updateb.pak");
    AgreeToFirmware();
    User.Expect(TextId::FirmwareDownloadFailed);
    Updater.UpdateFirmware();
    ExpectWindowsReleased();
}

} // namespace
} // namespace mirabo::test
