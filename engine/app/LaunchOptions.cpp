/*
 * Keeps one process-wide copy of the launch options, holding the defaults until SetCurrent
 * replaces them.
 */
#include "engine/app/LaunchOptions.h"

namespace engine {
namespace {

LaunchOptions& Stored() {
    static LaunchOptions options;
    return options;
}

}  // namespace

const LaunchOptions& LaunchOptions::Current() {
    return Stored();
}

void LaunchOptions::SetCurrent(const LaunchOptions& options) {
    Stored() = options;
}

}  // namespace engine
