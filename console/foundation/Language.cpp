#include "console/foundation/Language.h"

#include "console/foundation/Paths.h"
#include "console/foundation/Prompts.h"

#include <QLibrary>

namespace mirabo {
namespace {

constexpr qsizetype MaxTextLength = 255;

using TextLookup = const char* (*)(int id);
TextLookup LanguageDllHandle = nullptr;
Prompts* MissingTextPrompts = nullptr;

QString LookUp(TextId id)
{
    return LanguageDllHandle ? QString::fromUtf8(LanguageDllHandle(static_cast<int>(id))).left(MaxTextLength)
                             : QString();
}

} // namespace

QString FindLanguageDll(const QString& folder)
{
    for (const char* name : {"Italiano.dll", "English.dll"}) {
        if (FileExists(AddTrailingBackslash(folder) + name))
            return name;
    }
    return {};
}

bool LoadLanguageDll(const QString& name, const QString& folder)
{
    const QString path = AddTrailingBackslash(folder) + name;
    LanguageDllHandle =
        FileExists(path) ? reinterpret_cast<TextLookup>(QLibrary::resolve(path, "MiraboLanguageText")) : nullptr;
    return LanguageDllHandle != nullptr;
}

void ReportMissingTextsTo(Prompts* prompts)
{
    MissingTextPrompts = prompts;
}

QString GetLangString(TextId id)
{
    QString text = LookUp(id);
    if (text.isEmpty() && MissingTextPrompts) {
        // The box's own texts may be missing too, and must not raise it again.
        MissingTextPrompts->ShowMessageW({LookUp(TextId::MissingText) + QString::number(static_cast<int>(id)),
                                          LookUp(TextId::MissingTextTitle), MessageIcon::Critical});
    }
    return text;
}

QString GetLangString(TextId id, const QString& value)
{
    return GetLangString(id).replace("%1", value);
}

} // namespace mirabo
