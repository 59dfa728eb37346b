#pragma once

#include <QString>

namespace mirabo {

/// The regular expression, unanchored, for a pattern in which "*" is any run of characters, "?" one character, "#" one
/// digit, and "[a-c]" or "[!a-c]" one character of, or not of, a list. Every other character stands for itself.
/// The grid's search and the archive's entry names both read patterns so.
QString WildcardExpression(const QString& pattern);

} // namespace mirabo
