#include "console/foundation/Language.h"
#include "console/foundation/windows/PictureBox.h"
#include "console/windows/Colours.h"
#include "controls/Fader.h"
#include "controls/ucCountr.h"
#include "tests/console/windows/RunningConsole.h"

#include <QAction>
#include <QProgressBar>

#include <map>

namespace mirabo::test {
namespace {

/// What controls show, by name: "Label3" is its text, value or picture, "Label3 background" and "Label11 ink" are its
/// colours, "RowGrid1 enabled" and "RowGrid1 rows" say what they say, a menu entry says whether it is enabled, and
/// "keys" lists the deck's lit keys.
using Looks = std::map<QString, QString>;

QString NameOf(std::optional<Picture> picture)
{
    const std::pair<Picture, const char*> names[] = {{Picture::SdCard, "SdCard"},
                                                     {Picture::TapeMounted, "TapeMounted"},
                                                     {Picture::TapeEmpty, "TapeEmpty"},
                                                     {Picture::Stop, "Stop"},
                                                     {Picture::Eject, "Eject"}};
    for (const auto& [known, name] : names) {
        if (picture == known)
            return name;
    }
    return picture ? QString::number(static_cast<int>(*picture)) : "none";
}

QString LookOf(const QWidget& window, const QString& what)
{
    const QString name = what.section(' ', 0, 0);
    const QString aspect = what.section(' ', 1);
    if (name == "keys")
        return LitKeys(window).join(' ');
    if (const auto* entry = window.findChild<QAction*>(name))
        return QVariant(entry->isEnabled()).toString();

    const QWidget& control = Find(window, name);
    if (aspect == "enabled")
        return QVariant(control.isEnabled()).toString();
    if (aspect == "background")
        return control.palette().color(QPalette::Window).name();
    if (aspect == "ink")
        return control.palette().color(QPalette::WindowText).name();
    if (aspect == "rows")
        return QString::number(Find<RowGrid>(window, name).ItemCount());
    if (const auto* picture = qobject_cast<const PictureBox*>(&control))
        return NameOf(picture->Drawing());
    if (const auto* bar = qobject_cast<const QProgressBar*>(&control))
        return QString::number(bar->value());
    if (const auto* counter = qobject_cast<const ucCountr*>(&control))
        return QString::number(counter->Value());
    if (const auto* fader = qobject_cast<const Fader*>(&control))
        return QString::number(fader->Value());
    return control.property("text").toString();
}

/// Puts the control into another look than the one given, where a test can: the deck's keys and the grid's rows can
/// only be changed by the card, and the browser's navigation is changed as the deck changes it.
void Disturb(MainWindow& window, const QString& what, const QString& look)
{
    const QString name = what.section(' ', 0, 0);
    const QString aspect = what.section(' ', 1);
    const bool on = look == "true";
    if (name == "keys" || aspect == "rows")
        return;
    if (auto* entry = window.findChild<QAction*>(name)) {
        entry->setEnabled(!on);
        return;
    }

    QWidget& control = Find(window, name);
    if (name == "RowGrid1" && aspect == "enabled") {
        window.BlockNavigation(on);
    } else if (aspect == "enabled") {
        control.setEnabled(!on);
    } else if (aspect == "background" || aspect == "ink") {
        QPalette palette = control.palette();
        palette.setColor(aspect == "ink" ? QPalette::WindowText : QPalette::Window, Qt::magenta);
        control.setPalette(palette);
    } else if (auto* picture = qobject_cast<PictureBox*>(&control)) {
        if (look == "none")
            picture->SetPicture(Picture::Stop);
        else
            picture->Clear();
    } else if (auto* bar = qobject_cast<QProgressBar*>(&control)) {
        bar->setValue(look == "0" ? 50 : 0);
    } else if (auto* counter = qobject_cast<ucCountr*>(&control)) {
        counter->SetValue(look == "0" ? 50 : 0);
    } else if (auto* fader = qobject_cast<Fader*>(&control)) {
        fader->SetValue(look == QString::number(fader->Min()) ? fader->Max() : fader->Min());
    } else {
        control.setProperty("text", look + " before");
    }
}

Looks LooksOf(const QWidget& window, const Looks& expected)
{
    Looks looks;
    for (const auto& [what, look] : expected)
        looks[what] = LookOf(window, what);
    return looks;
}

/// Every state clears the tape but a new SD card, which leaves it alone.
const Looks NoTape = {{"Label3", ""},          {"Label3 background", Colour::LightCyan.name()},
                      {"ucCountr1", "0"},      {"Label26", "----"},
                      {"Image8", "TapeEmpty"}, {"Label21", "----"},
                      {"Label22", "----"},     {"Label24", ""},
                      {"Image10", "Eject"}};

/// The progress goes with the tape, except on a new link, which follows a lost one that has cleared it already.
const Looks NoProgress = {{"ProgressBar1", "0"}};

Looks With(Looks looks, const Looks& more)
{
    looks.insert(more.begin(), more.end());
    return looks;
}

struct StateRow
{
    const char* State;
    /// Fills the controls that the state is to change.
    std::function<void()> Prepare;
    /// Makes the card or the link enter the state.
    std::function<void()> Enter;
    Looks Expected;
};

/// A card that the test brings through its states one by one, starting with one that is still resetting.
class States : public RunningConsole
{
protected:
    States()
    {
        CardSetUp.ReadyOnConnection = false;
        // A disk without an identity is shown in red.
        CardSetUp.SdIdentity = "";
    }

