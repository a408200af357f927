// Running tweens must not allocate per frame. This binary counts heap allocations while a flag
// is set.
#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenFixture.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Not inlined: g++ would otherwise pair a caller's new with this free and warn of a mismatch.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace tween_test {
namespace {

class Allocations : public TweenTest {};

TEST_F(Allocations, SteppingRunningTweensAllocatesNothing) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 200; ++i) {
        const std::string number = std::to_string(i);
        engine::GameObject* go = Make("T" + number);
        objects.push_back(go);
        tween::MoveTo(
            go, {.position = {5, 5, 0},
                 .time = 10.0f,
                 .delay = i % 3 * 0.05f,
                 .onComplete = {go, "Nothing", std::string("a parameter longer than any small buffer")}});
        tween::ScaleTo(go, {.scale = {2, 2, 2}, .time = 0.2f, .loopType = tween::Loop::PingPong});
        tween::RotateBy(go, {.amount = {0, 0, 1}, .time = 1.0f, .loopType = tween::Loop::Restart});
    }
    Frames(5);
    allocations = 0;
    counting = true;
    Frames(60);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(tween::Count(objects.front()), 3);
}

}  // namespace
}  // namespace tween_test
