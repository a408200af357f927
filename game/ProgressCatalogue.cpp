/*
 * Combines a shipped JSON catalogue with the progress in a saved working copy, and keeps a damaged
 * copy from being overwritten. LoadText reads the shipped text first, then the working copy if
 * there is one, and returns the merge of the two; a copy that fails is moved aside and the shipped
 * text takes its place. Loading has to come before saving, because it sets the path and decides
 * through canSave_ whether Save may write.
 */
#include "game/ProgressCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "ui/IOUtility.h"

namespace game {
namespace {

using nlohmann::json;

// Identities compare as plain values: never a whole tree, which may be nested without end.
bool IsIdentity(const json& value) {
    // Fractions, booleans, null, arrays and objects are refused, so the comparison in
    // FindByIdentity stays shallow.
    return value.is_string() || value.is_number_integer();
}

std::string EntryError(std::size_t index, const std::string& key, const json& value) {
    // The kind, never the value: dumping a deeply nested value would overflow the stack.
    return "entry " + std::to_string(index) + ": \"" + key + "\" has the wrong kind of value (" +
           value.type_name() + ")";
}

// Every entry is an object whose identity and progress, where present, have the right kind.
bool CheckEntries(const json& list, const ProgressCatalogue::Kind& kind, std::string& error) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        if (!entry.is_object()) {
            error = "entry " + std::to_string(i) + " is not an object";
            return false;
        }
        // A missing key passes here: MergeProgress skips an entry without identity and takes a
        // missing flag as not set.
        if (auto it = entry.find(kind.identityKey); it != entry.end() && !IsIdentity(*it)) {
            error = EntryError(i, kind.identityKey, *it);
            return false;
        }
        for (const std::string& key : kind.progressKeys)
            if (auto it = entry.find(key); it != entry.end() && !it->is_boolean()) {
                error = EntryError(i, key, *it);
                return false;
            }
    }
    return true;
}

// The first entry of `list` with that identity, or null.
const json* FindByIdentity(const json& list, const std::string& key, const json& identity) {
    // The first match wins when an identity occurs twice. Kinds matter: the string "3" does not
    // match the number 3.
    for (const json& entry : list)
        if (auto it = entry.find(key); it != entry.end() && *it == identity) return &entry;
    return nullptr;
}

}  // namespace

std::optional<std::string> MergeProgress(const std::string& shipped, const std::string& saved,
                                         const ProgressCatalogue::Kind& kind, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value. That is no array either,
    // so the check below catches both cases.
    json catalogue = json::parse(shipped, nullptr, false);
    if (!catalogue.is_array()) {
        error = "the shipped catalogue is not a JSON array";
        return std::nullopt;
    }
    if (!CheckEntries(catalogue, kind, error)) {
        error = "the shipped catalogue's " + error;
        return std::nullopt;
    }
    const json progress = json::parse(saved, nullptr, false);
    if (progress.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!progress.is_array()) {
        error = "not a JSON array";
        return std::nullopt;
    }
    // Without this check an empty copy would pass as a valid one that merely has no progress.
    if (progress.empty()) {
        error = "holds no entry";
        return std::nullopt;
    }
    if (!CheckEntries(progress, kind, error)) return std::nullopt;

    // Walking the shipped entries fixes their number and order. If 1, 2 and 3 ship locked and the
    // copy has 2 and 9 unlocked, the result is 1, 2, 3 with only 2 unlocked, and 9 is gone.
    for (json& entry : catalogue) {
        auto identity = entry.find(kind.identityKey);
        if (identity == entry.end()) continue;
        const json* earlier = FindByIdentity(progress, kind.identityKey, *identity);
        if (!earlier) continue;
        for (const std::string& key : kind.progressKeys) {
            auto flag = earlier->find(key);
            // Only true is carried over, so a saved false cannot clear a flag that ships as true.
            if (flag == earlier->end() || !flag->get<bool>()) continue;
            // This also adds the key when the shipped entry lacks it.
            entry[key] = true;
        }
    }
    return catalogue.dump();
}

bool ProgressCatalogue::Save(std::string_view text) {
    if (!canSave_) {
        engine::Log::Error(filePath_ + " is damaged and was kept: progress is not saved");
        return false;
    }
    return engine::Files::WriteText(filePath_, text, true);
}

std::optional<std::string> ProgressCatalogue::LoadText(const Check& check) {
    filePath_ = engine::Platform::PersistentDataPath() + kind_.fileName;
    // Each load decides afresh, since an earlier one may have turned saving off.
    canSave_ = true;
    // A missing shipped catalogue does not end the load yet, as a readable working copy can stand
    // in for it.
    const std::optional<std::string> shipped = ReadShipped(check);
    if (IOUtility::isFileExists(filePath_)) {
        std::string error;
        // The merged text is only returned; the file keeps its old content until the next Save.
        if (std::optional<std::string> text = ReadWithProgress(shipped, check, error)) return text;
        // Progress that cannot be read is kept for inspection, never overwritten.
        engine::Log::Error(filePath_ + ": " + error +
                           "; moving it aside and starting from the shipped catalogue");
        if (!engine::Files::MoveAside(filePath_)) {
            engine::Log::Error(filePath_ +
                               " could not be moved aside: progress will not be saved in this run");
            canSave_ = false;
            return shipped;
        }
    }
    // Reached when there was no working copy or the damaged one has been moved aside, so the path
    // is free for a new copy.
    if (!shipped) return std::nullopt;
    // The first start copies the shipped text unchanged.
    engine::Files::WriteText(filePath_, *shipped, true);
    return shipped;
}

std::optional<std::string> ProgressCatalogue::ReadShipped(const Check& check) {
    std::optional<std::string> text = engine::Resources::LoadText(kind_.resource);
    if (!text) {
        engine::Log::Error("catalogue " + kind_.resource + " is missing");
        return std::nullopt;
    }
    std::string error;
    if (!check(*text, error)) {
        engine::Log::Error("catalogue " + kind_.resource + ": " + error);
        return std::nullopt;
    }
    // Merging the catalogue with itself checks it the way a working copy is checked.
    if (!MergeProgress(*text, *text, kind_, error)) {
        engine::Log::Error("catalogue " + kind_.resource + ": " + error);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ProgressCatalogue::ReadWithProgress(const std::optional<std::string>& shipped,
                                                               const Check& check, std::string& error) {
    const std::optional<std::string> saved = engine::Files::ReadText(filePath_);
    if (!saved) {
        error = "cannot be read";
        return std::nullopt;
    }
    // The caller's parser sees the whole saved text first, because the merge itself checks only
    // the identity and progress keys.
    if (!check(*saved, error)) return std::nullopt;
    // Without a shipped catalogue the working copy is the only one there is.
    return MergeProgress(shipped ? *shipped : *saved, *saved, kind_, error);
}

// Load calls this when its final parse of the text from LoadText fails, after the separate texts
// had passed the check.
void ProgressCatalogue::ReportUnreadable(const std::string& error) const {
    engine::Log::Error("catalogue " + kind_.resource + " with the progress of " + filePath_ + ": " + error);
}

}  // namespace game
