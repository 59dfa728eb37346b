#pragma once

#include "console/link/CardAccess.h"
#include "console/link/CardLink.h"
#include "console/link/TapeIndex.h"
#include "console/link/WindowState.h"

#include <QWidget>

class QLabel;

namespace mirabo {

class PictureBox;
class ucCountr;

/// The deck's display: the cassette, its name, the counter and what the card knows about the tape.
class TapeDisplay : public QWidget
{
    Q_OBJECT

public:
    TapeDisplay(CardLink& link, QWidget* parent);

    const TapeIndex& Index() const { return m_Index; }

    void Show(WindowState state);
    void SetTapeStatus(TapeStatus status);
    void ShowCassette();
    void ShowName(const QString& name);
    void ResetCounter();

private:
    void LayOut();
    void FollowRecords(CardLink& link);
    void FollowEvents(CardLink& link);
    void ShowSummary(const TapeSummary& summary);
    void ClearTape();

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
