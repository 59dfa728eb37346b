#pragma once

#include "console/windows/Console.h"
#include "tests/support/Grids.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/Testing.h"
#include "tests/support/Widgets.h"
#include "tests/support/card/SimulatedCard.h"

namespace mirabo::test {

/// The deck's keys that are lit, from left to right and top to bottom.
QStringList LitKeys(const QWidget& window);

/// A whole console and a simulated card in this process, on ports of their own.
/// The SD card holds GAMES/ARCADE/, GAMES/ROCKFALL.TAP, A.TAP, B.TAP and CITTÀ.TAP.
class RunningConsole : public testing::Test
{
protected:
    RunningConsole();

    /// Creates the card and the console from the members below, which a test may change first.
    void Start();
    /// Starts if need be, and lets the card announce itself and be listed.
    void Connect();

    /// Like Eventually, but without pauses, which a card that sends byte by byte would multiply.
    [[nodiscard]] static bool Until(const std::function<bool()>& condition);
    /// Until everything that the card has to say has been handled.
    void Settle();
    /// Runs the action from the event loop once the card has received that command.
    void WhenCardReceives(quint8 command, const std::function<void()>& action);
    /// What reached the card since the last call, without the two commands of each listing.
    QStringList TakeCommands();

    MainWindow& Window() { return Program->Window(); }
    RowGrid& Grid() { return Find<RowGrid>(Window(), "RowGrid1"); }
    QString Shown(const QString& name) { return TextOf(Window(), name); }
    QStringList Names();
    QString SelectedName();
    bool IsLocked();

    void Select(const QString& name, Qt::KeyboardModifiers modifiers = {});
    void Open(const QString& name);
    void Press(const QString& button);
    void Choose(const QString& menuEntry);
    /// As a file manager drops them on the browser.
    void DropFiles(const QStringList& paths);
    void Key(char character);
    /// Opens the grab dialog by its key, and starts a grab of that name once the card has said its source.
    void StartGrab(const QString& name);

    static QString OnCard(const QString& path) { return ScratchPath("sd/" + path); }

    const QByteArray Tape = RandomBytes(300);
    ScriptedPrompts User;
    CardOptions CardSetUp{.SdFolder = ScratchPath("sd")};
    /// Long enough that no loaded machine reaches them.
    LinkOptions LinkSetUp{.DiscoveryPort = 0, .AnswerTimeout = std::chrono::minutes(1)};
    QByteArray SettingsText = "[Update]\nURL=https://127.0.0.1:1\nURLSOLVEN=https://127.0.0.1:1\n";
    std::optional<SimulatedCard> Card;
    std::optional<Console> Program;
};

/// For the main roads, which must work however TCP cuts the card's answers.
class EachDelivery : public RunningConsole, public testing::WithParamInterface<Delivery>
{
protected:
    EachDelivery() { CardSetUp.Delivery = GetParam(); }
};

} // namespace mirabo::test
