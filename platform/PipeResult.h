#pragma once

#include <cstdint>

namespace mirabo {

/// The outcome of an operation on a pipe. The numbers are the system error codes of named pipes, on every platform.
enum class PipeResult : std::int32_t {
    Success = 0,
    NobodyListens = 2,
    AccessDenied = 5,
    SystemFailure = 31,
    ServerUnreachable = 53,
    InvalidParameter = 87,
    BrokenPipe = 109,
    TimedOut = 121,
    InvalidName = 123,
    Busy = 231,
    NoData = 232,
    MoreData = 234,
    NoClientYet = 536,
};

} // namespace mirabo
