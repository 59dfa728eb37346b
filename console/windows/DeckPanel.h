#pragma once

#include "console/foundation/windows/Pictures.h"
#include "console/link/WindowState.h"
#include "console/windows/Services.h"

#include <QGroupBox>
#include <QHash>
#include <QMap>

class QToolButton;

namespace mirabo {

class Fader;
class TapeDisplay;

/// The deck's buttons. The first six are its transport keys, from left to right.
enum class DeckButton { RecordOrIndex, Play, Rewind, FastForward, Stop, Eject, ResetCounter, Azimuth, ResetCard };

/// The front of the tape deck: its display, buttons, fader and box type. What they do is the TapeDeck's job.
class DeckPanel : public QGroupBox
{
    Q_OBJECT

public:
    DeckPanel(const Services& services, QWidget* parent);

    TapeDisplay& Display() { return *m_Display; }

    /// The display and the fader; the keys are lit by the TapeDeck.
    void Show(WindowState state);

    /// Shows the button pressed for a moment, and reports it.
    void Press(DeckButton button);

    /// A button that is not lit can still be pressed, like a real one.
    void Light(DeckButton button, bool lit, bool tapeMounted);

    void SetFaderLevel(int level);

signals:
    void Pressed(mirabo::DeckButton button);
    void FaderMoved(int level);
    void BoxTypeChosen(mirabo::BoxType type);

private:
    QLayout* CreateButtons(DeckButton first, DeckButton last);
    QLayout* CreateSettings(BoxType boxType);
    const QIcon& Dimmed(Picture picture);

    TapeDisplay* m_Display;
    QMap<DeckButton, QToolButton*> m_Buttons;
    QHash<Picture, QIcon> m_DimmedPictures;
    Fader* m_Fader = nullptr;
    QTimer m_ReleaseTimer;
};

} // namespace mirabo
