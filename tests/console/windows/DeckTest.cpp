#include "console/foundation/Paths.h"
#include "console/foundation/windows/PictureBox.h"
#include "console/windows/AzimuthWindow.h"
#include "console/windows/TapeDisplay.h"
#include "controls/Fader.h"
#include "controls/ucCountr.h"
#include "tests/console/windows/RunningConsole.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace mirabo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Deck = RunningConsole;

std::optional<Picture> StatusOf(const QWidget& window)
{
    return Find<PictureBox>(window, "Image10").Drawing();
}

// A display made after the whole window hears each message and each change of the card state after every other
// listener, and must show the same tape as the window's own display.
TEST_F(Deck, ADisplayMadeAfterTheWindowShowsTheSameTape)
{
    Connect();
    TapeDisplay later(Program->Shared(), nullptr);
    const auto same = [&] {
        return Find<PictureBox>(later, "Image8").Drawing() == Find<PictureBox>(Window(), "Image8").Drawing() &&
               TextOf(later, "Label3") == Shown("Label3");
    };

    Open("A.TAP");
    EXPECT_EQ(TextOf(later, "Label3"), "A.TAP");
    EXPECT_TRUE(same()) << "mounted";
    Press("Image4_5");
    Settle();
    EXPECT_TRUE(same()) << "ejected";

    InDialog(
        "Form6", [&] { Key('R'); },
        [&](QWidget& dialog) {
            EXPECT_TRUE(Until([&] { return Card->CommandTexts().contains("CMD_GETGRABSOURCE"); }));
            Type(dialog, "Text4", "Side A");
            QTest::keyClick(&Find(dialog, "Text4"), Qt::Key_Enter);
        });
    Settle();
    EXPECT_EQ(Find<PictureBox>(later, "Image8").Drawing(), Picture::TapeMounted);
    EXPECT_TRUE(same()) << "grabbing";
    Key('s');
    Settle();
    EXPECT_EQ(TextOf(later, "Label3"), "Side A.htap");
    EXPECT_TRUE(same()) << "grabbed";

    Open("B.TAP");
    Card->RemoveSdCard();
    Settle();
    EXPECT_EQ(Find<PictureBox>(later, "Image8").Drawing(), Picture::TapeEmpty);
    EXPECT_TRUE(same()) << "SD card removed";
}

TEST_F(Deck, TheKeysReachAControlThatWasMadeAfterTheWindow)
{
    Connect();
    Open("A.TAP");
    TakeCommands();

    auto* later = new QLineEdit(Find(Window(), "Text3").parentWidget());
    later->show();
    QTest::keyClick(later, 'p');

    EXPECT_TRUE(Until([&] { return Card->CommandTexts().contains("CMD_PLAY"); }));
    EXPECT_EQ(later->text(), "");
}

TEST_P(EachDelivery, MountsPlaysWindsStopsAndEjects)
{
    CardSetUp.Tape.CounterLength = 1'000'000;
    Connect();
    Key('p');
    Press("Image6");
    EXPECT_THAT(TakeCommands(), IsEmpty());

    Open("CITTÀ.TAP");
    EXPECT_EQ(Shown("Label3"), "CITTÀ.TAP");
    EXPECT_EQ(Shown("Label21") + ' ' + Shown("Label24"), "12m34s.250 C64/PAL");
    EXPECT_FALSE(IsLocked() || VisibleWindow("Form3") || Find<QAction>(Window(), "mDelete").isEnabled());
    User.Expect(TextId::TapeAlreadyMounted);
    Open("A.TAP");
    User.Expect(TextId::AzimuthWhileMounted);
    Press("Image9");

    Press("Image4_1");
    EXPECT_EQ(StatusOf(Window()), Picture::Play);
    EXPECT_FALSE(Grid().isEnabled());
    EXPECT_TRUE(Until([&] { return Shown("Label26") == "ROCKFALL"; }));
    EXPECT_GE(Find<ucCountr>(Window(), "ucCountr1").Value(), 2);
    Key('e');
    for (const char key : {'s', 'f', 's'})
        Key(key);
    Press("Image6");
    EXPECT_EQ(Find<ucCountr>(Window(), "ucCountr1").Value(), 0);
    Key('r');
    EXPECT_EQ(StatusOf(Window()), Picture::Rewind);
    Key('s');
    EXPECT_EQ(Window().focusWidget(), &Grid());

    Press("Image4_5");
    Settle();
    EXPECT_EQ(Shown("Label3") + Shown("Label21"), "----");
    EXPECT_TRUE(Find<QAction>(Window(), "mDelete").isEnabled());
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_MOUNT CITTÀ.TAP", "CMD_PLAY", "CMD_STOP", "CMD_FFWD", "CMD_STOP",
                                            "CMD_RESETCOUNTER", "CMD_REWIND", "CMD_STOP", "CMD_EJECT"));
}

