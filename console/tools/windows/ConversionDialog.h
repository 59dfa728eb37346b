#pragma once

#include "console/foundation/windows/Dialog.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QSlider;

namespace mirabo {

class GlossButton;
class Prompts;
struct HtapConversion;

/// What an exit code of Lexigon means to the user.
QString GetResultText(int exitCode);

/// Converts an HTAP file on this computer into a TAP, WAV or VCD file with Lexigon, and lists what that printed.
class ConversionDialog : public Dialog
{
    Q_OBJECT

public:
    /// The translator lies beside the console unless another path is given.
    ConversionDialog(Prompts& prompts, QWidget* parent, const QString& translator = {});

private:
    QWidget* CreateSettings();
    QLayout* CreateSpeedScale(QWidget* frame);
    void ApplyOutputType();
    void AllowSpeedByHand(bool allowed);
    HtapConversion Choices() const;
    void Convert();
    void RunTranslator(const QString& inputPath);

    Prompts& m_Prompts;
    QString m_Translator;
    QComboBox* m_Type = nullptr;
    QComboBox* m_SampleRate = nullptr;
    QComboBox* m_Amplitude = nullptr;
    QSlider* m_Speed = nullptr;
    QCheckBox* m_AutoTune = nullptr;
    QListWidget* m_Output = nullptr;
    GlossButton* m_Start = nullptr;
    GlossButton* m_Close = nullptr;
};

} // namespace mirabo
