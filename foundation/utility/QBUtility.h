// The framework's static toolbox: device facts, 2D geometry, colours, time texts, files, random
// values and scene objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
struct Rect;
class GameObject;
class Renderer;
class Texture;
class Transform;
}  // namespace engine

namespace Quenby {

class QBUtility {
  public:
    // The device language is simplified or plain Chinese (not traditional).
    static bool IsChinese();
    // The network is reachable through a local-area (Wi-Fi) connection.
    static bool IsWifi();

    // Drawing order of two renderers: by sorting layer id, then order in the layer, then world z;
    // negative, 0 or positive like any three-way comparison.
    static int RenederSorting(const engine::Renderer& a, const engine::Renderer& b);

    // The finger id of the first touch when it has just begun, else -1.
    static int InputDown();
    // The finger is over a user-interface element that catches touches.
    static bool IsPointerOverUIElement(int fingerId);

    // Geometry. Angles of rotations are counter-clockwise.
    static void RotateSelf(float radians, engine::Vector2& v);
    // `org` rotated around the centre `rotate`.
    static engine::Vector2 RotatePos(float radians, const engine::Vector2& org,
                                     const engine::Vector2& rotate);
    // Unsigned angle in degrees (0 to 180) between first - cen and second - cen; 0 for a zero-length side.
    static float Angle(const engine::Vector2& cen, const engine::Vector2& first,
                       const engine::Vector2& second);
    // Foot of the perpendicular from pOut onto the line through pLine with slope k.
    static void GetProjectivePoint(const engine::Vector2& pLine, float k, const engine::Vector2& pOut,
                                   engine::Vector2& pProject);
    // Rotation about z that turns an object's up side from curPos toward targetPos.
    static engine::Quaternion GetTargetAngle(const engine::Vector2& curPos, const engine::Vector2& targetPos);
    // Always false: the framework never gave it a body, and callers rely on that.
    static bool Contains(const engine::Rect& a, const engine::Rect& b);

    // Colours. Channels are compared and written as 8-bit values (rounded, clamped to 0..255).
    static bool EqualColor32(const engine::Color& colorA, const engine::Color& colorB);
    // Eight upper-case hexadecimal digits RRGGBBAA.
    static std::string ColorToHex(const engine::Color& colour);
    // From the first eight characters RRGGBBAA; empty when they are missing or not hexadecimal.
    static std::optional<engine::Color> HexToColor(std::string_view hex);

    // "mm:ss", or "hh:mm:ss" with isHour; whole hours (without isHour) and whole days are dropped.
    static std::string TimeToString(int time, bool isHour = false);
    // Seconds from 1970-01-01 00:00:00 to the local wall-clock time (not UTC), rounded.
    static int GetTimeStamp();

    static bool isFileExists(const std::string& path);
    // JPEG at quality 100, replacing the file atomically; false (logged) when the texture cannot
    // be decoded or the file cannot be written.
    static bool SaveJPG(const std::string& path, const engine::Texture& texture);

    // 4 bytes of the system's cryptographic random source as a little-endian signed integer.
    static int GetRandomSeed();

    // The first root object of the active scene with exactly this name, or null.
    static engine::GameObject* GetTopObject(std::string_view name);
    // Destroys every child of node (at the end of the frame), from the last child to the first.
    static void DestroyChildren(engine::Transform& node);
    // Local position (0, 0, 0), no local rotation, local scale (1, 1, 1).
    static void ResetLocalTransform(engine::Transform& node);

    // The pick uses the game's seeded generator, so a run repeats with its seed.
    template <class T>
    static std::optional<T> GetRandomItemFromList(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[RandomIndex(list.size())];
    }
    // As GetRandomItemFromList; the element is also removed (the others keep their order).
    template <class T>
    static std::optional<T> GetRandomItemFromListDelete(std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        const std::size_t index = RandomIndex(list.size());
        std::optional<T> item(std::move(list[index]));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    // Wraps like the platform's integers: Abs(INT_MIN) is INT_MIN.
    static int Abs(int num);
    static bool IsOdd(int num) { return (num & 1) != 0; }

  private:
    // Uniform in [0, count), from the game's seeded generator.
    static std::size_t RandomIndex(std::size_t count);
};

}  // namespace Quenby