    /// Mounts a tape, and stops it once the counter, the program and the progress have moved.
    void PlayAndStop()
    {
        EXPECT_TRUE(Until([&] { return Names().contains("A.TAP"); }));
        Open("A.TAP");
        Key('p');
        EXPECT_TRUE(Until([&] {
            return Shown("Label26") == "ROCKFALL" && Find<QProgressBar>(Window(), "ProgressBar1").value() > 0;
        }));
        Key('s');
    }
};

TEST_F(States, EachStateShowsWhatItSays)
{
    const QString black = QColor(Qt::black).name();
    const StateRow rows[] = {
        {"Connected", [&] { Start(); }, [&] { Card->Announce(); },
         With(NoTape, {{"keys", "Image9 Image5"},
                       {"mDelete", "true"},
                       {"Label1", GetLangString(TextId::Connected)},
                       {"Label1 background", Colour::LightGreen.name()},
                       {"Fader1 enabled", "true"}})},
        {"SdMounted",
         [] {},
         [&] { Card->FinishReset(); },
         {{"keys", "Image4_0 Image9 Image5"}, {"mDelete", "true"}, {"RowGrid1 enabled", "true"}, {"Image7", "SdCard"}}},
        {"TapeEjected", [&] { PlayAndStop(); }, [&] { Press("Image4_5"); },
         With(With(NoTape, NoProgress),
              {{"keys", "Image4_0 Image9 Image5"}, {"mDelete", "true"}, {"RowGrid1 enabled", "true"}})},
        {"SdRemoved",
         [&] {
             PlayAndStop();
             EXPECT_EQ(Shown("Label11"), GetLangString(TextId::DiskWithoutIdentity));
         },
         [&] { Card->SendEvent(card::EV_SDREMOVED); },
         With(With(NoTape, NoProgress), {{"keys", "Image9 Image5"},
                                         {"mDelete", "false"},
                                         {"RowGrid1 enabled", "false"},
                                         {"RowGrid1 rows", "0"},
                                         {"Text3", ""},
                                         {"Image7", "none"},
                                         {"Label11", GetLangString(TextId::NoSdCard)},
                                         {"Label11 ink", black}})},
        {"Disconnected",
         [&] {
             Card->InsertSdCard();
             PlayAndStop();
             EXPECT_EQ(Shown("Label2") + ' ' + Shown("Label9"), "Lab/127.0.0.1 MIRABO - 1.2.3b");
         },
         [&] { Card->DropLink(); },
         With(With(NoTape, NoProgress), {{"keys", ""},
                                         {"mDelete", "false"},
                                         {"RowGrid1 enabled", "false"},
                                         {"RowGrid1 rows", "0"},
                                         {"Text3", ""},
                                         {"Image7", "none"},
                                         {"Label11", ""},
                                         {"Label1", GetLangString(TextId::NotConnected)},
                                         {"Label1 background", Colour::LightRed.name()},
                                         {"Label2", "---"},
                                         {"Label9", "---"},
                                         {"Fader1", "0"},
                                         {"Fader1 enabled", "false"}})},
    };

    for (const StateRow& row : rows) {
        SCOPED_TRACE(row.State);
        // Each row starts from where the one before left the window, and every control that it names starts in another
        // look than the one that the state is to give it, so that each of them shows whether the state changed it.
        row.Prepare();
        for (const auto& [what, look] : row.Expected) {
            Disturb(Window(), what, look);
            EXPECT_NE(LookOf(Window(), what), look) << what.toStdString();
        }
        row.Enter();
        const bool shown = Until([&] { return LooksOf(Window(), row.Expected) == row.Expected; });
        EXPECT_EQ(LooksOf(Window(), row.Expected), row.Expected);
        if (!shown)
            return;
    }
}

} // namespace
} // namespace mirabo::test
