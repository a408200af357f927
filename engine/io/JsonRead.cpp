/*
 * Parses JSON text, turning the library's exception into an empty result with the message in
 * `error`.
 */
#include "engine/io/JsonRead.h"

namespace engine::json_read {

std::optional<nlohmann::json> Parse(std::string_view text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine::json_read
