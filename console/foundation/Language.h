#pragma once

#include "console/foundation/TextId.h"

#include <QCoreApplication>
#include <QString>

// Every text that the user reads comes from the language library that lies beside the program.
namespace mirabo {

class Prompts;

/// What a program says when it has no library to take its texts from.
constexpr const char* LanguageDllMissingText =
    "Language DLL missing ! Application cannot be started. Reinstalling the application might fix the problem.";

/// The name of the library in the folder: "Italiano.dll" before "English.dll", empty when there is neither.
QString FindLanguageDll(const QString& folder = QCoreApplication::applicationDirPath());

/// Makes the library the source of all texts. It stays loaded until the process ends.
bool LoadLanguageDll(const QString& name, const QString& folder = QCoreApplication::applicationDirPath());

/// Where GetLangString reports an identifier that has no text; null for nowhere.
void ReportMissingTextsTo(Prompts* prompts);

/// At most 255 characters; empty when the library has no such text.
QString GetLangString(TextId id);

/// The text with the value in place of "%1".
QString GetLangString(TextId id, const QString& value);

} // namespace mirabo
