#include "tests/translator/Lexigon.h"
#include "translator/LoaderDecoder.h"

#include <QtEndian>

namespace mirabo::test {
namespace {

using testing::EndsWith;
using translator::FoundHeader;

/// What -s prints between its banner and the end of the run.
std::string Analysis(const QByteArray& tape, const QString& type = "TAPV1")
{
    const std::string banner = "Validated!\n\n--------------- Content Analysis -----------------\n";
    const Outcome outcome = Translate(tape, "-s -t " + type);
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    const std::size_t start = outcome.Out.find(banner);
    if (start == std::string::npos)
        return "no banner in " + outcome.Out;
    return outcome.Out.substr(start + banner.size(),
                              outcome.Out.rfind("Conversion Successful") - start - banner.size());
}

std::string Found(const std::string& name, const std::string& deviation = "0.00")
{
    return "FOUND: " + name + " - Speed Dev: " + deviation + "%\n";
}

std::string Best(const std::string& deviation = "0.00")
{
    return std::string(50, '-') + "\nBest Coefficient: " + deviation + "%\n\n";
}

TEST(AutoTune, ASlowTapeComesOutAtNominalSpeed)
{
    const auto tape = [](double stretch) {
        return TapeEncoder(TapeMachine::C64, stretch)
            .Pilot(2000)
            .Header("ROCKFALL")
            .Pilot(800)
            .Block(RandomBytes(4000));
    };
    const QByteArray slow = tape(1.04).Htap();
    EXPECT_EQ(Analysis(slow), Found("ROCKFALL        ", "4.01") + Best("4.01"));
    EXPECT_EQ(Converted(slow, "TAPV1 -s"), tape(1.0).Tap());
    EXPECT_NE(Converted(slow, "TAPV1"), tape(1.0).Tap());

    EXPECT_EQ(Analysis(slow, "WAV44"), Analysis(slow));
    EXPECT_EQ(Converted(slow, "WAV44 -s"), Converted(slow, "WAV44"));
}

// At these speeds the waves of the bytes are told apart only by bounds that follow the pilot tone.
TEST(AutoTune, MeasuresEachMachineThroughJitter)
{
    const std::tuple<TapeMachine, double, const char*> cases[] = {
        {TapeMachine::C64, 1.18, "17.96"}, {TapeMachine::Vic20, 0.85, "-15.02"}, {TapeMachine::C16, 1.125, "12.50"}};
    for (const auto& [machine, stretch, deviation] : cases) {
        const QByteArray tape = TapeEncoder(machine, stretch).Jitter(4).Pilot(9000).Header("SIXTEEN LETTERS!").Htap();
        EXPECT_EQ(Analysis(tape), Found("SIXTEEN LETTERS!", deviation) + Best(deviation));
    }
}

TEST(AutoTune, AveragesThePeaksOfThePilotTones)
{
    const QByteArray end(1, '\0');
    TapeEncoder tape;
    tape.Waves(782, 1000).Header("A" + end).Pause(100);
    // The first hundred waves do not count, and of two lengths that are as frequent the shorter wins.
    tape.Waves(800, 101).Waves(800, 350).Waves(790, 350).Header("B" + end).Pause(100);
    tape.Waves(760, 66'000).Waves(770, 1000).Header("C" + end);
    EXPECT_EQ(Analysis(tape.Htap()), Found("A", "1.03") + Found("B", "2.07") + Found("C", "-1.81") + Best("0.43"));
}

TEST(AutoTune, ListsOnlyProgramHeadersAfterAWholePilotTone)
{
    // The first wave finds the level and the second has none to be compared with.
    const std::tuple<const char*, TapeEncoder, bool> cases[] = {
        {"shortest pilot", TapeEncoder().Pilot(702).Header("X", 1), true},
        {"too short", TapeEncoder().Pilot(701).Header("X", 1), false},
        {"data header", TapeEncoder().Pilot(900).Header("X", 2), false},
        {"pause in the pilot", TapeEncoder().Pilot(600).Pause(50).Pilot(600).Header("X"), false},
        {"jump in the pilot", TapeEncoder().Waves(673, 600).Pilot(600).Header("X"), false},
        {"step in the pilot", TapeEncoder().Waves(674, 600).Pilot(600).Header("X"), true},
        {"no marker", TapeEncoder().Pilot(900).Waves(1414, 1).Header("X"), false},
        {"no countdown", TapeEncoder().Pilot(900).Waves(1414, 1).Waves(1072, 19).Header("X"), false},
    };
    for (const auto& [what, tape, listed] : cases)
        EXPECT_EQ(Analysis(tape.Htap()), listed ? Found("X               ") + Best() : "") << what;
}

std::vector<std::pair<std::string, float>> FoundInBlocks(const QList<quint16>& words, qsizetype blockSize)
{
    std::vector<std::pair<std::string, float>> found;
    translator::LoaderDecoder decoder;
    EXPECT_TRUE(decoder.InitLoaderDecoder(translator::Machine::C64, [&](const FoundHeader& header) {
        found.emplace_back(header.Name, header.Deviation);
    }));
    for (qsizetype start = 0; start < words.size(); start += blockSize)
        decoder.Feed(std::span(words).subspan(start, std::min(blockSize, words.size() - start)));
    return found;
}

QList<quint16> WordsOf(const TapeEncoder& tape)
{
    const QByteArray htap = tape.Htap();
    QList<quint16> words;
    for (qsizetype at = translator::TapeHeader::Size; at + 1 < htap.size(); at += 2)
        words << qFromLittleEndian<quint16>(htap.constData() + at);
    return words;
}

// A block of two words or fewer is taken a word at a time, which is the measure for any faster way through the data.
TEST(AutoTune, FindsTheSameInBlocksOfAnySize)
{
    TapeEncoder programs(TapeMachine::C64, 1.02);
    programs.Jitter(12);
    for (int program = 1; program <= 3; ++program)
        programs.Program("GAME " + QByteArray::number(program), RandomBytes(3000, program));
    // Runs of waves at the edges of the window for a pilot wave, 619 and 928, and jittering across them.
    TapeEncoder edges;
    edges.Jitter(3).Waves(619, 300).Pilot(750).Header("LOW EDGE").Waves(618, 300).Pilot(750).Header("BELOW");
    edges.Waves(928, 300).Pilot(750).Header("HIGH EDGE").Pilot(650).Pause(20).Pilot(750).Header("AFTER A PAUSE");
    // A pilot tone of 700 waves after a break is the shortest that counts, wherever in the data it starts. Its first
    // wave is a break of its own when it jumps from the last wave inside the window.
    for (int start = 0; start < 64; ++start) {
        edges.Waves(1414, 1 + start / 2).Pilot(699 + start % 2).Header("AFTER A BREAK");
        edges.Waves(1414, 1).Waves(660, 1).Waves(1414, 1 + start / 2).Pilot(700 + start % 2).Header("AFTER A JUMP");
    }
    QList<quint16> words = WordsOf(programs) + WordsOf(edges);
    // Stray half-waves, each of which leaves two of one level side by side.
    words.insert(words.size() / 3, 300);
    words.insert(words.size() * 2 / 3, High | 300);

    const auto wordByWord = FoundInBlocks(words, 1);
    EXPECT_EQ(wordByWord.size(), 7 + 2 * 32);
    for (const qsizetype blockSize : {2, 3, 5, 64, 65, 66, 67, 1000, 65536})
        EXPECT_EQ(FoundInBlocks(words, blockSize), wordByWord) << blockSize;
}

TEST(AutoTune, LeavesTheTapeOfAnUnknownMachineAsItIs)
{
    QByteArray tape = SampleHtap("GAME", 1.04);
    tape[13] = 3;
    EXPECT_EQ(Analysis(tape), "");
    EXPECT_EQ(Converted(tape, "TAPV1 -s"), Converted(tape, "TAPV1"));
}

TEST(AutoTune, ShowsNamesInAscii)
{
    TapeEncoder tape;
    for (const char* name : {"",
                             "Aa\xC1[1]\x05\\\x0E"
                             "Bb\xC2@...",
                             ""})
        tape.Pilot(800).Header(name);
    EXPECT_EQ(Analysis(tape.Htap()), Found("000-NO NAME") + Found("A[1]bBB@...") + Found("001-NO NAME") + Best());
}

TEST(AutoTune, ListsEveryHeaderAndAveragesTheFirstTwoHundred)
{
    TapeEncoder tape;
    for (int header = 0; header < 260; ++header)
        tape.Waves(header < 200 ? 782 : 800, 710).Block(QByteArray("\3addrSIXTEEN LETTERS!"));
    const std::string analysis = Analysis(tape.Htap());
    EXPECT_EQ(QByteArray::fromStdString(analysis).count("FOUND"), 260);
    EXPECT_THAT(analysis, EndsWith(Found("SIXTEEN LETTERS!", "3.36") + Best("1.03")));
}

} // namespace
} // namespace mirabo::test
