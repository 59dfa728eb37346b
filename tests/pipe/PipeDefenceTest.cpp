#include "platform/UserFolders.h"
#include "tests/pipe/PipeFixture.h"

#include <QDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace mirabo::test {
namespace {

using namespace std::chrono_literals;
using platform::MessageSocket;
using testing::ElementsAre;

TEST_F(Pipe, MisbehavingClientsNeverStopTheServer)
{
    Server->Listen();
    RawClient().Close();
    EXPECT_THAT(TakeEvents(2), ElementsAre("connected 0", "dropped 0 2 109"));

    MessageSocket client = RawClient();
    client.Send("");
    EXPECT_THAT(TakeEvents(2), ElementsAre("connected 0", "called 0 "));
    QByteArray answer = "old";
    EXPECT_EQ(client.Receive(answer, 8), PipeResult::Success);
    EXPECT_EQ(answer, QByteArray());

    client.Send("bye");
    client.Close();
    EXPECT_THAT(TakeEvents(2), ElementsAre("called 0 bye", "dropped 0 7 109"));
    ExpectServing();
}

TEST_F(Pipe, ClientThatReadsNothingIsDroppedInsteadOfAwaited)
{
    Server->SetMaxRequest(PipeMessenger::LargestMessage);
    Server->SetMaxResponse(PipeMessenger::LargestMessage);
    Server->Listen();
    MessageSocket client = RawClient();
    WhileServing([&] {
        while (client.Send(QByteArray(PipeMessenger::LargestMessage, 'x')) == PipeResult::Success) {
        }
    });
    EXPECT_EQ(TakeEvents(1).last(), "dropped 0 5 0");
    ExpectServing();
}

TEST_F(Pipe, RemainsOfAKilledServerMeanThatNobodyListens)
{
    const pid_t child = ::fork();
    if (child == 0) {
        platform::MessageListener listener;
        listener.Open(Name, 0ms);
        listener.Admit();
        ::raise(SIGKILL);
    }
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(QFileInfo::exists(QDir(platform::RuntimeFolder()).filePath(Name)));
    EXPECT_EQ(Call("x").Result, PipeResult::NobodyListens);
    EXPECT_EQ(Server->OpenPipe(), PipeResult::TimedOut);
    Server->Listen();
    ExpectServing();
}

TEST_F(Pipe, NamesStayInTheRuntimeFolderAndCallsOnThisComputer)
{
    Server->SetPipeName("../outside");
    Server->Listen();
    EXPECT_FALSE(QFileInfo::exists(platform::RuntimeFolder() + "/../outside"));

    PipeMessenger client;
    client.SetPipeName("../outside");
    client.SetServer("another-computer");
    QByteArray response(2, 0);
    EXPECT_EQ(client.PipeCall("x", response), PipeResult::ServerUnreachable);
    client.SetServer(".");
    client.SetPipeName(QString(200, 'n'));
    EXPECT_EQ(client.PipeCall("x", response), PipeResult::InvalidName);
}

TEST_F(Pipe, AnotherUserWhoReachesTheSocketIsTurnedAway)
{
    constexpr uid_t Nobody = 65534;
    // Only root can switch to another user and back; run as that other user, the switch would change nothing.
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can act as two users, and this test runs as user " << ::geteuid();
    Server->Listen();
    MessageSocket client;

    // The connection is made as this user, and accepted as another.
    ASSERT_EQ(client.Connect(Name, 0ms), PipeResult::Success);
    client.Send("secret");
    if (::seteuid(Nobody) != 0)
        GTEST_SKIP() << "This root may not act as another user";
    QByteArray answer;
    const PipeResult result = WhileServing([&] { return client.Receive(answer, 8); });
    ASSERT_EQ(::seteuid(0), 0);
    EXPECT_EQ(result, PipeResult::BrokenPipe);
    ExpectServing();
}

} // namespace
} // namespace mirabo::test