TEST_F(Deck, TheButtonsKeepTheirPicturesHoweverOftenTheyChange)
{
    QSet<qint64> icons;
    const auto cycle = [&] {
        Open("A.TAP");
        for (const char key : {'p', 's', 'r', 's', 'e'}) {
            Key(key);
            for (const QAbstractButton* button : Window().findChildren<QAbstractButton*>())
                icons.insert(button->icon().cacheKey());
        }
        Settle();
    };
    Connect();
    cycle();
    const qsizetype afterOne = icons.size();
    for (int round = 0; round < 20; ++round)
        cycle();
    EXPECT_EQ(icons.size(), afterOne);
}

TEST_P(EachDelivery, JumpsByTheIndex)
{
    Connect();
    Open("A.TAP");
    InDialog(
        "Form2", [&] { Key('R'); },
        [&](QWidget& dialog) {
            auto& programs = Find<RowGrid>(dialog, "RowGrid1");
            EXPECT_THAT(Rows(programs),
                        ElementsAre("1. ROCKFALL|002|PRG", "2. MOON MINER|095|PRG", "3. SKY PATROL|210|PRG"));
            User.Expect(TextId::NoProgramSelected);
            Click(dialog, "GlossButton3");
            User.Expect(TextId::TapeMoved);
            ClickRow(programs, 1);
            Settle();
            EXPECT_EQ(Shown("Label26"), "MOON MINER");

            const std::pair<const char*, TextId> counters[] = {{"", TextId::CounterMissing},
                                                               {"40000", TextId::CounterMissing},
                                                               {"007", TextId::TapeMoved},
                                                               {"999", TextId::TapeNotMoved}};
            for (const auto& [counter, outcome] : counters) {
                Type(dialog, "Text1", counter);
                User.Expect(outcome);
                Click(dialog, "GlossButton2");
            }
            User.Expect(TextId::ResultCounterTooBig);
            EXPECT_TRUE(Until([&] { return User.AllAsked(); }));
        });
    EXPECT_THAT(TakeCommands().mid(1), ElementsAre("CMD_GOTOPROGRAM 1", "CMD_GOTOCOUNTER 7", "CMD_GOTOCOUNTER 999"));
}

TEST_P(EachDelivery, GrabsATapeAndRemembersTheChoice)
{
    Connect();
    InDialog(
        "Form6", [&] { Press("Image4_0"); },
        [&](QWidget& dialog) {
            EXPECT_TRUE(Until([&] { return Find<QRadioButton>(dialog, "Option2").isChecked(); }));
            Click(dialog, "Option1");
            QTest::keyClick(&Find(dialog, "Combo1"), Qt::Key_Down);
            QTest::keyClick(&Find(dialog, "Combo2"), Qt::Key_Down);
            Type(dialog, "Text4", "Lato è");
            QTest::keyClick(&Find(dialog, "Text4"), Qt::Key_Enter);
        });
    Settle();
    EXPECT_EQ(Card->Commands().last().Parameter, "\x02\x02\x05Lato \x8A.htap");
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_GETGRABSOURCE", "CMD_SETGRABSOURCE 1", testing::_, testing::_));
    EXPECT_EQ(StatusOf(Window()), Picture::Record);
    EXPECT_EQ(Find<PictureBox>(Window(), "Image8").Drawing(), Picture::TapeMounted);
    EXPECT_FALSE(Grid().isEnabled());

    Key('s');
    EXPECT_TRUE(Until([&] { return SelectedName() == "Lato è.htap"; }));
    EXPECT_EQ(Shown("Label3"), "Lato è.htap");
    // Of the transport keys, stopping without a tape lights Eject alone.
    EXPECT_THAT(LitKeys(Window()), ElementsAre("Image4_5", "Image9", "Image5"));
    Key('e');
    Settle();
    InDialog(
        "Form6", [&] { Key('R'); },
        [&](QWidget& dialog) {
            EXPECT_EQ(Find<QComboBox>(dialog, "Combo1").currentText(), "VIC20");
            EXPECT_TRUE(Until([&] { return Find<QRadioButton>(dialog, "Option1").isChecked(); }));
        });
}

// A grab from the computer that the card finishes at once: its end comes in the same read as the card's yes.
TEST_F(Deck, AGrabThatEndsWithItsStartLeavesNothingToStop)
{
    Connect();
    Card->StallOnNext(card::CMD_GRABSTART);
    WhenCardReceives(card::CMD_GRABSTART, [&] {
        Card->SendRaw(card::ResultLine(card::OK) + card::EventLine(card::EV_GRABSTART) +
                      card::RecordLine(card::DATA_TAPE_NAME, "Side A.htap") + card::EventLine(card::EV_GRABEND));
    });
    StartGrab("Side A");
    Settle();
    EXPECT_EQ(Shown("Label3"), "Side A.htap");
    EXPECT_EQ(StatusOf(Window()), Picture::Stop);
    EXPECT_THAT(LitKeys(Window()), ElementsAre("Image4_5", "Image9", "Image5"));
    EXPECT_FALSE(Grid().isEnabled());
    Key('e');
    EXPECT_TRUE(Until([&] { return Grid().isEnabled(); }));
}

