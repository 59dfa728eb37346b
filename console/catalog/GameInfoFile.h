#pragma once

#include <QString>

// The ".nfo" file of an item: free text in the ANSI code page, in which lines of the form "key: value" are fields,
// whatever the case of their keys. The console keeps the fields that stand nowhere else in a block of its own, titled
// "MIRABO PARAMS:".
namespace mirabo {

/// What a window shows for an empty field.
constexpr const char* BlankField = "---";
/// What the file holds for a field that nobody filled in.
constexpr const char* UnknownField = "(Unknown)";

struct GameInfoRecord
{
    QString Name;
    QString Published;
    QString Developer;
    QString Coding;
    QString Language;
    QString Genre;
    QString Players;
    QString Control;
    QString Comment;
    QString GameLength;
    QString PalNtsc;

    bool operator==(const GameInfoRecord&) const = default;
};

/// Sets the fields that the file holds; the first line with a value wins. False when it has no line with a key and a
/// value, or cannot be read, in which case failure receives the reason.
bool ReadGameInfo(const QString& path, GameInfoRecord& info, QString* failure = nullptr);

/// Merges the fields into the file and keeps all its other text. Blank fields of info become "(Unknown)".
/// On false the file is as it was, and failure receives the reason.
bool WriteGameInfo(const QString& folder, const QString& fileName, GameInfoRecord& info, QString* failure = nullptr);

} // namespace mirabo
