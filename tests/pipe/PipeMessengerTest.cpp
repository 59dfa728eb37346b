#include "pipe/PipeMessenger.h"

#include "platform/NumberedError.h"
#include "platform/UserFolders.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QTimer>

#include <csignal>
#include <future>
#include <sys/wait.h>
#include <unistd.h>

namespace mirabo {
namespace {

using namespace std::chrono_literals;
using platform::MessageSocket;
using testing::ElementsAre;

constexpr char Name[] = "Test#Pipe";

struct Answer
{
    PipeResult Result;
    QByteArray Bytes;

    bool operator==(const Answer&) const = default;
    friend void PrintTo(const Answer& answer, std::ostream* out)
    {
        *out << int(answer.Result) << ' ' << answer.Bytes.toStdString();
    }
};

QString FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.Source(), "PipeMessenger");
        return QString::number(error.Number(), 16) + ' ' + error.Description();
    }
    return {};
}

/// A client blocks, so it gets a thread of its own while this one serves.
template <typename Action>
auto WhileServing(Action action)
{
    auto future = std::async(std::launch::async, action);
    if (!test::Eventually([&] { return future.wait_for(0s) == std::future_status::ready; }))
        qFatal("The client hangs");
    return future.get();
}

Answer Call(const QByteArray& request, qsizetype room = 16, int timeout = PipeMessenger::WaitForever)
{
    return WhileServing([&] {
        PipeMessenger client;
        client.SetPipeName(Name);
        client.SetTimeout(timeout);
        QByteArray response(room, '.');
        const PipeResult result = client.PipeCall(request, response);
        return Answer{result, response};
    });
}

MessageSocket RawClient()
{
    MessageSocket socket;
    EXPECT_EQ(WhileServing([&] { return socket.Connect(Name, -1ms); }), PipeResult::Success);
    return socket;
}

/// A server that answers in capitals and notes its signals.
class Pipe : public testing::Test
{
protected:
    Pipe()
    {
        Server->SetPipeName(Name);
        QObject::connect(Server.get(), &PipeMessenger::Connected,
                         [this](int pipe) { Events << QString("connected %1").arg(pipe); });
        QObject::connect(Server.get(), &PipeMessenger::Called,
                         [this](int pipe, const QByteArray& request, QByteArray& response) {
                             Events << QString("called %1 %2").arg(pipe).arg(request);
                             response += request.toUpper();
                         });
        QObject::connect(Server.get(), &PipeMessenger::Disconnected,
                         [this](int pipe, DisconnectReason reason, PipeResult error) {
                             Events << QString("dropped %1 %2 %3").arg(pipe).arg(int(reason)).arg(int(error));
                         });
    }

    QStringList TakeEvents(qsizetype count)
    {
        EXPECT_TRUE(test::Eventually([&] { return Events.size() >= count; }));
        return std::exchange(Events, {});
    }

    void ExpectServing()
    {
        EXPECT_EQ(Call("ok"), (Answer{PipeResult::Success, "OK"}));
        EXPECT_THAT(TakeEvents(3), ElementsAre("connected 0", "called 0 ok", "dropped 0 2 109"));
    }

    QStringList Events;
    std::unique_ptr<PipeMessenger> Server = std::make_unique<PipeMessenger>();
};

TEST(PipeProperties, AreCheckedSavedAndLoaded)
{
    PipeMessenger pipe;
    const QVariantMap defaults = {{"MaxClients", 1}, {"MaxRequest", 1024}, {"MaxResponse", 1024}, {"MultiPoll", false},
                                  {"PipeName", ""},  {"Server", "."},      {"Timeout", 0}};
    for (const int count : {0, 256})
        EXPECT_EQ(FailureOf([&] { pipe.SetMaxClients(count); }), "5 MaxClients must be from 1 to 255 (unlimited)");
    for (const int bytes : {0, 65537}) {
        EXPECT_EQ(FailureOf([&] { pipe.SetMaxRequest(bytes); }), "5 MaxRequest must be from 1 to 65536");
        EXPECT_EQ(FailureOf([&] { pipe.SetMaxResponse(bytes); }), "5 MaxResponse must be from 1 to 65536");
    }
    for (const QString& name : {QString("a\\b"), QString(QChar::Null)})
        EXPECT_EQ(FailureOf([&] { pipe.SetPipeName(name); }), "5 Cannot contain \"\\\" or NUL characters");
    EXPECT_EQ(pipe.WriteProperties(), defaults);

    pipe.SetMaxClients(255);
    pipe.SetMaxRequest(65536);
    pipe.SetMaxResponse(1);
    pipe.SetMultiPoll(true);
    pipe.SetPipeName("name");
    pipe.SetServer("far");
    pipe.SetTimeout(-1);
    PipeMessenger loaded;
    loaded.ReadProperties(pipe.WriteProperties());
    EXPECT_EQ(std::tuple(loaded.MaxClients(), loaded.MaxRequest(), loaded.MaxResponse(), loaded.MultiPoll(),
                         loaded.PipeName(), loaded.Server(), loaded.Timeout()),
              std::tuple(255, 65536, 1, true, QString("name"), QString("far"), -1));
    loaded.ReadProperties({});
    EXPECT_EQ(loaded.WriteProperties(), defaults);
}

