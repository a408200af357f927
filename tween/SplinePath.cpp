/*
 * Builds a curve through a list of points and finds positions on it by distance travelled. Build
 * lays out the control points, then walks each segment in short chords and stores the running
 * length. At searches those lengths for the wanted distance and hands the matching segment and
 * parameter to SegmentPoint. controls_ and lengths_ must come from the same Build call, since At
 * derives the segment from a position in lengths_.
 */
#include "tween/SplinePath.h"

#include <algorithm>

namespace tween {
namespace {
constexpr int kSamples = 16;
}

void SplinePath::Build(const engine::Vector3& start, const std::vector<engine::Vector3>& points,
                       bool reversed) {
    controls_.clear();
    lengths_.clear();
    controls_.push_back(start);  // placeholder for the leading control point
    auto add = [this](const engine::Vector3& p) { controls_.push_back(p); };
    const engine::Vector3 first = points.empty() ? start : (reversed ? points.back() : points.front());
    if (glm::length(first - start) > 1e-4f) add(start);
    if (reversed)
        std::for_each(points.rbegin(), points.rend(), add);
    else
        std::for_each(points.begin(), points.end(), add);
    // With no points there is just the start, entered twice here; that ends as three controls and
    // no segment, and At then returns the start for any fraction.
    if (controls_.size() == 1) add(start);
    // Mirrored end controls keep the curve's ends heading along their first and last legs.
    const std::size_t n = controls_.size();
    // For points 0 and 10 the mirrored ends are -10 and 20, which makes the segment a straight,
    // even run.
    controls_[0] = n > 2 ? controls_[1] * 2.0f - controls_[2] : controls_[1];
    const engine::Vector3 last = controls_[n - 1];
    controls_.push_back(n > 2 ? last * 2.0f - controls_[n - 2] : last);

    const std::size_t segments = controls_.size() - 3;
    lengths_.push_back(0.0f);
    engine::Vector3 previous = controls_[1];
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= kSamples; ++i) {
            const engine::Vector3 p = SegmentPoint(s, static_cast<float>(i) / kSamples);
            lengths_.push_back(lengths_.back() + glm::length(p - previous));
            previous = p;
        }
    }
}

engine::Vector3 SplinePath::SegmentPoint(std::size_t segment, float t) const {
    const engine::Vector3& p0 = controls_[segment];
    const engine::Vector3& p1 = controls_[segment + 1];
    const engine::Vector3& p2 = controls_[segment + 2];
    const engine::Vector3& p3 = controls_[segment + 3];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

engine::Vector3 SplinePath::At(float fraction) const {
    if (controls_.size() < 4) return controls_.empty() ? engine::Vector3(0) : controls_.back();
    const std::size_t segments = controls_.size() - 3;
    const float total = Length();
    // Fractions outside 0 to 1, as back and elastic eases give, are held at the curve's ends.
    if (fraction <= 0.0f || total <= 0.0f) return controls_[1];
    if (fraction >= 1.0f) return End();
    // Find the sample interval that holds the wanted length and interpolate within it.
    const float wanted = fraction * total;
    // Searching from the second entry keeps sample at 1 or more, so lengths_[sample - 1] exists.
    const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
    if (it == lengths_.end()) return End();
    const std::size_t sample = static_cast<std::size_t>(it - lengths_.begin());
    const float before = lengths_[sample - 1];
    const float span = lengths_[sample] - before;
    const float within = span > 0.0f ? (wanted - before) / span : 0.0f;
    // With 16 samples per segment, sample 20 and within 0.5 give segment 19 / 16 = 1 and t = (3 +
    // 0.5) / 16, about 0.22.
    const std::size_t segment = std::min((sample - 1) / kSamples, segments - 1);
    const float t = (static_cast<float>((sample - 1) % kSamples) + within) / kSamples;
    return SegmentPoint(segment, t);
}

}  // namespace tween
