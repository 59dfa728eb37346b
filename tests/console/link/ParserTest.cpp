#include "console/link/CardDiscovery.h"
#include "console/link/LineParser.h"
#include "console/link/Records.h"
#include "console/link/TapeIndex.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Testing.h"

namespace mirabo::test {
namespace {

using namespace std::string_literals;

template <typename Message>
Message Parsed(RecordType type, const QByteArray& payload)
{
    return std::get<Message>(ParseRecord(type, payload).value());
}

TEST(LineParser, GivesTheSameMessagesHoweverTheStreamIsCut)
{
    // Result 13 and event 10 are the bytes of a line end, and so is the file.
    const QByteArray stream =
        QByteArray::fromStdString("\x1B\x01\r\r\n\r\nnoise\r\n\x1B\x02\r\n\x1B\x09x\r\n\x1B\x03\x63?\r\n"
                                  "\x1B\x02\n\r\n\x1B\x03\x07"
                                  "5\r\n\x1B\x01\0\r\n\x1B\x01\0\r\n"s);
    for (qsizetype piece = 1; piece <= stream.size(); ++piece) {
        LineParser parser;
        QByteArray seen;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            parser.Append(stream.mid(at, piece));
            while (const std::optional<CardMessage> message = parser.Next()) {
                if (const auto* size = std::get_if<DownloadSize>(&*message))
                    parser.ExpectFileData(size->Bytes);
                else if (const auto* data = std::get_if<FileData>(&*message))
                    seen += data->Bytes.toHex();
                else if (const auto* event = std::get_if<EventLine>(&*message))
                    seen += "<event " + QByteArray::number(event->Code) + '>';
                else
                    seen += "<result " + QByteArray::number(std::get<ResultLine>(*message).Code) + '>';
            }
        }
        EXPECT_EQ(seen, "<result 13><event 10>1b01000d0a<result 0>") << piece;
    }
}

TEST(LineParser, DropsAnEndlessLineWhole)
{
    LineParser parser;
    parser.Append(QByteArray(100'000, 'x') + '\x1B');
    EXPECT_FALSE(parser.Next());
    parser.Append("\x02\x03\r\n\x1B\x02\x04\r\n");
    EXPECT_EQ(std::get<EventLine>(parser.Next().value()).Code, EV_GRABSTART);
}

TEST(Records, ReadTheirFields)
{
    const std::tuple<const char*, int, int> counters[] = {
        {"123", 123, -1}, {"123|004", 123, 4}, {"12", 0, 0}, {" 7x", 7, -1}};
    for (const auto& [payload, counter, entry] : counters) {
        EXPECT_EQ(ParseCounterMessage(payload).Counter, counter) << payload;
        EXPECT_EQ(ParseCounterMessage(payload).IndexEntry, entry) << payload;
    }

    const auto file = Parsed<DirectoryEntry>(DATA_DIR_FILE, "CAF\x90.TAP:3000000000");
    EXPECT_EQ(file.Name, "CAFÉ.TAP");
    EXPECT_EQ(file.Size, 3'000'000'000);
    EXPECT_EQ(Parsed<PercentDone>(DATA_PERCENT, "99999999999999999999").Percent, 100);

    EXPECT_FALSE(ParseStatusLine("1000,7,0")->MachineAndVideo);
    EXPECT_EQ(ParseStatusLine("1000,7,0,1,1")->MachineAndVideo, "VIC-20/NTSC");
    EXPECT_EQ(ParseStatusLine("1000,7,0,0,-1")->MachineAndVideo, R"(???/???)");
}

TEST(Records, DropWhatCannotBeUsed)
{
    const std::pair<RecordType, const char*> records[] = {
        {DATA_DIR_FILE, "NO SIZE"}, {DATA_DOWNLOAD_SIZE, "-1"},    {DATA_DOWNLOAD_SIZE, "100000000"},
        {DATA_STATUS, "1000"},      {DATA_FIRMWARE_INFO, "1,2,3"}, {DATA_UPLOAD_PROGRESS, "many"}};
    for (const auto& [type, payload] : records)
        EXPECT_FALSE(ParseRecord(type, payload)) << payload;
}

TEST(TapeIndex, EachPositionHasTheLastNameBeforeIt)
{
    TapeIndex index;
    index.Resize(7);
    for (const char* line : {"1. TWO ^0^2^PRG", "2. FIVE^0^5", "no counter", "3. FAR^0^99", "4. BEFORE^0^-1"})
        index.AddLine(line);
    index.BuildTapeIndex();

    QStringList names;
    for (int position = -1; position <= 7; ++position)
        names.append(index.NameAt(position).value_or("outside"));
    EXPECT_EQ(names.join(' '), "outside ---- ---- TWO TWO TWO FIVE FIVE outside");

    index.Resize(std::numeric_limits<int>::max());
    EXPECT_EQ(index.NameAt(3), "");
}

TEST(Announcements, NeedAKnownModelAndADottedAddress)
{
    const CardAnnouncement announcement = ParseAnnouncement("SOLVEN,0.0.0.0,Card1x").value();
    EXPECT_EQ(announcement.CardModel, Model::Solven);
    EXPECT_EQ(announcement.Address.toString(), "192.168.4.1");
    EXPECT_EQ(announcement.Name, "Card1");
    EXPECT_EQ(ParseAnnouncement("MIRABO, 127.0.0.1 ,").value().Name, "");

    for (const char* datagram : {"mirabo,127.0.0.1,a", "MIRABO,127.0.0.1", "MIRABO,127.0.0.1,a,b", "MIRABO,,a",
                                 "MIRABO,localhost,a", "MIRABO,127.1,a", "MIRABO,::1,a", "MIRABO,127.0.0.256,a"})
        EXPECT_FALSE(ParseAnnouncement(datagram)) << datagram;
}

TEST(Protocol, FramesAndUnknownCodes)
{
    const ScriptedPrompts prompts;
    EXPECT_EQ(UploadFrame(1001, "A.TAP").toStdString(), "\x1B\xF0"
                                                        "000003E9\0A.TAP\r\n"s);
    EXPECT_EQ(DownloadFrame("A.TAP").toStdString(), "\x1B\xF1"
                                                    "A.TAP\r\n");
    EXPECT_EQ(CommandFrame(CMD_MOUNT, MountParameter("A")).toStdString(), "\x1B\x02"
                                                                          "000000\0A\r\n"s);
    EXPECT_EQ(GetResultName(ResultCode{50}, true), "ERR_UNKNOWN (Code:50)");
    EXPECT_TRUE(GetResultName(ResultCode{50}, false).contains("code 50"));
    EXPECT_EQ(GetEventName(EventCode{40}, false), "Unknown Event received (Code:40)");
}

} // namespace
} // namespace mirabo::test
