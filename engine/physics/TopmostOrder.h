// The order in which colliders under a tap are offered: the one drawn on top first.
#pragma once

#include <vector>

namespace engine {

class Collider2D;

// By the object's enabled renderer: higher sorting layer id, then higher order in layer (an
// object without one counts as layer 0, order 0); then nearest z (the camera looks towards +z);
// then the object later in the hierarchy.
void SortTopmostFirst(std::vector<Collider2D*>& colliders);

}  // namespace engine
