#pragma once

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace mirabo::translator {

enum class ExitCode {
    Success = 0,
    BadCommandLine = 1,
    NoMemory = 4,
    CannotOpenInput = 5,
    BadCorrectionFactor = 6,
    BadHeader = 7,
    NotHtap = 8,
    CannotOpenOutput = 9,
    CannotWriteOutput = 10,
    BadAmplitude = 11,
};

/// Ends the run. The message goes to the error stream as it stands, so it brings its own line end.
class Failure : public std::runtime_error
{
public:
    Failure(ExitCode code, const std::string& message)
        : std::runtime_error(message)
        , m_Code(code)
    {}

    ExitCode Code() const { return m_Code; }

private:
    ExitCode m_Code;
};

class OutOfMemory : public Failure
{
public:
    explicit OutOfMemory(const char* message)
        : Failure(ExitCode::NoMemory, message)
    {}
};

/// std::make_unique with a message that says which allocation failed.
template <typename T, typename... Arguments>
std::unique_ptr<T> Allocate(const char* failureMessage, Arguments&&... arguments)
{
    try {
        return std::make_unique<T>(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory(failureMessage);
    }
}

} // namespace mirabo::translator
