#pragma once

// A pipe server that the tests call, and the clients that call it from threads of their own.

#include "pipe/PipeMessenger.h"
#include "tests/support/Testing.h"

#include <QStringList>

#include <functional>
#include <future>
#include <memory>

namespace mirabo::test {

inline constexpr char Name[] = "Test#Pipe";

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

/// Empty when the action throws nothing; otherwise the number, in hexadecimal, and the description of its error.
QString FailureOf(const std::function<void()>& action);

/// A client blocks, so it gets a thread of its own while this one serves.
template <typename Action>
auto WhileServing(Action action)
{
    using namespace std::chrono_literals;
    auto future = std::async(std::launch::async, action);
    if (!Eventually([&] { return future.wait_for(0s) == std::future_status::ready; }))
        qFatal("The client hangs");
    return future.get();
}

Answer Call(const QByteArray& request, qsizetype room = 16, int timeout = PipeMessenger::WaitForever);
platform::MessageSocket RawClient();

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
        EXPECT_TRUE(Eventually([&] { return Events.size() >= count; }));
        return std::exchange(Events, {});
    }

    void ExpectServing()
    {
        EXPECT_EQ(Call("ok"), (Answer{PipeResult::Success, "OK"}));
        EXPECT_THAT(TakeEvents(3), testing::ElementsAre("connected 0", "called 0 ok", "dropped 0 2 109"));
    }

    QStringList Events;
    std::unique_ptr<PipeMessenger> Server = std::make_unique<PipeMessenger>();
};

} // namespace mirabo::test
