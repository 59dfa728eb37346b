#pragma once

#include "console/foundation/windows/Dialog.h"

class QProgressBar;

namespace mirabo {

/// A line of text over a progress bar. Only whoever showed it can take it away, with hide().
class ProgressWindow : public Dialog
{
    Q_OBJECT

public:
    /// The name chooses the text; this one is the console update's.
    explicit ProgressWindow(QWidget* parent, const QString& name = "Form4");

    void SetPercent(int percent);

    /// For work whose length nobody knows. A bar that moved without counting would keep the processor busy.
    void HideBar();

    void reject() override {}

private:
    QProgressBar* m_Bar;
};

} // namespace mirabo
