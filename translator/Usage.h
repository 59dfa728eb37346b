#pragma once

#include <string>

namespace mirabo::translator {

constexpr const char* Version = "1.1.2.0 (32-Bits)";

std::string UsageText();

} // namespace mirabo::translator
