#include "tests/console/windows/RunningConsole.h"

#include "console/foundation/Paths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

namespace mirabo::test {
namespace {

std::string NameOfDelivery(const testing::TestParamInfo<Delivery>& delivery)
{
    return std::array{"LineByLine", "ByteByByte", "AllAtOnce"}[delivery.index];
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, EachDelivery,
                         testing::Values(Delivery::LineByLine, Delivery::ByteByByte, Delivery::AllAtOnce),
                         NameOfDelivery);

/// A key that is not lit shows its picture faintly.
QStringList LitKeys(const QWidget& window)
{
    constexpr int KeyPictureSize = 26;
    constexpr int Faint = 128;

    QStringList lit;
    for (const char* name :
         {"Image4_0", "Image4_1", "Image4_2", "Image4_3", "Image4_4", "Image4_5", "Image6", "Image9", "Image5"}) {
        const QImage face = Find<QToolButton>(window, name).icon().pixmap(KeyPictureSize).toImage();
        int strongest = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x)
                strongest = std::max(strongest, face.pixelColor(x, y).alpha());
        }
        if (strongest > Faint)
            lit.append(name);
    }
    return lit;
}

RunningConsole::RunningConsole()
{
    QDir().mkpath(OnCard("GAMES/ARCADE"));
    for (const char* name : {"GAMES/ROCKFALL.TAP", "A.TAP", "B.TAP", "CITTÀ.TAP"})
        WriteFile(OnCard(name), Tape);
}

void RunningConsole::Start()
{
    WriteFile(GetAppDataFolder() + "/MIRABO_Console.ini", SettingsText);
    Card.emplace(CardSetUp);
    LinkSetUp.CommandPort = Card->CommandPort();
    Program.emplace(User, LinkSetUp, [] { return QList<platform::RemovableDrive>{{ScratchPath("sd"), "SD"}}; });
    Program->Start();
    Card->SetDiscoveryPort(Program->DiscoveryPort());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
}

void RunningConsole::Connect()
{
    if (!Program)
        Start();
    Card->ClearCommands();
    Card->Announce();
    ASSERT_TRUE(Until([this] { return Card->CommandTexts().contains("CMD_GETCURDIR"); }));
    Card->ClearCommands();
}

bool RunningConsole::Until(const std::function<bool()>& condition)
{
    return EventPump().WaitUntil(condition, QDeadlineTimer(std::chrono::seconds(30)));
}

void RunningConsole::Settle()
{
    // An event that means nothing but a line in the log, sent behind all the rest.
    constexpr quint8 Marker = 200;
    auto& log = Find<QListWidget>(Window(), "List1");
    log.clear();
    Card->SendEvent(Marker);
    EXPECT_TRUE(Until([&] { return !log.findItems("Code:200", Qt::MatchContains).isEmpty(); }));
}

void RunningConsole::WhenCardReceives(quint8 command, const std::function<void()>& action)
{
    auto* once = new QObject(&*Card);
    QObject::connect(&*Card, &SimulatedCard::CommandReceived, once, [=, this](const card::ReceivedCommand& received) {
        if (received.Code == command) {
            Card->disconnect(once);
            QTimer::singleShot(0, once, action);
        }
    });
}

QStringList RunningConsole::TakeCommands()
{
    QStringList commands = Card->CommandTexts();
    Card->ClearCommands();
    commands.removeAll("CMD_DIRLIST");
    commands.removeAll("CMD_GETCURDIR");
    return commands;
}

QStringList RunningConsole::Names()
{
    QStringList names;
    for (const QString& row : Rows(Grid()))
        names.append(row.section('|', 0, 0));
    return names;
}

QString RunningConsole::SelectedName()
{
    return Names().value(Grid().SelectedRows().value(0, NoIndex));
}

bool RunningConsole::IsLocked()
{
    return !Find(Window(), "btnConvert").isEnabled();
}

void RunningConsole::Select(const QString& name, Qt::KeyboardModifiers modifiers)
{
    ClickRow(Grid(), static_cast<int>(Names().indexOf(name)), modifiers);
}

void RunningConsole::Open(const QString& name)
{
    DoubleClickRow(Grid(), static_cast<int>(Names().indexOf(name)));
}

void RunningConsole::Press(const QString& button)
{
    Click(Window(), button);
}

void RunningConsole::Choose(const QString& menuEntry)
{
    auto& entry = Find<QAction>(Window(), menuEntry);
    EXPECT_TRUE(entry.isEnabled()) << menuEntry.toStdString();
    entry.trigger();
}

void RunningConsole::DropFiles(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    QMimeData files;
    files.setUrls(urls);
    QDragEnterEvent enter({20, 40}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(Grid().viewport(), &enter);
    QDropEvent drop({20, 40}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(Grid().viewport(), &drop);
}

void RunningConsole::Key(char character)
{
    QTest::keyClick(Window().focusWidget() ? Window().focusWidget() : &Window(), character);
}

void RunningConsole::StartGrab(const QString& name)
{
    InDialog(
        "Form6", [&] { Key('R'); },
        [&](QWidget& dialog) {
            EXPECT_TRUE(Until([&] { return Card->CommandTexts().contains("CMD_GETGRABSOURCE"); }));
            Type(dialog, "Text4", name);
            Click(dialog, "GlossButton1");
        });
}

} // namespace mirabo::test