// The card's reset ends before the grab is asked for, while the clock is set: the grab that follows runs.
TEST_F(Deck, AResetDoneBeforeTheGrabIsAskedForEndsNothing)
{
    Connect();
    Card->StallOnNext(card::CMD_SETCLOCK);
    WhenCardReceives(card::CMD_SETCLOCK,
                     [&] { Card->SendRaw(card::ResultLine(card::OK) + card::EventLine(card::EV_RESETDONE)); });
    StartGrab("Side A");
    Settle();
    EXPECT_EQ(StatusOf(Window()), Picture::Record);
    EXPECT_EQ(Find<PictureBox>(Window(), "Image8").Drawing(), Picture::TapeMounted);
    EXPECT_TRUE(LitKeys(Window()).contains("Image4_4"));
    EXPECT_FALSE(Grid().isEnabled());
}

TEST_F(Deck, TheSolvenCardHasOneSourceAndARefusedGrabChangesNothing)
{
    CardSetUp.Model = "SOLVEN";
    WriteFile(OnCard("OLD.HTAP"), Tape);
    Connect();
    User.Expect(TextId::ResultFileExists);
    InDialog(
        "Form6", [&] { Key('R'); },
        [&](QWidget& dialog) {
            EXPECT_TRUE(Until([&] { return Card->CommandTexts().contains("CMD_SETGRABSOURCE 1"); }));
            EXPECT_TRUE(Find<QRadioButton>(dialog, "Option1").isChecked());
            EXPECT_FALSE(Find(dialog, "Option2").isEnabled());
            Type(dialog, "Text4", "OLD.HTAP");
            Click(dialog, "GlossButton1");
            EXPECT_FALSE(dialog.isVisible());
        });
    EXPECT_TRUE(Until([&] { return User.AllAsked(); }));
    EXPECT_TRUE(Grid().isEnabled());
    EXPECT_EQ(Find<PictureBox>(Window(), "Image8").Drawing(), Picture::TapeEmpty);
}

TEST_F(Deck, AGrabNameThatTheCardCannotStoreIsRefusedBeforeAnythingIsSent)
{
    // The name is counted with the ending that the dialog adds.
    const std::pair<QString, TextId> names[] = {
        {"Łódź", TextId::UnusableName}, {"a\"b", TextId::UnusableName}, {QString(59, 'x'), TextId::UploadNameTooLong}};
    Connect();
    InDialog(
        "Form6", [&] { Key('R'); },
        [&](QWidget& dialog) {
            EXPECT_TRUE(Until([&] { return Card->CommandTexts().contains("CMD_GETGRABSOURCE"); }));
            TakeCommands();
            for (const auto& [name, text] : names) {
                User.Expect(GetLangString(text, name + ".htap"));
                Type(dialog, "Text4", name);
                Click(dialog, "GlossButton1");
                EXPECT_TRUE(User.AllAsked());
                EXPECT_TRUE(dialog.isVisible());
            }
        });
    Settle();
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_TRUE(Grid().isEnabled());
}

TEST_P(EachDelivery, ClosingTheAzimuthViewInAnyWayStopsTheCard)
{
    const std::function<void(QWidget&)> ways[] = {[](QWidget& view) { Click(view, "GlossButton1"); },
                                                  [](QWidget& view) { QTest::keyClick(&view, Qt::Key_Escape); },
                                                  [](QWidget& view) { view.close(); }};
    Connect();
    for (const auto& close : ways) {
        InDialog(
            "Form14", [&] { Press("Image9"); },
            [&](QWidget& view) {
                const QImage blank = Find(view, "Picture1").grab().toImage();
                EXPECT_TRUE(Eventually([&] { return Find(view, "Picture1").grab().toImage() != blank; }));
                close(view);
                EXPECT_FALSE(view.isVisible());
            });
        EXPECT_THAT(TakeCommands(), ElementsAre("CMD_AZIMUTH", "CMD_STOP"));
    }
}

TEST_F(Deck, ADoubleClickOpensOneAzimuthView)
{
    Connect();
    Card->StallOnNext(card::CMD_AZIMUTH);
    WhenCardReceives(card::CMD_AZIMUTH, [&] {
        Press("Image9");
        Card->SendResult(card::OK);
    });
    InDialog(
        "Form14", [&] { Press("Image9"); }, [](QWidget&) {});
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_AZIMUTH", "CMD_STOP"));
}

