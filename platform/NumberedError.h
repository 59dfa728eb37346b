#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace mirabo {

/// Error numbers that several components share. A component's own numbers are declared beside it.
namespace ErrorNumber {
constexpr std::uint32_t InvalidArgument = 5;
constexpr std::uint32_t Overflow = 6;
constexpr std::uint32_t OutOfRange = 9;
constexpr std::uint32_t BadFile = 52;
constexpr std::uint32_t PathAccess = 75;
constexpr std::uint32_t PathNotFound = 76;
constexpr std::uint32_t InvalidPropertyValue = 380;
constexpr std::uint32_t InvalidPicture = 481;
} // namespace ErrorNumber

/// The exception with which a reusable component reports a failure to its caller.
/// It must be caught before it reaches Qt's event loop.
class NumberedError : public std::runtime_error
{
public:
    NumberedError(std::uint32_t number, QString source, const QString& description);

    std::uint32_t Number() const { return m_Number; }
    const QString& Source() const { return m_Source; }
    QString Description() const { return QString::fromUtf8(what()); }

private:
    std::uint32_t m_Number;
    QString m_Source;
};

} // namespace mirabo
