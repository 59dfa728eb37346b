#pragma once

#include "console/foundation/windows/Dialog.h"
#include "console/link/TapeIndex.h"
#include "console/windows/Services.h"

class QGroupBox;
class QLineEdit;

namespace mirabo {

class RowGrid;

/// Lists the programs of the mounted tape, and moves the tape to one of them or to a counter position.
class TapeIndexWindow : public Dialog
{
    Q_OBJECT

public:
    TapeIndexWindow(const TapeIndex& index, const Services& services, QWidget* parent);

private:
    QGroupBox* CreateProgramList(const TapeIndex& index);
    QGroupBox* CreateCounterInput();
    void GoToProgram();
    void GoToCounter();
    void Move(Command command, int position);

    const Services& m_Services;
    RowGrid* m_Programs = nullptr;
    QLineEdit* m_Counter = nullptr;
};

} // namespace mirabo
