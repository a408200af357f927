/*
 * Chooses between the player's saved text and the shipped one, and keeps a damaged saved file from
 * being overwritten. Load has to run before Save, since it sets the path and decides canSave_.
 */
#include "hints/WorkingCopy.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"

namespace game {

bool WorkingCopy::Load(const std::string& resource, const std::string& fileName, const Parse& parse) {
    path_ = engine::Platform::PersistentDataPath() + fileName;
    canSave_ = true;
    // Read even when a saved copy exists, so a missing resource is logged in that case too.
    const std::optional<std::string> shipped = engine::Resources::LoadText(resource);
    if (!shipped) engine::Log::Error("catalogue " + resource + " is missing");

    if (engine::Files::Exists(path_)) {
        const std::optional<std::string> saved = engine::Files::ReadText(path_);
        // This text is logged when reading fails, since parse does not run then.
        std::string error = "cannot be read";
        if (saved && parse(*saved, error)) return true;
        // Progress that cannot be read is kept for inspection, never overwritten.
        engine::Log::Error(path_ + ": " + error +
                           "; moving it aside and starting from the shipped catalogue");
        if (!engine::Files::MoveAside(path_)) {
            engine::Log::Error(path_ + " could not be moved aside: progress will not be saved in this run");
            canSave_ = false;
        }
    }
    if (!shipped) return false;
    std::string error;
    if (!parse(*shipped, error)) {
        engine::Log::Error("catalogue " + resource + ": " + error);
        return false;
    }
    // The first start copies the shipped text unchanged.
    if (canSave_) engine::Files::WriteText(path_, *shipped, true);
    // Success means that the shipped text was parsed; the result of the write above does not
    // count.
    return true;
}

bool WorkingCopy::Save(std::string_view text) {
    if (!canSave_) {
        engine::Log::Error(path_ + " is damaged and was kept: progress is not saved");
        return false;
    }
    return engine::Files::WriteText(path_, text, true);
}

}  // namespace game
