// DemoData FOLDER fills a folder with something for every window to show, and prints the SD card's identity.
//   sd/      plays the SD card
//   tapes/   files on the user's computer, to upload, convert or launch
//   data/    stands for XDG_DATA_HOME: settings, the catalog and one game's information

#include "console/catalog/CardScan.h"
#include "console/catalog/DiskIdentity.h"
#include "console/catalog/Favorites.h"
#include "console/catalog/GameInfoFile.h"
#include "console/catalog/InfoFiles.h"
#include "console/tools/zip/cZipContainer.h"
#include "tests/support/ConsoleProcess.h"
#include "tests/support/Tapes.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <iostream>

namespace mirabo::test {
namespace {

void Require(bool succeeded, const QString& what)
{
    if (!succeeded)
        throw std::runtime_error("Cannot write " + what.toStdString());
}

/// A tape with one program that is named after the file. Its length goes with the name, so that the sizes differ.
QByteArray TapeFor(const QString& path)
{
    constexpr qsizetype BytesPerLetter = 900;

    const QByteArray name = QFileInfo(path).baseName().toUpper().toLatin1();
    TapeEncoder tape;
    tape.Program(name, RandomBytes(name.size() * BytesPerLetter));
    return path.endsWith(".htap", Qt::CaseInsensitive) ? tape.Htap() : tape.Tap();
}

void WriteTapes(const QDir& folder, const QStringList& paths)
{
    for (const QString& path : paths)
        WriteFile(folder.filePath(path), TapeFor(path));
}

void WriteArchive(const QString& path, const QStringList& tapes)
{
    cZipContainer archive;
    for (const QString& name : tapes)
        Require(archive.AddFile(TapeFor(name), name), path);
    Require(archive.CompressArchive(path), path);
}

void DescribeRockfall(const InfoFiles& files)
{
    GameInfoRecord info{.Name = "Rockfall",
                        .Published = "1984, Lantern Software",
                        .Developer = "The Night Shift",
                        .Coding = "A. Miner",
                        .Language = "English",
                        .Genre = "Puzzle",
                        .Players = "1",
                        .Control = "Joystick, port 2",
                        .Comment = "Made up for this demonstration.",
                        .GameLength = "20 caves",
                        .PalNtsc = "PAL"};
    const QFileInfo file(files.Path(Companion::Information));
    Require(QDir().mkpath(file.path()) && WriteGameInfo(file.path(), file.fileName(), info), file.filePath());

    QSvgRenderer drawing(SourcePath("tests/demo/Rockfall.svg"));
    QImage picture(drawing.defaultSize(), QImage::Format_RGB32);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    Require(picture.save(files.Path(Companion::Picture)), files.Path(Companion::Picture));
}

QString WriteDemoData(const QDir& folder)
{
    const QString sdCard = folder.filePath("sd");
    WriteTapes(sdCard,
               {"DEMOS/RASTER RAIN.TAP", "DEMOS/STARFIELD.TAP", "GAMES/ARCADE/LASER LANE.TAP",
                "GAMES/ARCADE/PIXEL PILOT.TAP", "GAMES/CITTÀ PERDUTA.TAP", "GAMES/MOON MINER.TAP", "GAMES/ROCKFALL.TAP",
                "GAMES/SKY PATROL.TAP", "GAMES/TIDE RUNNER.TAP", "RECORDINGS/ATTIC SIDE A.HTAP", "WELCOME.TAP"});
    WriteTapes(folder.filePath("tapes"), {"Night Train.tap", "Attic side B.htap"});
    WriteArchive(folder.filePath("tapes/Two games.zip"), {"Comet Chase.tap", "Deep Diver.tap"});

    const QString dataFolder = folder.filePath("data/MIRABO_Console");
    WriteLoopbackSettings(dataFolder);

    QString identity = GetVolumeUid(sdCard);
    Catalog catalog(dataFolder);
    catalog.OpenCatalog();
    const qint64 diskId = AddDiskToCatalog(catalog, sdCard, "My tapes", identity);
    // The simulated card is told the identity, and would list the hidden folder that holds it.
    QDir(sdCard + "/System Volume Information").removeRecursively();

    const CardItem rockfall{"/sdcard/GAMES", "ROCKFALL.TAP"};
    Require(AddToFavorites(catalog, rockfall, ItemType::File, diskId) == FavoriteOutcome::Added, "the favorite");
    DescribeRockfall(InfoFiles(dataFolder, identity, rockfall));
    return identity;
}

} // namespace
} // namespace mirabo::test

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        if (argc != 2)
            throw std::runtime_error("Usage: DemoData FOLDER");
        std::cout << qPrintable(mirabo::test::WriteDemoData(QGuiApplication::arguments().last())) << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
