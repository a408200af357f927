/*
 * Calls the given function and passes its result through; an exception becomes a log line, with
 * its what() text when it derives from std::exception, and the failure code.
 */
#include "engine/app/LastResort.h"

#include <exception>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace engine {

int RunToExitCode(const std::function<int()>& run) {
    try {
        return run();
    } catch (const std::exception& error) {
        Log::Error(std::string("Stopped by an error nothing handled: ") + error.what());
    } catch (...) {
        Log::Error("Stopped by an error nothing handled (not a standard exception)");
    }
    return Application::kExitFailure;
}

}  // namespace engine
