#pragma once

#include "console/link/CardLink.h"
#include "console/link/WindowState.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;

namespace mirabo {

/// The bottom of the main window: the progress of what is under way, and the log of what the card has said.
class ActivityPanel : public QWidget
{
    Q_OBJECT

public:
    ActivityPanel(CardLink& link, QWidget* parent);

    /// The progress; the log keeps its lines in every state.
    void Show(WindowState state);
    void SetPercent(int percent);
    void SetActivity(const QString& text);
    void LogMessage(const QString& text);

private:
    QLabel* m_Activity;
    QProgressBar* m_Progress;
    QListWidget* m_Log;
    QTimer m_ScrollTimer;
};

} // namespace mirabo
