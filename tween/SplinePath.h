// A smooth curve through points (uniform Catmull-Rom), walked at an even pace: At(f) is the
// point at fraction f of the curve's length. Rebuilding reuses the buffers.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace tween {

class SplinePath {
  public:
    // The curve from `start` through `points` (taken last to first when reversed); `start` is
    // left out when it is already on the first point.
    void Build(const engine::Vector3& start, const std::vector<engine::Vector3>& points, bool reversed);
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    engine::Vector3 At(float fraction) const;
    engine::Vector3 End() const {
        return controls_.size() >= 2 ? controls_[controls_.size() - 2] : engine::Vector3(0);
    }

  private:
    // Point at parameter t in [0, 1] of segment `segment` (between points segment and segment + 1).
    engine::Vector3 SegmentPoint(std::size_t segment, float t) const;

    // The points with one extra control point at each end.
    std::vector<engine::Vector3> controls_;
    // Curve length up to each sample, kSamples per segment, starting with 0.
    std::vector<float> lengths_;
};

}  // namespace tween
