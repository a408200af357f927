// Error lines of the configuration tables. They go to the log as ordinary information lines
// beginning "[ERROR] Failed to init TabManager:", followed by the table's name.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quenby::tab {

// Readable name of a table's manager type.
std::string TableName(const std::type_info& manager);
void LogInitError(std::string_view table, std::string_view detail);

template <class T>
std::string KeyText(const T& key) {
    std::ostringstream out;
    out << key;
    return out.str();
}

}  // namespace Quenby::tab
