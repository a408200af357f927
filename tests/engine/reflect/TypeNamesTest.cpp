#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"

namespace {

// Data names component types without namespaces, so two classes with one name would replace
// each other's description: the program stops at start-up and says which name clashes.
TEST(TypeNamesDeathTest, ASecondTypeWithTheSameName_StopsTheProgramNamingIt) {
    EXPECT_EXIT(
        {
            engine::TypeRegistry::Define("TwiceNamedWidget", "Component");
            engine::TypeRegistry::Define("TwiceNamedWidget", "Component");
        },
        ::testing::ExitedWithCode(1), "TwiceNamedWidget");
}

}  // namespace
