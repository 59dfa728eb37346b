#include "console/tools/HttpDownload.h"

#include "console/foundation/EventPump.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/Testing.h"

namespace mirabo::test {
namespace {

using testing::ElementsAre;

constexpr int Piece = 131'072;

class HttpDownloadTest : public testing::Test
{
protected:
    HttpDownloadTest() { Server.Files["/file"] = Content; }

    int Download(const QString& url)
    {
        Server.Requests.clear();
        Percents.clear();
        WriteFile(LocalPath, "older");
        return HttpDownloadFile(url, LocalPath, Pump, [this](int percent) { Percents += percent; });
    }

    int DownloadWithAnswer(int request, const QByteArray& answer)
    {
        Server.Misbehave = [=, this](const HttpRequest&) {
            return Server.Requests.size() == request ? std::optional(answer) : std::nullopt;
        };
        return Download(Server.Url("/file"));
    }

    static QByteArray Partial(const QByteArray& range, int length)
    {
        return HttpResponse(206, QByteArray(length, 'x'), {"Content-Range: bytes " + range});
    }

    HttpsServer Server;
    EventPump Pump;
    const QByteArray Content = RandomBytes(200'000);
    const QString LocalPath = ScratchPath("local");
    QList<int> Percents;
};

TEST_F(HttpDownloadTest, FetchesOverlappingPieces)
{
    ASSERT_EQ(Download(Server.Url("/file")), DownloadComplete);
    ASSERT_EQ(Server.Requests.size(), 2);
    EXPECT_EQ(Server.Requests[0].Headers["range"], "bytes=0-131072");
    EXPECT_EQ(Server.Requests[1].Headers["range"], "bytes=131072-262144");
    EXPECT_EQ(Server.Requests[1].Headers["content-type"], "application/octet-stream");
    EXPECT_THAT(Percents, ElementsAre(65, 99));

    for (const auto& [size, requests] : {std::pair{0, 1}, {1, 1}, {Piece, 1}, {Piece + 1, 1}, {2 * Piece + 2, 3}}) {
        Server.Files["/file"] = RandomBytes(size);
        EXPECT_EQ(Download(Server.Url("/file")), DownloadComplete) << size;
        EXPECT_EQ(ReadFile(LocalPath), RandomBytes(size));
        EXPECT_EQ(Server.Requests.size(), requests);
    }
}

TEST_F(HttpDownloadTest, OtherStatusesEndTheDownload)
{
    for (const auto& [status, result] : {std::pair{200, 200}, {403, 403}, {404, 404}, {500, DownloadBroken}}) {
        EXPECT_EQ(DownloadWithAnswer(1, HttpResponse(status, Content)), result);
        EXPECT_EQ(ReadFile(LocalPath), "");
    }
    EXPECT_EQ(HttpDownloadFile(Server.Url("/file"), ScratchPath("no/folder"), Pump), DownloadBroken);
}

TEST_F(HttpDownloadTest, AServerThatLiesOrStallsGetsNothingStored)
{
    const std::pair<int, QByteArray> cases[] = {{1, HttpResponse(416, {}, {"Content-Range: bytes */200000"})},
                                                {1, HttpResponse(206, "no range")},
                                                {1, Partial("0-9/200000", 10)},
                                                {1, Partial("0-9/5", 10)},
                                                {1, Partial("0-9/10", 9)},
                                                {1, Partial("0-199999/200000", 200'000)},
                                                {1, Partial("0-131072/9999999999", Piece + 1)},
                                                {1, {}},
                                                {2, HttpResponse(416)},
                                                {2, Partial("0-131072/200000", Piece + 1)},
                                                {2, Partial("131072-131073/131074", 2)},
                                                {2, Partial("131072-199999/200000", 68'928).chopped(1)}};
    for (const auto& [request, answer] : cases) {
        SCOPED_TRACE(answer.left(90).toStdString());
        EXPECT_EQ(DownloadWithAnswer(request, answer), DownloadBroken);
        EXPECT_EQ(Server.Requests.size(), request);
        EXPECT_EQ(ReadFile(LocalPath), Content.left(request == 1 ? 0 : Piece + 1));
    }
}

TEST_F(HttpDownloadTest, OnlyVerifiedHttpsIsSpoken)
{
    const auto redirect = [](const QString& url) { return HttpResponse(302, {}, {"Location: " + url.toLatin1()}); };
    EXPECT_EQ(DownloadWithAnswer(1, redirect(Server.Url("/file"))), DownloadComplete);
    EXPECT_EQ(ReadFile(LocalPath), Content);

    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    for (const QString& url : {QString("http://127.0.0.1:%1/file").arg(plain.serverPort()), "file://" + LocalPath}) {
        EXPECT_EQ(Download(url), DownloadBroken);
        EXPECT_EQ(DownloadWithAnswer(1, redirect(url)), DownloadBroken);
    }
    EXPECT_FALSE(plain.hasPendingConnections());

    for (const auto certificate : {HttpsServer::Certificate::Untrusted, HttpsServer::Certificate::ForAnotherHost}) {
        const HttpsServer impostor(certificate);
        EXPECT_EQ(Download(impostor.Url("/file")), DownloadBroken);
        EXPECT_TRUE(impostor.Requests.isEmpty());
    }
}

} // namespace
} // namespace mirabo::test
