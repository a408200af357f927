// Loading assets by resource path: a path without extension under the asset root.
// Each kind of asset has its own file endings, so kinds sharing a path never clash.
// Every asset is loaded once and cached for the life of the process.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Text file (.json, .txt), UTF-8 byte-order mark removed.
struct TextAsset {
    static constexpr std::string_view kEndings[] = {".json", ".txt"};
    static std::unique_ptr<TextAsset> LoadFile(const std::filesystem::path& file, std::string_view path);
    std::string text;
};

// Raw bytes (.bytes): nothing stripped, encrypted assets may start with any byte.
struct BytesAsset {
    static constexpr std::string_view kEndings[] = {".bytes"};
    static std::unique_ptr<BytesAsset> LoadFile(const std::filesystem::path& file, std::string_view path);
    std::vector<unsigned char> bytes;
};

class Resources {
  public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The file for a resource path with one of the endings, or empty. A path with "..",
    // an absolute path or one that leaves the asset root is refused with an error.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::span<const std::string_view> endings);
    static bool IsSafePath(std::string_view path);
    // The file, all links followed, lies under the asset root (all links followed too).
    static bool IsInsideRoot(const std::filesystem::path& file);

    // T provides kEndings and LoadFile(file, path). Returns null when missing (callers log).
    template <class T>
    static const T* Load(std::string_view path) {
        const Key key{std::type_index(typeid(T)), std::string(path)};
        if (auto it = cache_.find(key); it != cache_.end()) return static_cast<const T*>(it->second.get());
        auto file = Find(path, T::kEndings);
        if (!file) return nullptr;
        std::unique_ptr<T> asset = T::LoadFile(*file, path);
        if (!asset) return nullptr;
        const T* result = asset.get();
        cache_.emplace(key, Holder(asset.release(), [](const void* p) { delete static_cast<const T*>(p); }));
        return result;
    }

    static std::optional<std::string> LoadText(std::string_view path) {
        const TextAsset* asset = Load<TextAsset>(path);
        return asset ? std::optional<std::string>(asset->text) : std::nullopt;
    }

    // Calls fn(path, asset) for every cached asset of kind T whose path lies under `folder`.
    template <class T, class Fn>
    static void ForEachLoadedUnder(std::string_view folder, Fn&& fn) {
        const std::string prefix = std::string(folder) + "/";
        for (auto it = cache_.lower_bound(Key{std::type_index(typeid(T)), prefix}); it != cache_.end();
             ++it) {
            if (it->first.first != std::type_index(typeid(T)) || !it->first.second.starts_with(prefix)) break;
            fn(it->first.second, *static_cast<const T*>(it->second.get()));
        }
    }

    // Forgets every cached asset (tests that switch asset roots).
    static void ClearCache();

  private:
    using Key = std::pair<std::type_index, std::string>;
    using Holder = std::unique_ptr<const void, void (*)(const void*)>;
    static std::map<Key, Holder> cache_;
};

}  // namespace engine
