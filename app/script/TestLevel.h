// The facade's developer test mode from the command line: a level scene placed in the main
// scene by hand before the scene starts, as a level designer would drop it in to try it alone.
#pragma once

#include <string_view>

namespace game {

// Instantiates "Prefabs/Levels/<name>" at the origin, named like its catalogue entry and tagged
// "Level", and switches the facade to test mode; false (logged) when the name is no plain level
// name, the scene has no facade or the level cannot be built.
bool PlaceTestLevel(std::string_view name);

}  // namespace game
