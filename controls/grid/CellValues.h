#pragma once

// Cells hold text. These read it as the numbers and dates that sorting and formatting work on.

#include <QDateTime>
#include <QString>

namespace mirabo {

/// The number at the start of the text, or 0. Blanks are skipped wherever they stand, the decimal point is the full
/// stop in every locale, and &H and &O introduce hexadecimal and octal digits.
double ReadNumberPrefix(QStringView text);

/// The text as a date, a time or both, in the user's locale or in ISO 8601; invalid when it is none of these.
/// A time alone falls on 30 December 1899.
QDateTime ReadDate(const QString& text);

} // namespace mirabo
