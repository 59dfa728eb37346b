#pragma once

#include "console/link/CardAccess.h"
#include "console/link/TapeIndex.h"
#include "console/windows/Services.h"

#include <QWidget>

class QLabel;

namespace mirabo {

class PictureBox;
class ucCountr;

/// The deck's display: the cassette, its name, the counter and what the card knows about the tape. It alone writes
/// these: the tape as the card state has it, from the connection's news, and the card's reports while the tape runs.
class TapeDisplay : public QWidget
{
    Q_OBJECT

public:
    TapeDisplay(const Services& services, QWidget* parent);

    const TapeIndex& Index() const { return m_Index; }

    void Show(WindowState state);
    void SetTapeStatus(TapeStatus status);
    /// After the card has confirmed that its counter is back at the start.
    void ResetCounter();

private:
    void LayOut();
    void FollowRecords(CardLink& link);
    void FollowEvents(CardLink& link);
    void ShowTape();
    void ShowSummary(const TapeSummary& summary);
    void ClearTape();

    const CardState& m_State;
    TapeIndex m_Index;
    PictureBox* m_Cassette;
    PictureBox* m_Status;
    ucCountr* m_Counter;
    QLabel* m_Name;
    QLabel* m_Program;
    QLabel* m_Time;
    QLabel* m_IndexSize;
    QLabel* m_Machine;
};

} // namespace mirabo
