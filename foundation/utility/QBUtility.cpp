/*
 * Answers small questions for game code about the device, touches, colours, geometry, time, files
 * and the active scene. It keeps no data between calls: results come from the arguments or from
 * what the engine and the system report at that moment. Comparing and writing colours both go
 * through ToByte, so two colours that compare equal also write the same text. RotatePos builds on
 * RotateSelf and GetTargetAngle on Angle, so a change to either helper reaches its caller too.
 * RandomIndex serves the header's list templates, which turn an empty list away before calling it.
 */
#include "foundation/utility/QBUtility.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <glm/geometric.hpp>
#include <limits>
#include <random>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace Quenby {

namespace {

// The clamp comes before the cast because converting a float outside the byte's range is
// undefined. A channel of 0.5 gives 127.5 and rounds to 128, and 1.2 gives 306 and is held at 255.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(channel * 255.0f), 0.0f, 255.0f));
}

// Two digits at least: a leading "0" below 10.
void AppendTwoDigits(std::string& out, int value) {
    if (value < 10) out += '0';
    out += std::to_string(value);
}

// An empty result marks a bad character, since 0 is itself a valid digit.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

template <class T>
int ThreeWay(const T& a, const T& b) {
    // Subtracting the two comparisons gives -1, 0 or 1 for integers and floats alike, without the
    // overflow that a - b could have.
    return (a > b) - (a < b);
}

}  // namespace

bool QBUtility::IsChinese() {
    const std::string language = engine::Platform::SystemLanguage();
    return language == "ChineseSimplified" || language == "Chinese";
}

