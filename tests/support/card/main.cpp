#include "tests/support/card/SimulatedCard.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace mirabo::test {
namespace {

constexpr int KeepAliveIntervalMs = 10'000;

quint16 ParseNumber(const QString& text)
{
    bool valid = false;
    const quint16 number = text.toUShort(&valid);
    if (!valid)
        throw std::runtime_error("Not a number from 0 to 65535: " + text.toStdString());
    return number;
}

CardOptions ParseOptions()
{
    const CardOptions defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a card on 127.0.0.1 and prints each command that it receives.");
    parser.addHelpOption();
    parser.addOptions({
        {"sd", "The folder that plays the SD card.", "folder"},
        {"identity", "The SD card's identity.", "uid", defaults.SdIdentity},
        {"model", "MIRABO or SOLVEN.", "model", defaults.Model},
        {"name", "The card's name.", "name", defaults.Name},
        {"discovery-port", "Where announcements go.", "port", QString::number(defaults.DiscoveryPort)},
        {"command-port", "Where the console connects.", "port", "8080"},
        {"tick", "The time for each step of the tape counter.", "ms", QString::number(defaults.TickMs)},
    });
    parser.process(QCoreApplication::arguments());
    if (!QFileInfo(parser.value("sd")).isDir())
        throw std::runtime_error("--sd must name a folder");
    return {.SdFolder = parser.value("sd"),
            .SdIdentity = parser.value("identity"),
            .Model = parser.value("model"),
            .Name = parser.value("name"),
            .DiscoveryPort = ParseNumber(parser.value("discovery-port")),
            .CommandPort = ParseNumber(parser.value("command-port")),
            .TickMs = ParseNumber(parser.value("tick"))};
}

int Run()
{
    SimulatedCard simulator(ParseOptions());
    QObject::connect(&simulator, &SimulatedCard::CommandReceived, [](const card::ReceivedCommand& command) {
        std::cout << command.Text().toStdString() << std::endl;
    });
    QObject::connect(&simulator, &SimulatedCard::Disconnected, &simulator, &SimulatedCard::AnnounceUntilConnected);
    simulator.AnnounceUntilConnected();

    QTimer keepAlive;
    keepAlive.callOnTimeout(&simulator, &SimulatedCard::SendKeepAlive);
    keepAlive.start(KeepAliveIntervalMs);
    return QCoreApplication::exec();
}

} // namespace
} // namespace mirabo::test

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    try {
        return mirabo::test::Run();
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
