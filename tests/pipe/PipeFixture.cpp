#include "tests/pipe/PipeFixture.h"

#include "platform/NumberedError.h"

namespace mirabo::test {

using namespace std::chrono_literals;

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

Answer Call(const QByteArray& request, qsizetype room, int timeout)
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

platform::MessageSocket RawClient()
{
    platform::MessageSocket socket;
    EXPECT_EQ(WhileServing([&] { return socket.Connect(Name, -1ms); }), PipeResult::Success);
    return socket;
}

} // namespace mirabo::test
