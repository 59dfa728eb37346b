#pragma once

#include <QString>

#include <optional>

// The names that an SD card can hold, and those of them that the card stores when the console gives them. Every name
// that the console sends for the card to store passes here first, since a name that the card cannot store goes to
// another item, or changes what the command says: "|" separates the two names of a rename.
namespace mirabo {

/// The card's own limit. A name that the console adds an ending to is counted with it.
constexpr qsizetype LongestCardName = 63;

enum class CardNameFault {
    None,
    /// A name that no SD card holds, one with a character that the card's code page lacks, or one that the card's file
    /// system would keep under another name.
    Character,
    Length,
};

/// A name that the card is to store, as the check hands it back.
struct CardName
{
    /// Composed, as the card's listings spell it: what both the card and the catalog are given.
    QString Spelling;
    /// The text that tells the user, with the name in it; nothing when the card can store the name.
    std::optional<QString> Refusal;
};

/// Whether an SD card can hold the name, whichever computer wrote it there: FAT refuses control characters, line ends
/// among them, and \ / : * ? " < > |.
bool CanBeOnSdCard(const QString& name);

CardNameFault FindCardNameFault(const QString& name);

/// Composes the name once, and tells whether the card can store it in that spelling.
CardName CheckCardName(const QString& name);

} // namespace mirabo
