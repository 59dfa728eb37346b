#pragma once

#include <cstdint>
#include <string>

namespace mirabo::translator {

/// A result in the card's numbering. Only those that the translator itself gives are named.
enum class Result : std::uint8_t {
    Ok = 0,
    InvalidFormat = 3,
    UnsupportedType = 4,
    TooShort = 5,
    AllocationFailed = 10,
    NotImplemented = 38,
};

std::string GetErrorText(Result result);

} // namespace mirabo::translator
