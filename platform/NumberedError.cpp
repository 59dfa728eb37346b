#include "platform/NumberedError.h"

namespace mirabo {

NumberedError::NumberedError(std::uint32_t number, QString source, const QString& description)
    : std::runtime_error(description.toStdString())
    , m_Number(number)
    , m_Source(std::move(source))
{}

} // namespace mirabo
