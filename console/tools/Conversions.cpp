#include "console/tools/Conversions.h"

#include "console/foundation/Texts.h"

#include <QFileInfo>

namespace mirabo {
namespace {

/// By box type. The converter's own default is the first.
constexpr const char* MachineNames[] = {nullptr, "c64ntsc", "vicpal", "vicntsc", "c16pal", "c16ntsc"};

QString TypeWord(const HtapConversion& conversion)
{
    if (conversion.Output == HtapOutput::Wav)
        return "WAV" + QString::number(conversion.SampleRate / 1000);
    if (conversion.Output == HtapOutput::Vcd)
        return "VCD";
    return "TAPV" + QString::number(static_cast<int>(conversion.Output));
}

} // namespace

ProgramConversion PlanProgramConversion(const QString& inputPath, const QString& outputFolder, BoxType boxType,
                                        bool fastTurbo)
{
    constexpr qsizetype LongestCardName = 63;

    const QFileInfo input(inputPath);
    const bool isVic20 = boxType == BoxType::Vic20Pal || boxType == BoxType::Vic20Ntsc;
    const QString ending = fastTurbo && !isVic20 ? ".fast.tap" : ".tap";
    const QString name = input.completeBaseName().left(LongestCardName - ending.size()) + ending;
    const QString outputPath = QFileInfo(outputFolder + '/' + name).absoluteFilePath();

    QStringList arguments{input.absoluteFilePath()};
    if (const char* machine = MachineNames[static_cast<int>(boxType)])
        arguments << "-m" << machine;
    if (isVic20)
        arguments << "-s";
    else
        arguments << "-T" << (fastTurbo ? "102" : "263");
    if (inputPath.endsWith(".prg", Qt::CaseInsensitive))
        arguments << "--use-filename";
    arguments << "-t" << outputPath;
    return {arguments, outputPath};
}

QStringList TranslatorArguments(const QString& inputPath, const HtapConversion& conversion)
{
    constexpr double Normal = HtapConversion::NormalSpeed;

    QStringList arguments{"-f", QFileInfo(inputPath).absoluteFilePath(), "-t", TypeWord(conversion)};
    if (conversion.Output == HtapOutput::Wav)
        arguments << "-a" << QString::number(conversion.AmplitudePercent);
    else if (conversion.AutoTune)
        arguments << "-s";
    else if (conversion.SpeedPercent != HtapConversion::NormalSpeed)
        arguments << "-c" << FormatNumberInvariant((2 * Normal - conversion.SpeedPercent) / Normal);
    return arguments;
}

} // namespace mirabo
