#include "console/tools/windows/ConversionDialog.h"

#include "console/tools/Conversions.h"
#include "tests/console/tools/StandIn.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Tapes.h"
#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QListWidget>
#include <QSlider>

namespace mirabo::test {
namespace {

class ConversionDialogTest : public testing::Test
{
protected:
    void Open(const QString& translator)
    {
        Window.emplace(User, nullptr, translator);
        Window->show();
    }

    void Choose(const QString& list, const QString& text) { Find<QComboBox>(*Window, list).setCurrentText(text); }

    void Convert(TextId result)
    {
        User.ExpectChooser(InputPath);
        User.Expect(result);
        Click(*Window, "GlossButton1");
    }

    QStringList Listed() const
    {
        QStringList lines;
        const auto& list = Find<QListWidget>(*Window, "List1");
        for (int row = 0; row < list.count(); ++row)
            lines += list.item(row)->text();
        return lines;
    }

    ScriptedPrompts User;
    const QString InputPath = WriteFile(ScratchPath("a\" -s \"b.htap"), SampleHtap("ROCKFALL"));
    std::optional<ConversionDialog> Window;
};

TEST_F(ConversionDialogTest, RunsTheRealTranslator)
{
    Open(BuildPath("bin/Lexigon"));
    Convert(TextId::TranslatorDone);
    EXPECT_TRUE(ReadFile(InputPath.chopped(4) + "tap").startsWith("C64-TAPE-RAW\1"));
    EXPECT_THAT(Listed(), testing::Not(testing::IsEmpty()));

    WriteFile(InputPath, SampleTap("ROCKFALL"));
    Convert(TextId::TranslatorNotHtap);
    EXPECT_EQ(User.Shown[0].Icon, MessageIcon::Information);
    EXPECT_EQ(User.Shown[1].Icon, MessageIcon::Critical);
}

TEST_F(ConversionDialogTest, TheChoicesBecomeOptions)
{
    Open(WriteStandIn(R"(printf 'one\r\n\ntwo\nunfinished')"));
    auto& speed = Find<QSlider>(*Window, "Slider1");
    const auto options = [&] {
        Convert(TextId::TranslatorDone);
        return StandInArguments().replace(InputPath, "input");
    };

    EXPECT_FALSE(Find(*Window, "Combo4").isEnabled());
    EXPECT_EQ(options(), "-f|input|-t|TAPV1|");
    EXPECT_THAT(Listed(), testing::ElementsAre("one", "", "two"));

    speed.setValue(95);
    Choose("Combo3", "TAP V2");
    EXPECT_EQ(options(), "-f|input|-t|TAPV2|-c|1.05|");

    Click(*Window, "Check1");
    EXPECT_FALSE(speed.isEnabled());
    Choose("Combo3", "VCD");
    EXPECT_EQ(options(), "-f|input|-t|VCD|-s|");

    Choose("Combo3", "WAV");
    EXPECT_FALSE(speed.isEnabled() || Find(*Window, "Check1").isEnabled());
    EXPECT_EQ(options(), "-f|input|-t|WAV192|-a|75|");
    Choose("Combo4", "44100 Hz (23us)");
    Choose("Combo1", "100%");
    EXPECT_EQ(options(), "-f|input|-t|WAV44|-a|100|");

    Choose("Combo3", "TAP V0");
    EXPECT_EQ(options(), "-f|input|-t|TAPV0|");
}

TEST_F(ConversionDialogTest, TheSpeedCannotBeSetWhileAutoTuneIsTicked)
{
    Open(WriteStandIn({}));
    auto& speed = Find<QSlider>(*Window, "Slider1");
    Click(*Window, "Check1");
    for (const char* type : {"TAP V2", "VCD", "TAP V0"}) {
        Choose("Combo3", type);
        EXPECT_FALSE(speed.isEnabled()) << type;
        EXPECT_EQ(speed.value(), HtapConversion::NormalSpeed) << type;
    }
    Click(*Window, "Check1");
    EXPECT_TRUE(speed.isEnabled());
}

TEST_F(ConversionDialogTest, NoFailureIsReportedAsASuccess)
{
    Open(WriteStandIn("echo begun; kill -KILL $$"));
    User.ExpectChooser({});
    Click(*Window, "GlossButton1");
    EXPECT_EQ(StandInArguments(), "");

    Convert(TextId::TranslatorCrashed);
    EXPECT_THAT(Listed(), testing::ElementsAre("begun"));

    QFile::remove(WriteStandIn({}));
    User.Expect("File or command not found");
    Convert(TextId::TranslatorNotStarted);
    EXPECT_THAT(Listed(), testing::IsEmpty());

    EXPECT_EQ(GetResultText(11), GetLangString(TextId::TranslatorBadAmplitude));
    EXPECT_EQ(GetResultText(12), GetLangString(TextId::ResultUnknown, "12"));
}

} // namespace
} // namespace mirabo::test
