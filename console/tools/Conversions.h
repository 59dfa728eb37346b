#pragma once

#include "console/foundation/Settings.h"

#include <QStringList>

// What the two converting programs are told. File paths are made absolute, so that no name can pass for an option.
namespace mirabo {

/// One run of the outside converter prg2wav.
struct ProgramConversion
{
    QStringList Arguments;
    QString OutputPath; ///< Its name is short enough for the card.
};

/// The VIC-20 has no turbo loader, so fastTurbo means nothing there.
ProgramConversion PlanProgramConversion(const QString& inputPath, const QString& outputFolder, BoxType boxType,
                                        bool fastTurbo);

enum class HtapOutput { TapV0 = 0, TapV1 = 1, TapV2 = 2, Wav = 5, Vcd = 6 };

/// The user's choices for one run of Lexigon.
struct HtapConversion
{
    static constexpr int NormalSpeed = 100;

    HtapOutput Output = HtapOutput::TapV1;
    int SampleRate = 0;       ///< WAV only.
    int AmplitudePercent = 0; ///< WAV only.
    int SpeedPercent = NormalSpeed;
    bool AutoTune = false;
};

QStringList TranslatorArguments(const QString& inputPath, const HtapConversion& conversion);

} // namespace mirabo
