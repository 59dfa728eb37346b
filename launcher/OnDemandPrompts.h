#pragma once

#include "console/foundation/windows/ScreenPrompts.h"

namespace mirabo {

/// Message boxes for a program that has no application object: the display is open only while a box is shown.
/// Without a display that can be opened the message goes to standard error.
class OnDemandPrompts : public ScreenPrompts
{
public:
    explicit OnDemandPrompts(char* programName);

    MessageAnswer ShowMessageW(const Message& message) override;

private:
    char* m_ProgramName;
};

} // namespace mirabo
