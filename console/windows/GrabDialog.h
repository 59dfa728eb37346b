#pragma once

#include "console/foundation/windows/Dialog.h"
#include "console/windows/Services.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace mirabo {

/// The computer and the video standard of a tape, by the card's numbers.
struct GrabChoice
{
    int Machine = 0;
    int Video = 0;
};

/// How far a grab that the card has accepted went by the end of the read that brought the card's answer.
enum class GrabProgress {
    Running,
    /// The card has written the image already, and holds it in the deck.
    Finished,
    /// The SD card has gone, or the deck has been emptied: there is no grab left to follow.
    Ended,
};

/// Starts the recording of a real tape into an HTAP image on the SD card.
class GrabDialog : public Dialog
{
    Q_OBJECT

public:
    GrabDialog(GrabChoice lastGrab, const Services& services, QWidget* parent);

    /// Waits for the card. Call it before the dialog is shown.
    void AskForSource();

signals:
    /// The card has accepted the grab.
    void Started(mirabo::GrabChoice choice, mirabo::GrabProgress progress);

private:
    QGroupBox* CreateImageSettings(GrabChoice lastGrab);
    QGroupBox* CreateSources();
    void SetSource(bool computer);
    void Start();

    const Services& m_Services;
    QComboBox* m_Machine = nullptr;
    QComboBox* m_Video = nullptr;
    QLineEdit* m_FileName = nullptr;
    QRadioButton* m_FromComputer = nullptr;
};

} // namespace mirabo
