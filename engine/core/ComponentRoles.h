// Kinds of component that the per-frame UI walk, layout and matrix code look for on every
// object. Each such class marks itself in its constructor, so finding one is a bit test, not
// a type check (dynamic_cast compared type names and cost most of a dragging frame).
#pragma once

#include <cstdint>

namespace engine {

using ComponentRoles = std::uint8_t;
constexpr ComponentRoles kRectTransformRole = 1;
constexpr ComponentRoles kGraphicRole = 2;
constexpr ComponentRoles kCanvasRole = 4;
constexpr ComponentRoles kCanvasGroupRole = 8;
constexpr ComponentRoles kRectMaskRole = 16;

}  // namespace engine
