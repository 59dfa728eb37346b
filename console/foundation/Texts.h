#pragma once

#include <QStringList>

#include <optional>

// Numbers, times, versions and names as the console shows or sends them.
namespace mirabo {

/// Upper-case digits, filled with zeros to the width; all "F" when the value does not fit.
QString FormatHexPadded(quint32 value, int width);

/// "1023 B", "1.00 KB", "612.40 MB", with the user's decimal separator.
QString FormatFileSize(qint64 bytes);

/// "01m23s.456"
QString FormatTapeTime(double milliseconds);

/// For the command line of an outside program: "." as the decimal separator in every locale.
QString FormatNumberInvariant(double number);

/// Whether the running version is lower than the offered one. Versions with different numbers of fields never are.
bool IsVersionLower(const QString& offered, const QString& running);

/// Splits at every blank outside double quotes, so two blanks in a row give an empty argument. Nothing when a quote is
/// left open: a quote cannot be quoted, so such a line may have been meant in several ways.
std::optional<QStringList> SplitCommandLine(const QString& line, bool keepQuotes = false);

/// A tape image that the card plays as it is: .dmp, .tap or .htap.
bool IsRawTapeFile(const QString& name);

/// A raw tape file, or a program file that can be turned into one.
bool IsTapeFile(const QString& name);

/// Braced and in upper case.
QString NewGuidString();

enum class LocaleInfo {
    DecimalSeparator = 14,
    ThousandsSeparator = 15,
    MonetaryDecimalSeparator = 22,
    MonetaryThousandsSeparator = 23,
    DateSeparator = 29,
    TimeSeparator = 30,
};

QString GetLocaleString(LocaleInfo type);

} // namespace mirabo
