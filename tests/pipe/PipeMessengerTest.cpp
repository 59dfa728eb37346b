#include "tests/pipe/PipeFixture.h"

#include <QTimer>

namespace mirabo::test {
namespace {

using platform::MessageSocket;
using testing::ElementsAre;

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

} // namespace
} // namespace mirabo::test
