#pragma once

#include <QByteArray>
#include <QString>

// Text in memory is Unicode. These conversions belong at the boundary to a file or to the card.
namespace mirabo {

enum class CodePage { Oem = 850, Cyrillic = 1251, Ansi = 1252 };

/// One byte a character; a character that the code page lacks becomes "?".
QByteArray EncodeText(QStringView text, CodePage codePage);
QString DecodeText(QByteArrayView bytes, CodePage codePage);

QByteArray EncodeUtf16(QStringView text);
/// Little-endian, like EncodeUtf16. A byte order mark at the start and an odd byte at the end are dropped.
QString DecodeUtf16(QByteArrayView bytes);

/// A name as it travels to the card: at most 512 characters, ending before the first NUL.
QByteArray AnsiToOemString(const QString& text);
/// A name that came from the card, within the same limits.
QString OemToAnsiString(const QByteArray& bytes);
/// Whether AnsiToOemString keeps every character of the text, so that the card gets the name that the user gave.
bool FitsOemCodePage(const QString& text);

QString TrimAtNull(const QString& text);

/// "é" as one character, as the card's listings and code pages hold it, however it was typed or a file system keeps it.
QString Composed(const QString& text);

} // namespace mirabo
