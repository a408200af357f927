/*
 * Checks the QBUtility functions that need no scene: time and colour text, plane geometry, integer
 * helpers, random picks, the file test and the local time stamp. Tables of inputs and expected
 * results drive several tests, and the failing case is put into the message where the loop would
 * hide it. Geometry is compared within a tolerance, through ExpectNear where whole vectors are
 * checked. The random picks are not seeded here, so their checks do not depend on a particular
 * sequence.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <fstream>
#include <glm/gtc/constants.hpp>
#include <set>
#include <string>
#include <vector>

#include "foundation/utility/QBUtility.h"
#include "support/TestPaths.h"

namespace {

using engine::Vector2;
using Quenby::QBUtility;

// Rotations by a float approximation of pi do not land exactly on whole numbers; the cosine of
// half_pi, for example, is a tiny non-zero value.
constexpr float kTolerance = 1e-5f;

// Compares by component. A failure is reported at the lines in this helper, not at the call in the
// test.
void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

TEST(QBUtility, TimeToString) {
    struct Case {
        int time;
        bool isHour;
        const char* text;
    };
    // Without hours, whole hours are dropped: 3700 s is 61 min 40 s and reads "01:40". With hours
    // it reads "01:01:40". Hours wrap after a day: 90061 s is 25 h 1 min 1 s and reads "01:01:01".
    const Case cases[] = {
        {5, false, "00:05"},      {59, false, "00:59"},      {600, false, "10:00"}, {3700, false, "01:40"},
        {3700, true, "01:01:40"}, {90061, true, "01:01:01"}, {0, true, "00:00:00"}, {86399, true, "23:59:59"},
        {3599, false, "59:59"},   {36000, true, "10:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QBUtility::TimeToString(c.time, c.isHour), c.text)
            << c.time << (c.isHour ? " with hours" : "");
    }
    EXPECT_EQ(QBUtility::TimeToString(65), "01:05");
}

TEST(QBUtility, ColorToHexAndBack) {
    EXPECT_EQ(QBUtility::ColorToHex({1, 0, 0, 1}), "FF0000FF");
    // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128, which is 80 in hex. The
    // others give 1 (01), 51 (33) and 0 (00), in the order red, green, blue, alpha.
    EXPECT_EQ(QBUtility::ColorToHex({0.5f, 1.0f / 255.0f, 0.2f, 0}), "80013300");

    const auto red = QBUtility::HexToColor("FF000080");
    // ASSERT ends the test here, since reading an empty optional below would be undefined.
    ASSERT_TRUE(red.has_value());
    EXPECT_FLOAT_EQ(red->r, 1.0f);
    EXPECT_FLOAT_EQ(red->g, 0.0f);
    EXPECT_FLOAT_EQ(red->b, 0.0f);
    EXPECT_FLOAT_EQ(red->a, 128.0f / 255.0f);

    // Lower case is read too, and characters after the eighth are ignored.
    const auto mixed = QBUtility::HexToColor("0a1B2c3Dxyz");
    ASSERT_TRUE(mixed.has_value());
    EXPECT_EQ(QBUtility::ColorToHex(*mixed), "0A1B2C3D");

    // Covers too few characters, a letter outside the hex digits, and a space or a minus sign
    // within eight characters, which a lenient number parser could let through.
    for (const char* bad : {"", "FF0000", "FF0000F", "GG000000", "FF 000FF", "-1000000"}) {
        EXPECT_FALSE(QBUtility::HexToColor(bad).has_value()) << bad;
    }
}

TEST(QBUtility, EqualColor32ComparesEightBitChannels) {
    const engine::Color base{0.2f, 0.4f, 0.6f, 1.0f};
    // A shift of 0.001 is about a quarter of an 8-bit step. Blue goes from 153 to 152.745, which
    // equals 153 again only if the channel is rounded.
    EXPECT_TRUE(QBUtility::EqualColor32(base, {0.2f + 0.001f, 0.4f, 0.6f - 0.001f, 1.0f}));
    for (int channel = 0; channel < 4; ++channel) {
        engine::Color other = base;
        // Pointers into the copy let one loop lower each channel in turn by a full step, for
        // example red from 51 to 50.
        float* values[] = {&other.r, &other.g, &other.b, &other.a};
        *values[channel] -= 1.0f / 255.0f;
        EXPECT_FALSE(QBUtility::EqualColor32(base, other)) << "channel " << channel;
    }
}

TEST(QBUtility, RotationsAreCounterClockwise) {
    Vector2 v{1, 0};
    // The angle is in radians and the vector is changed in place, so the half turn below starts
    // from (0, 1).
    QBUtility::RotateSelf(glm::half_pi<float>(), v);
    ExpectNear(v, {0, 1});
    QBUtility::RotateSelf(glm::pi<float>(), v);
    ExpectNear(v, {0, -1});

    // The offset from the centre is turned and added back: (2, 1) - (1, 1) = (1, 0) becomes (0,
    // 1), which gives (1, 2).
    ExpectNear(QBUtility::RotatePos(glm::half_pi<float>(), {2, 1}, {1, 1}), {1, 2});
    ExpectNear(QBUtility::RotatePos(glm::pi<float>(), {3, 5}, {1, 1}), {-1, -3});
}

TEST(QBUtility, AngleIsUnsignedDegreesAroundTheCentre) {
    const Vector2 cen{1, 1};
    EXPECT_NEAR(QBUtility::Angle(cen, {3, 1}, {-2, 1}), 180.0f, 1e-3f);
    EXPECT_NEAR(QBUtility::Angle(cen, {3, 1}, {1, 4}), 90.0f, 1e-3f);
    // The same two points as above in swapped order; the result stays 90 instead of turning
    // negative.
    EXPECT_NEAR(QBUtility::Angle(cen, {1, 4}, {3, 1}), 90.0f, 1e-3f);
    EXPECT_NEAR(QBUtility::Angle(cen, {2, 2}, {5, 5}), 0.0f, 1e-2f);
    EXPECT_NEAR(QBUtility::Angle(cen, {2, 1}, {2, 2}), 45.0f, 1e-3f);
    // A point on the centre has no direction, so no angle is defined; the expected answer is
    // exactly 0.
    EXPECT_EQ(QBUtility::Angle(cen, cen, {2, 2}), 0.0f);
}

TEST(QBUtility, ProjectivePointIsTheFootOfThePerpendicular) {
    struct Case {
        // The line is given by one point on it and its slope k. In the first case it is y = x + 1,
        // and the foot from (2, 0) is (0.5, 1.5).
        Vector2 pLine;
        float k;
        Vector2 pOut;
        Vector2 foot;
    };
    const Case cases[] = {
        {{0, 1}, 1.0f, {2, 0}, {0.5f, 1.5f}},
        {{0, 3}, 0.0f, {5, -2}, {5, 3}},
        {{1, 1}, -2.0f, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        // A start value that no case expects, so a call that leaves the output untouched fails.
        Vector2 foot{99, 99};
        QBUtility::GetProjectivePoint(c.pLine, c.k, c.pOut, foot);
        ExpectNear(foot, c.foot);
        // On the line, and the offset to pOut is perpendicular to it.
        EXPECT_NEAR(foot.y - c.pLine.y, c.k * (foot.x - c.pLine.x), kTolerance);
        // Dot product of the offset with the line's direction (1, k). In the first case the offset
        // is (1.5, -1.5), so 1.5 + 1 * -1.5 = 0.
        EXPECT_NEAR((c.pOut - foot).x + c.k * (c.pOut - foot).y, 0.0f, kTolerance);
    }
}

TEST(QBUtility, TargetAngleTurnsTheUpSideTowardTheTarget) {
    const Vector2 from{1, 1};
    for (const Vector2 target :
         {Vector2{4, 1}, Vector2{-3, 1}, Vector2{1, 6}, Vector2{1, -2}, Vector2{3, 3}, Vector2{-1, -1}}) {
        SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
        // Applies the returned rotation to the up vector and compares where it points. For target
        // (4, 1) the up side must end at (1, 0, 0), a quarter turn clockwise.
        const engine::Vector3 up = QBUtility::GetTargetAngle(from, target) * engine::Vector3(0, 1, 0);
        const Vector2 direction = glm::normalize(target - from);
        EXPECT_NEAR(up.x, direction.x, 1e-4f);
        EXPECT_NEAR(up.y, direction.y, 1e-4f);
        EXPECT_NEAR(up.z, 0.0f, 1e-4f);
    }
}

TEST(QBUtility, AbsAndIsOdd) {
    EXPECT_EQ(QBUtility::Abs(-5), 5);
    EXPECT_EQ(QBUtility::Abs(7), 7);
    // The positive counterpart of INT_MIN does not fit in an int, so the value comes back
    // unchanged and still negative.
    EXPECT_EQ(QBUtility::Abs(INT_MIN), INT_MIN);
    // In C++ -3 % 2 is -1, so a test for a remainder of exactly 1 would miss negative odd numbers.
    EXPECT_TRUE(QBUtility::IsOdd(-3));
    EXPECT_TRUE(QBUtility::IsOdd(1));
    EXPECT_FALSE(QBUtility::IsOdd(0));
    EXPECT_FALSE(QBUtility::IsOdd(-4));
}

TEST(QBUtility, RandomItemFromList) {
    std::vector<int> empty;
    EXPECT_FALSE(QBUtility::GetRandomItemFromList(empty).has_value());
    EXPECT_FALSE(QBUtility::GetRandomItemFromListDelete(empty).has_value());

    const std::vector<int> three{10, 20, 30};
    std::set<int> seen;
    // With even odds, the chance that 300 picks miss one of three items is about 3 * (2/3)^300,
    // which is negligible.
    for (int i = 0; i < 300; ++i) seen.insert(*QBUtility::GetRandomItemFromList(three));
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));

    std::vector<int> pool{1, 2, 3, 4};
    std::vector<int> drawn;
    // Each pick removes its item, and the empty pool then yields an empty optional, which ends the
    // loop.
    while (auto item = QBUtility::GetRandomItemFromListDelete(pool)) {
        drawn.push_back(*item);
        // The remaining items must keep their order. Filling the gap with the last item would turn
        // 1, 2, 3, 4 into 4, 2, 3 after removing 1.
        EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
    }
    // The draw order is random, so it is sorted away; equality then shows that each item came out
    // exactly once.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4}));
}

TEST(QBUtility, FileExistsOnlyForFiles) {
    testing_support::TempDir dir;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is looked up.
    std::ofstream(dir / "a.txt") << "x";
    EXPECT_TRUE(QBUtility::isFileExists((dir / "a.txt").string()));
    EXPECT_FALSE(QBUtility::isFileExists((dir / "b.txt").string()));
    EXPECT_FALSE(QBUtility::isFileExists(dir.Path().string()));
}

TEST(QBUtility, TimeStampCountsTheLocalClock) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The expected stamp is the UTC seconds plus the local offset, which includes daylight saving;
    // in a zone eight hours ahead that adds 28800.
    const long expected = static_cast<long>(now) + local.tm_gmtoff;
    // The clock is read twice, so the second may change in between; the tolerance absorbs that.
    EXPECT_NEAR(static_cast<double>(QBUtility::GetTimeStamp()), static_cast<double>(expected), 2.0);
}

}  // namespace
