// Arguments of the operations that level flowcharts call by name: a compound value is pieces
// joined by "-", a number is decimal text.
#pragma once

#include <string>
#include <vector>

namespace game {

// "a-b--c" gives "a", "b", "", "c": empty pieces count.
std::vector<std::string> SplitAtDashes(const std::string& text);
// The whole text read as a decimal number; false, `out` untouched, when it is not one.
bool ParseDecimal(const std::string& text, int& out);
bool ParseDecimal(const std::string& text, float& out);

}  // namespace game
