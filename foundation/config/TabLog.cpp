/*
 * Makes a readable table name from a manager's type and writes the load error lines that carry it.
 */
#include "foundation/config/TabLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace Quenby::tab {

std::string TableName(const std::type_info& manager) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(manager.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(manager.name());
}

void LogInitError(std::string_view table, std::string_view detail) {
    engine::Log::Info("[ERROR] Failed to init TabManager:" + std::string(table) + ", " + std::string(detail));
}

}  // namespace Quenby::tab
