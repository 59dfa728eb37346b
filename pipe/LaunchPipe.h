#pragma once

namespace mirabo {

/// The pipe on which the console takes launch requests. A request is Hopper's command line in UTF-16LE, with neither
/// length nor terminator.
constexpr char LaunchPipeName[] = "MIRABO#Command";

/// The console answers with this many bytes, which mean nothing.
constexpr int LaunchAnswerSize = 2;

} // namespace mirabo
