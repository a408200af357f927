/*
 * Pins three small building blocks: how bound callbacks compare and run, which alternative of the
 * argument variant a C++ value lands in, and when a singleton is constructed. The tests share
 * nothing but the static count in Counted, so its test must make the first call to SP() in the
 * process.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "foundation/QBObject.h"
#include "foundation/event/QBEventHandler.h"
#include "foundation/schedule/QBLoopHandler.h"
#include "foundation/schedule/QBSingleton.h"

namespace {

using Quenby::QBLoopHandler;

struct Base {
    virtual ~Base() = default;
    virtual void Step(float dlt) { total += dlt; }
    float total = 0.0f;
};

// Step scales by ten, so a total of 10 instead of 1 tells which override ran.
struct Derived : Base {
    void Step(float dlt) override { total += 10.0f * dlt; }
    void Other(float dlt) { total -= dlt; }
};

TEST(QBDelegate, EqualMeansSameOwnerAndSameMethodOrKey) {
    Derived a;
    Derived b;
    const QBLoopHandler step(&a, &Derived::Other);
    struct Case {
        const char* name;
        QBLoopHandler other;
        bool equal;
    };
    const Case cases[] = {
        {"same method, same owner", QBLoopHandler(&a, &Derived::Other), true},
        {"same method, other owner", QBLoopHandler(&b, &Derived::Other), false},
        {"other method, same owner", QBLoopHandler(static_cast<Base*>(&a), &Base::Step), false},
        {"a key, same owner", QBLoopHandler(&a, "Other", [](float) {}), false},
        {"empty", QBLoopHandler(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(step == c.other, c.equal) << c.name;
    }
    // Keyed handlers compare by owner and key alone: a lambda and a null callable under "k" are
    // equal, while "k" and "j" differ.
    EXPECT_EQ(QBLoopHandler(&a, "k", [](float) {}), QBLoopHandler(&a, "k", nullptr));
    EXPECT_FALSE(QBLoopHandler(&a, "k", nullptr) == QBLoopHandler(&a, "j", nullptr));
    EXPECT_EQ(QBLoopHandler(), QBLoopHandler());
}

TEST(QBDelegate, CallsTheBoundMethodVirtuallyOnItsOwner) {
    Derived a;
    // Binding through Base must still reach the override: 0 + 10 * 1 = 10.
    QBLoopHandler viaBase(static_cast<Base*>(&a), &Base::Step);
    viaBase(1.0f);
    EXPECT_FLOAT_EQ(a.total, 10.0f);
    EXPECT_EQ(viaBase.Owner(), &a);
    EXPECT_TRUE(static_cast<bool>(viaBase));

    QBLoopHandler empty;
    EXPECT_FALSE(static_cast<bool>(empty));
    // Calling an empty handler has to do nothing; a bare std::function would throw here.
    empty(1.0f);
}

TEST(QBObject, HoldsTheFiveKindsAndNone) {
    int target = 0;
    const Quenby::QBArgs args{Quenby::QBObject{}, true, 7, 0.5f, "text", &target};
    EXPECT_TRUE(std::holds_alternative<std::monostate>(args[0]));
    EXPECT_EQ(std::get<bool>(args[1]), true);
    EXPECT_EQ(std::get<int>(args[2]), 7);
    EXPECT_EQ(std::get<float>(args[3]), 0.5f);
    // A literal must not turn into the pointer or the switch.
    EXPECT_EQ(std::get<std::string>(args[4]), "text");
    EXPECT_EQ(std::get<void*>(args[5]), &target);
}

struct Counted : Quenby::QBSingleton<Counted> {
    static inline int constructed = 0;
    Counted() { ++constructed; }
};

TEST(QBSingleton, CreatedOnFirstUseOnce) {
    EXPECT_EQ(Counted::constructed, 0);
    Counted& first = Counted::SP();
    EXPECT_EQ(Counted::constructed, 1);
    EXPECT_EQ(&Counted::SP(), &first);
    EXPECT_EQ(Counted::constructed, 1);
}

}  // namespace
