/*
 * Answers whether a path exists by asking the engine's file layer.
 */
#include "ui/IOUtility.h"

#include "engine/io/Files.h"

namespace game {

bool IOUtility::isFileExists(const std::string& path) {
    return engine::Files::Exists(path);
}

}  // namespace game