TEST_F(Pipe, EachStateRefusesWhatDoesNotBelongToIt)
{
    PipeMessenger client;
    QByteArray response(2, 0);
    EXPECT_EQ(FailureOf([&] { client.PipeCall("x", response); }),
              "5 PipeName is required (cannot be empty) to make calls while State = pstFree");
    Server->Listen();
    EXPECT_EQ(Server->State(), PipeState::Listening);
    EXPECT_EQ(Server->Timeout(), 250);
    EXPECT_EQ(FailureOf([&] { Server->PipeCall("x", response); }), "5 Cannot make calls while listening");

    client.SetPipeName(Name);
    EXPECT_EQ(FailureOf([&] { client.Listen(); }), "80048a00 Pipe #0, System error 231");
    ASSERT_EQ(client.OpenPipe(), PipeResult::Success);
    EXPECT_EQ(client.State(), PipeState::Open);
    for (PipeMessenger* pipe : {Server.get(), &client}) {
        EXPECT_EQ(FailureOf([&] { pipe->SetPipeName(Name); }), "5 Can only be changed while State = pstFree");
        EXPECT_EQ(FailureOf([&] { pipe->Listen(); }), "80048a04 Invalid call while connected");
        EXPECT_EQ(FailureOf([&] { pipe->OpenPipe(); }), "5 Pipe can only be opened while State = pstFree");
        pipe->ClosePipe();
        EXPECT_EQ(pipe->State(), PipeState::Free);
    }
}

TEST_F(Pipe, MessagesKeepToTheirLimits)
{
    Server->SetMaxRequest(5);
    Server->SetMaxResponse(4);
    Server->Listen();

    EXPECT_EQ(Call("abcd", 2), (Answer{PipeResult::MoreData, "AB"}));
    EXPECT_THAT(TakeEvents(3), ElementsAre("connected 0", "called 0 abcd", "dropped 0 2 109"));
    EXPECT_EQ(Call("abcde", 2), (Answer{PipeResult::BrokenPipe, ".."}));
    EXPECT_THAT(TakeEvents(3), ElementsAre("connected 0", "called 0 abcde", "dropped 0 5 0"));
    EXPECT_EQ(Call("abcdef", 2), (Answer{PipeResult::BrokenPipe, ".."}));
    EXPECT_THAT(TakeEvents(2), ElementsAre("connected 0", "dropped 0 4 234"));
    EXPECT_EQ(Call("").Result, PipeResult::InvalidParameter);
    ExpectServing();
}

TEST_F(Pipe, LastingClientMakesSeveralCallsOfTheLargestSize)
{
    Server->SetMaxRequest(PipeMessenger::LargestMessage);
    Server->SetMaxResponse(PipeMessenger::LargestMessage);
    Server->Listen();
    PipeMessenger client;
    client.SetPipeName(Name);
    client.SetServer(client.ComputerName().toLower());
    ASSERT_EQ(client.OpenPipe(), PipeResult::Success);
    for (const quint32 seed : {1, 2}) {
        const QByteArray request = test::RandomBytes(PipeMessenger::LargestMessage, seed);
        QByteArray response(request.size(), 0);
        EXPECT_EQ(WhileServing([&] { return client.PipeCall(request, response); }), PipeResult::Success);
        EXPECT_EQ(response, request.toUpper());
    }
    EXPECT_EQ(Events.size(), 3);
}

TEST_F(Pipe, ClientThatFindsNoFreeInstanceTimesOutAndLeavesNoRequestBehind)
{
    Server->SetTimeout(20);
    Server->Listen();
    MessageSocket first = RawClient();
    PipeMessenger second;
    second.SetPipeName(Name);
    EXPECT_EQ(second.OpenPipe(), PipeResult::TimedOut);
    EXPECT_THAT(TakeEvents(1), ElementsAre("connected 0"));
    for (const int timeout : {PipeMessenger::WaitAsServerSuggests, PipeMessenger::NoWait, 30})
        EXPECT_EQ(Call("late", 4, timeout).Result, PipeResult::TimedOut);

    QTimer::singleShot(30, [&] { first.Close(); });
    EXPECT_EQ(Call("next"), (Answer{PipeResult::Success, "NEXT"}));
    EXPECT_THAT(TakeEvents(4), ElementsAre("dropped 0 2 109", "connected 0", "called 0 next", "dropped 0 2 109"));
}

