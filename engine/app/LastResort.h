// The executable's last line of defence: whatever a run throws that nothing below caught ends
// as one logged error line and exit code 1, never as std::terminate and an abort.
#pragma once

#include <functional>

namespace engine {

// `run`'s exit code, or Application::kExitFailure (logged) when it throws.
int RunToExitCode(const std::function<int()>& run);

}  // namespace engine