bool QBUtility::IsWifi() {
    return engine::Platform::InternetReachability() ==
           engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

int QBUtility::RenederSorting(const engine::Renderer& a, const engine::Renderer& b) {
    // A later key is looked at only when the earlier ones tie, so z never outweighs a layer or an
    // order.
    if (const int layer = ThreeWay(a.sortingLayerID, b.sortingLayerID); layer != 0) return layer;
    if (const int order = ThreeWay(a.sortingOrder, b.sortingOrder); order != 0) return order;
    return ThreeWay(a.GetTransform()->Position().z, b.GetTransform()->Position().z);
}

int QBUtility::InputDown() {
    // The count is checked first so that touch 0 is asked for only when it exists. A second finger
    // landing while touch 0 is held still gives -1.
    if (engine::Input::TouchCount() < 1) return -1;
    const engine::Touch first = engine::Input::GetTouch(0);
    return first.phase == engine::TouchPhase::Began ? first.fingerId : -1;
}

bool QBUtility::IsPointerOverUIElement(int fingerId) {
    return engine::EventSystem::IsPointerOverUI(fingerId);
}

void QBUtility::RotateSelf(float radians, engine::Vector2& v) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both components are computed from the old v before the assignment, so the new x never leaks
    // into y. A quarter turn takes (1, 0) to (0, 1).
    v = {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vector2 QBUtility::RotatePos(float radians, const engine::Vector2& org,
                                     const engine::Vector2& rotate) {
    // RotateSelf turns about the origin, so the centre is subtracted first and added back
    // afterwards.
    engine::Vector2 offset = org - rotate;
    RotateSelf(radians, offset);
    return rotate + offset;
}

float QBUtility::Angle(const engine::Vector2& cen, const engine::Vector2& first,
                       const engine::Vector2& second) {
    const engine::Vector2 a = first - cen;
    const engine::Vector2 b = second - cen;
    // One root of the multiplied squares gives the product of both lengths. Sides (1, 0) and (0,
    // 2) give sqrt(1 * 4) = 2, a cosine of 0 and so 90 degrees.
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel sides, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

void QBUtility::GetProjectivePoint(const engine::Vector2& pLine, float k, const engine::Vector2& pOut,
                                   engine::Vector2& pProject) {
    // b is the line's height at x = 0. With pLine (0, 0), k = 1 and pOut (2, 0), b is 0 and the
    // foot is (1, 1). A vertical line has no finite slope and cannot be passed.
    const float b = pLine.y - k * pLine.x;
    pProject.x = ((pOut.y - b) * k + pOut.x) / (k * k + 1.0f);
    pProject.y = b + k * pProject.x;
}

engine::Quaternion QBUtility::GetTargetAngle(const engine::Vector2& curPos,
                                             const engine::Vector2& targetPos) {
    float angle = Angle({0.0f, 0.0f}, {0.0f, 1.0f}, targetPos - curPos);
    // Angle is unsigned, so the side is decided here: a target to the right needs a clockwise,
    // negative turn. From (0, 0) to (1, 0) gives -90. Equal positions give 0, hence no turn.
    if (curPos.x < targetPos.x) angle = -angle;
    return engine::EulerDegrees({0.0f, 0.0f, angle});
}

bool QBUtility::Contains(const engine::Rect&, const engine::Rect&) {
    return false;
}

bool QBUtility::EqualColor32(const engine::Color& colorA, const engine::Color& colorB) {
    return ToByte(colorA.r) == ToByte(colorB.r) && ToByte(colorA.g) == ToByte(colorB.g) &&
           ToByte(colorA.b) == ToByte(colorB.b) && ToByte(colorA.a) == ToByte(colorB.a);
}

std::string QBUtility::ColorToHex(const engine::Color& colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(8);
    for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
        const std::uint8_t value = ToByte(channel);
        hex += kDigits[value >> 4];
        hex += kDigits[value & 0xF];
    }
    return hex;
}

std::optional<engine::Color> QBUtility::HexToColor(std::string_view hex) {
    // Characters after the eighth are ignored. A leading # is not skipped and fails as a digit.
    if (hex.size() < 8) return std::nullopt;
    float channels[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> high = HexDigit(hex[2 * i]);
        const std::optional<int> low = HexDigit(hex[2 * i + 1]);
        if (!high || !low) return std::nullopt;
        // Dividing by 255 mirrors ToByte, so a byte survives the round trip: "80" is 8 * 16 + 0 =
        // 128, read as about 0.502 and written as "80" again.
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string QBUtility::TimeToString(int time, bool isHour) {
    std::string text;
    if (isHour) {
        // Subtracting 24 hours for each whole day leaves the hour of the day. For 90061 seconds
        // that is 25 - 24 = 1, and the text is "01:01:01".
        AppendTwoDigits(text, time / 3600 - time / 86400 * 24);
        text += ':';
    }
    time %= 3600;
    AppendTwoDigits(text, time / 60);
    text += ':';
    AppendTwoDigits(text, time % 60);
    return text;
}

int QBUtility::GetTimeStamp() {
    using std::chrono::system_clock;
    const system_clock::time_point now = system_clock::now();
    // Flooring to whole seconds keeps the fraction below between 0 and 1. It is added back before
    // rounding, so from half a second on the result is the next second.
    const std::time_t whole = system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(now));
    const double fraction = std::chrono::duration<double>(now - system_clock::from_time_t(whole)).count();
    std::tm local{};
    localtime_r(&whole, &local);
    // The local calendar time read as if it were UTC: seconds of the local clock since 1970.
    return static_cast<int>(std::llround(static_cast<double>(timegm(&local)) + fraction));
}

bool QBUtility::isFileExists(const std::string& path) {
    std::error_code error;
    // The overload with an error code reports failure as false instead of throwing. A directory
    // also gives false.
    return std::filesystem::is_regular_file(path, error);
}

int QBUtility::GetRandomSeed() {
    // The system's entropy source; its 32 bits read as a signed integer.
    return static_cast<std::int32_t>(std::random_device{}());
}

engine::GameObject* QBUtility::GetTopObject(std::string_view name) {
    // Only roots are compared, not their descendants. The returned pointer is borrowed from the
    // scene's list and must not be deleted by the caller.
    for (const auto& root : engine::Scene::Active().Roots()) {
        if (root->Name() == name) return root.get();
    }
    return nullptr;
}

void QBUtility::DestroyChildren(engine::Transform& node) {
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int i = node.ChildCount() - 1; i >= 0; --i)
        engine::GameObject::Destroy(node.GetChild(i)->GetGameObject());
}

void QBUtility::ResetLocalTransform(engine::Transform& node) {
    node.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The quaternion's 1 is its w part, which comes first.
    node.SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    node.SetLocalScale({1.0f, 1.0f, 1.0f});
}

int QBUtility::Abs(int num) {
    // Negating INT_MIN as a signed int would overflow, which is undefined, so the subtraction is
    // done in unsigned arithmetic.
    return num >= 0 ? num : static_cast<int>(0u - static_cast<unsigned>(num));
}

std::size_t QBUtility::RandomIndex(std::size_t count) {
    // Lists longer than an int can count are not something a game picks from.
    const int bound = static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
    // The upper bound is exclusive, so count itself is never a result. Callers must pass a count
    // of at least 1.
    return static_cast<std::size_t>(engine::Random::Range(0, bound));
}

}  // namespace Quenby
