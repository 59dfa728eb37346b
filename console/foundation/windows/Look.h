#pragma once

class QStyle;

namespace mirabo {

/// Fusion, with the console's own pictures in message boxes. ApplyLook gives it to the whole program.
QStyle* NewConsoleStyle();

/// Sets the program's style and its light palette. Several labels have fixed colours that assume dark text.
void ApplyLook();

/// Makes Qt's own texts, such as Yes, No and the file chooser's, speak the loaded library's language.
void TranslateToolkit();

} // namespace mirabo
