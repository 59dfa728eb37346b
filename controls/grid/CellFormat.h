#pragma once

#include <QString>

namespace mirabo {

/// A cell's text as its column's format shows it, in the user's locale. The format is one of
/// - a name: "General Number", "Currency", "Fixed", "Standard", "Percent", "Scientific", "Yes/No", "True/False",
///   "On/Off", "General Date", and "Long", "Medium" or "Short" with "Date" or "Time";
/// - a number pattern such as "#,##0.00", with up to three sections for positive;negative;zero;
/// - a date pattern such as "dd/mm/yyyy hh:nn:ss";
/// - a text pattern: "@" and "&" stand for characters, "<" and ">" force lower and upper case.
/// Quotes and backslashes make literals. Text that does not suit the format is shown as it is.
QString FormatCellText(const QString& text, const QString& format);

} // namespace mirabo
