// The engine's own per-frame steps: messages queued by native plug-ins are delivered at the
// start of a frame, and settings changed in a frame are written at its end.
#pragma once

namespace engine {

// Safe to call more than once; the hooks are added once per process.
void InstallStandardHooks();

}  // namespace engine