TEST(PulseChart, PlotsOneColumnForEachMessage)
{
    const ScriptedPrompts prompts;
    PulseChart chart(nullptr);
    chart.ScrollAndDrawPulses(QByteArray("\x0A\xFF\0\x1E", 4));
    chart.ScrollAndDrawPulses("");

    const QImage image = chart.grab().toImage();
    QList<QPoint> plotted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Qt::green)
                plotted.append({image.width() - x, image.height() - y});
        }
    }
    EXPECT_THAT(plotted, ElementsAre(QPoint(3, 255), QPoint(3, 10)));
}

TEST_F(Deck, TheEndOfTheTapeFreesTheWindowEvenIfItComesBeforeTheResult)
{
    Connect();
    Open("A.TAP");
    Key('p');
    Card->RunTapeToEnd();
    Settle();
    EXPECT_TRUE(Grid().isEnabled());

    Card->StallOnNext(card::CMD_PLAY);
    WhenCardReceives(card::CMD_PLAY,
                     [&] { Card->SendRaw(card::EventLine(card::EV_TAPEFINISH) + card::ResultLine(card::OK)); });
    Key('p');
    EXPECT_EQ(StatusOf(Window()), Picture::Stop);
    InDialog(
        "Form2", [&] { Key('R'); }, [](QWidget&) {});
}

TEST_F(Deck, ALinkThatEndsWhileIndexingFreesTheWindow)
{
    Connect();
    Card->OmitEventsOfNext(card::CMD_MOUNT, {card::EV_NDX_SENT, card::EV_TAPE_MOUNTED});
    WhenCardReceives(card::CMD_MOUNT, [&] {
        EXPECT_TRUE(Until([] { return VisibleWindow("Form3") != nullptr; }));
        EXPECT_TRUE(IsLocked());
        Card->DropLink();
    });
    User.Expect(GetLangString(TextId::MountFailed, "A.TAP"));
    Open("A.TAP");
    EXPECT_FALSE(IsLocked() || VisibleWindow("Form3") || Program->State().TapeMounted);
}

TEST_F(Deck, AMountThatBreaksOffLeavesNoTapeAndNoIndexBehind)
{
    Connect();
    Card->StallOnNext(card::CMD_MOUNT);
    WhenCardReceives(card::CMD_MOUNT, [&] {
        Card->SendRaw(card::EventLine(card::EV_TAPE_MOUNTED) + card::EventLine(card::EV_SDREMOVED) +
                      card::ResultLine(card::OK));
    });
    User.Expect(GetLangString(TextId::MountFailed, "A.TAP"));
    Open("A.TAP");
    EXPECT_FALSE(Program->State().TapeMounted);

    Connect();
    Card->SendRecord(card::DATA_NDX_LINE, "1. LEFT OVER^0^5");
    Open("A.TAP");
    InDialog(
        "Form2", [&] { Key('R'); },
        [](QWidget& dialog) { EXPECT_EQ(Find<RowGrid>(dialog, "RowGrid1").ItemCount(), 3); });
}

// A slow card: the link is lost with a tape mounted, and comes back before the card has finished its reset.
TEST_F(Deck, TheTapeOfALostLinkLightsNothingOnTheNextOne)
{
    CardSetUp.ReadyOnConnection = false;
    Start();
    Card->Announce();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == GetLangString(TextId::Connected); }));
    Card->FinishReset();
    ASSERT_TRUE(Until([&] { return Names().contains("A.TAP"); }));
    Open("A.TAP");
    ASSERT_TRUE(LitKeys(Window()).contains("Image6"));

    Card->DropLink();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == GetLangString(TextId::NotConnected); }));
    Card->Announce();
    ASSERT_TRUE(Until([&] { return Shown("Label1") == GetLangString(TextId::Connected); }));
    EXPECT_EQ(Find<PictureBox>(Window(), "Image8").Drawing(), Picture::TapeEmpty);
    EXPECT_THAT(LitKeys(Window()), ElementsAre("Image9", "Image5"));
    TakeCommands();
    Press("Image6");
    Settle();
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(Deck, SendsTheFaderAndKeepsTheBoxType)
{
    Connect();
    auto& fader = Find<Fader>(Window(), "Fader1");
    EXPECT_EQ(fader.Value(), 16);
    QTest::mouseClick(&fader, Qt::LeftButton, {}, {fader.width() - 1, fader.height() / 2});
    EXPECT_THAT(TakeCommands(), ElementsAre("CMD_SETFADER 31"));

    QTest::keyClick(&Find(Window(), "Combo1"), Qt::Key_End);
    EXPECT_EQ(LoadSettings(GetAppDataFolder(), User).CbmBoxType, BoxType::C16Ntsc);
}

} // namespace
} // namespace mirabo::test