TEST_F(Pipe, CrowdOfClientsIsServedOneByOne)
{
    Server->Listen();
    const auto call = [] {
        PipeMessenger client;
        client.SetPipeName(Name);
        client.SetTimeout(PipeMessenger::WaitForever);
        QByteArray response(1, 0);
        return client.PipeCall("x", response);
    };
    std::vector<std::future<PipeResult>> calls(20);
    std::ranges::generate(calls, [&] { return std::async(std::launch::async, call); });
    for (auto& result : calls)
        EXPECT_EQ(WhileServing([&] { return result.get(); }), PipeResult::Success);
    EXPECT_EQ(Events.count("called 0 x"), 20);
}

TEST_F(Pipe, ClosingDropsEveryClientInSlotOrder)
{
    Server->SetMaxClients(PipeMessenger::UnlimitedClients);
    Server->Listen();
    MessageSocket clients[] = {RawClient(), RawClient()};
    EXPECT_THAT(TakeEvents(2), ElementsAre("connected 0", "connected 1"));
    QObject::connect(Server.get(), &PipeMessenger::Disconnected,
                     [this] { Events << QString("state %1").arg(int(Server->State())); });
    Server->ClosePipe();
    Events << QString("closed, state %1").arg(int(Server->State()));
    EXPECT_THAT(TakeEvents(5), ElementsAre("dropped 0 3 0", "state 1", "dropped 1 3 0", "state 1", "closed, state 0"));
    QByteArray message;
    EXPECT_EQ(clients[1].Receive(message, 1), PipeResult::BrokenPipe);
    EXPECT_EQ(Call("x").Result, PipeResult::NobodyListens);
}

TEST_F(Pipe, OnlyMultiPollServesSeveralRequestsOfOneClientInOnePoll)
{
    for (const bool multiPoll : {false, true}) {
        Server->SetMultiPoll(multiPoll);
        Server->Listen();
        MessageSocket client = RawClient();
        QObject context;
        QObject::connect(Server.get(), &PipeMessenger::Called, &context, [&](int, const QByteArray& request) {
            if (request == "a")
                QTimer::singleShot(0, &context, [&] { Events << "poll over"; });
        });
        client.Send("a");
        client.Send("b");
        EXPECT_EQ(TakeEvents(4).last(), multiPoll ? "poll over" : "called 0 b");
        Server->ClosePipe();
        Events.clear();
    }
}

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

TEST_F(Pipe, HandlerMayRunAnEventLoopWithoutBeingEnteredAgain)
{
    Server->SetMaxClients(2);
    Server->Listen();
    MessageSocket second;
    QObject::connect(Server.get(), &PipeMessenger::Called, [&](int pipe) {
        if (pipe != 0)
            return;
        second = RawClient();
        second.Send("b");
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        Events << "returned";
    });
    MessageSocket first = RawClient();
    first.Send("a");
    EXPECT_THAT(TakeEvents(5), ElementsAre("connected 0", "called 0 a", "returned", "connected 1", "called 1 b"));
}

TEST_F(Pipe, HandlerMayRestartOrDeleteTheServer)
{
    Server->Listen();
    QObject::connect(Server.get(), &PipeMessenger::Called, [&](int, const QByteArray& request) {
        if (request == "restart") {
            Server->ClosePipe();
            Server->Listen();
        } else if (request == "delete") {
            Server.reset();
        }
    });
    EXPECT_EQ(Call("restart").Result, PipeResult::BrokenPipe);
    EXPECT_THAT(TakeEvents(3), ElementsAre("connected 0", "called 0 restart", "dropped 0 3 0"));
    ExpectServing();
    EXPECT_EQ(Call("delete").Result, PipeResult::BrokenPipe);
    EXPECT_EQ(Call("x").Result, PipeResult::NobodyListens);

    Server = std::make_unique<PipeMessenger>();
    Server->SetPipeName(Name);
    Server->Listen();
    bool connected = false;
    QObject::connect(Server.get(), &PipeMessenger::Connected, [&] { connected = true; });
    QObject::connect(Server.get(), &PipeMessenger::Disconnected, [&] { Server.reset(); });
    const MessageSocket client = RawClient();
    ASSERT_TRUE(test::Eventually([&] { return connected; }));
    PipeMessenger* const closing = Server.get();
    closing->ClosePipe();
    EXPECT_EQ(Server, nullptr);
    EXPECT_EQ(Call("x").Result, PipeResult::NobodyListens);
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
    Server->Listen();
    MessageSocket client;

    // The connection is made as this user, and accepted as another.
    ASSERT_EQ(client.Connect(Name, 0ms), PipeResult::Success);
    client.Send("secret");
    if (::seteuid(Nobody) != 0)
        GTEST_SKIP() << "Only root can act as two users";
    QByteArray answer;
    const PipeResult result = WhileServing([&] { return client.Receive(answer, 8); });
    ASSERT_EQ(::seteuid(0), 0);
    EXPECT_EQ(result, PipeResult::BrokenPipe);
    ExpectServing();
}

} // namespace
} // namespace mirabo
