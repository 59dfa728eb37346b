#include "console/tools/windows/ConversionDialog.h"

#include "console/foundation/Language.h"
#include "console/foundation/Prompts.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/tools/ChildRunner.h"
#include "console/tools/Conversions.h"
#include "controls/GlossButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

namespace mirabo {
namespace {

constexpr int SlowestSpeed = 80;
constexpr int FastestSpeed = 120;
constexpr int SpeedTickInterval = 5;

using Items = std::initializer_list<std::pair<const char*, int>>;

/// Every list starts on its second item.
QComboBox* AddChoice(QFormLayout& form, const QString& labelName, const QString& name, Items items)
{
    auto* list = CreateNamed<QComboBox>(name, form.parentWidget());
    for (const auto& [text, data] : items)
        list->addItem(text, data);
    list->setCurrentIndex(1);

    QLabel* label = CreateLabel(labelName, form.parentWidget());
    label->setBuddy(list);
    form.addRow(label, list);
    return list;
}

constexpr int DataOf(HtapOutput output)
{
    return static_cast<int>(output);
}

/// What follows the last line end is no line.
QStringList LinesOf(QString text)
{
    QStringList lines = text.replace("\r\n", "\n").split('\n');
    lines.removeLast();
    return lines;
}

} // namespace

QString GetResultText(int exitCode)
{
    constexpr int FirstFailure = 4;
    constexpr int LastFailure = 11;

    if (exitCode == 0)
        return GetLangString(TextId::TranslatorDone);
    if (exitCode == 1)
        return GetLangString(TextId::TranslatorBadOptions);
    if (exitCode >= FirstFailure && exitCode <= LastFailure)
        return GetLangString(TextId{static_cast<int>(TextId::TranslatorNoMemory) + exitCode - FirstFailure});
    return GetLangString(TextId::ResultUnknown, QString::number(exitCode));
}

ConversionDialog::ConversionDialog(Prompts& prompts, QWidget* parent, const QString& translator)
    : Dialog("Form5", parent)
    , m_Prompts(prompts)
    , m_Translator(translator.isEmpty() ? QCoreApplication::applicationDirPath() + "/Lexigon" : translator)
{
    constexpr QSize OutputSize(660, 200);

    QWidget* settings = CreateSettings();
    m_Output = CreateNamed<QListWidget>("List1", this);
    m_Output->setAccessibleName(GetLangString(TextId::TranslatorOutput));
    m_Output->setMinimumSize(OutputSize);
    QFont fixedPitch("Courier New");
    fixedPitch.setStyleHint(QFont::Monospace);
    m_Output->setFont(fixedPitch);
    m_Start = AddButton("GlossButton1", Exclusive([this] { Convert(); }));
    m_Close = AddCloseButton("GlossButton2");

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(settings);
    rows->addWidget(m_Output, 1);
    rows->addLayout(ButtonRow({m_Start, m_Close}));

    connect(m_Type, &QComboBox::currentIndexChanged, this, &ConversionDialog::ApplyOutputType);
    connect(m_AutoTune, &QCheckBox::toggled, this, [this](bool ticked) { AllowSpeedByHand(!ticked); });
    ApplyOutputType();
    FinishLoading();
}

QWidget* ConversionDialog::CreateSettings()
{
    using enum HtapOutput;

    auto* frame = CreateNamed<QGroupBox>("Frame4", this);
    auto* form = new QFormLayout(frame);
    // clang-format off
    m_Type = AddChoice(*form, "Label8", "Combo3", {{"TAP V0", DataOf(TapV0)}, {"TAP V1", DataOf(TapV1)},
        {"TAP V2", DataOf(TapV2)}, {"VCD", DataOf(Vcd)}, {"WAV", DataOf(Wav)}});
    m_SampleRate = AddChoice(*form, "Label1", "Combo4", {{"384000 Hz (2us)", 384000}, {"192000 Hz (5us)", 192000},
        {"96000 Hz (10us)", 96000}, {"48000 Hz (21us)", 48000}, {"44100 Hz (23us)", 44100}});
    // clang-format on
    m_Amplitude = AddChoice(*form, "Label2", "Combo1", {{"50%", 50}, {"75%", 75}, {"100%", 100}});

    QLabel* speedLabel = CreateLabel("Label3", frame);
    form->addRow(speedLabel, CreateSpeedScale(frame));
    speedLabel->setBuddy(m_Speed);

    m_AutoTune = CreateNamed<QCheckBox>("Check1", frame);
    m_AutoTune->setText("Auto-Tune");
    form->addRow(QString(), m_AutoTune);
    return frame;
}

QLayout* ConversionDialog::CreateSpeedScale(QWidget* frame)
{
    m_Speed = CreateNamed<QSlider>("Slider1", frame);
    m_Speed->setOrientation(Qt::Horizontal);
    m_Speed->setRange(SlowestSpeed, FastestSpeed);
    m_Speed->setValue(HtapConversion::NormalSpeed);
    m_Speed->setPageStep(SpeedTickInterval);
    m_Speed->setTickInterval(SpeedTickInterval);
    m_Speed->setTickPosition(QSlider::TicksBelow);
    connect(m_Speed, &QSlider::valueChanged, this,
            [this](int percent) { m_Speed->setToolTip(QString::number(percent) + '%'); });

    auto* scale = new QGridLayout;
    scale->setVerticalSpacing(0);
    scale->addWidget(CreateLabel("Label7", frame), 0, 0);
    scale->addWidget(m_Speed, 0, 1, 1, 3);
    scale->addWidget(CreateLabel("Label9", frame), 0, 4);
    scale->addWidget(CreateLabel("Label4", frame, "80%"), 1, 1, Qt::AlignLeft);
    scale->addWidget(CreateLabel("Label5", frame, "100%"), 1, 2, Qt::AlignHCenter);
    scale->addWidget(CreateLabel("Label6", frame, "120%"), 1, 3, Qt::AlignRight);
    for (int column = 1; column <= 3; ++column)
        scale->setColumnStretch(column, 1);
    return scale;
}

void ConversionDialog::ApplyOutputType()
{
    const bool isWav = Choices().Output == HtapOutput::Wav;
    m_SampleRate->setEnabled(isWav);
    m_Amplitude->setEnabled(isWav);
    m_AutoTune->setEnabled(!isWav);
    if (isWav)
        m_AutoTune->setChecked(false);
    // With Auto-Tune Lexigon finds the speed itself, and a factor on the slider would not be used.
    AllowSpeedByHand(!isWav && !m_AutoTune->isChecked());
}

void ConversionDialog::AllowSpeedByHand(bool allowed)
{
    m_Speed->setEnabled(allowed);
    if (!allowed)
        m_Speed->setValue(HtapConversion::NormalSpeed);
}

HtapConversion ConversionDialog::Choices() const
{
    return {.Output = HtapOutput{m_Type->currentData().toInt()},
            .SampleRate = m_SampleRate->currentData().toInt(),
            .AmplitudePercent = m_Amplitude->currentData().toInt(),
            .SpeedPercent = m_Speed->value(),
            .AutoTune = m_AutoTune->isChecked()};
}

void ConversionDialog::Convert()
{
    const QString path = m_Prompts.BrowseForFile(
        {GetLangString(TextId::ChooseHtapFile),
         {GetLangString(TextId::HtapFilter) + " (*.htap)", GetLangString(TextId::AllFilesFilter) + " (*.*)"},
         "txt"});
    if (path.isEmpty())
        return;

    m_Start->SetEnabled(false);
    m_Close->SetEnabled(false);
    RunTranslator(path);
    m_Start->SetEnabled(true);
    m_Close->SetEnabled(true);
    m_Start->setFocus();
}

void ConversionDialog::RunTranslator(const QString& inputPath)
{
    ChildRunner runner(m_Prompts);
    runner.setObjectName("objRunner");
    runner.SetCommandLine(QStringList{m_Translator} + TranslatorArguments(inputPath, Choices()));
    // Not the program's hourglass, which would cover the runner's own message box too.
    setCursor(Qt::WaitCursor);
    runner.ExecuteCommand();
    unsetCursor();

    m_Output->clear();
    m_Output->addItems(LinesOf(runner.Outputs()));
    m_Output->scrollToBottom();

    if (runner.LastOutcome() == ChildRunner::Outcome::NotStarted)
        m_Prompts.ShowError(TextId::TranslatorNotStarted);
    else if (runner.LastOutcome() == ChildRunner::Outcome::Crashed)
        m_Prompts.ShowError(TextId::TranslatorCrashed);
    else if (runner.ExitCode() != 0)
        m_Prompts.ShowError(GetResultText(runner.ExitCode()));
    else
        m_Prompts.ShowInformation(GetResultText(0), TextId::DoneTitle);
}

} // namespace mirabo
