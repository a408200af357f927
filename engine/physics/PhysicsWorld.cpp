/*
 * Mirrors the live colliders into a Box2D world that serves only to find overlaps. Add and Remove
 * keep a dense list of entries matched to each collider's slot_, and SyncEntry brings body and
 * fixtures up to date with the object. Step and QueryPoint both sync first; Step then passes the
 * touching pairs to TriggerContacts, while QueryPoint collects and sorts hits. Each body holds a
 * raw pointer to its collider, so a collider must leave the world before it dies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TopmostOrder.h"

namespace engine {
namespace {

// Fixture filter bits: a pair reports only when at least one side is a trigger.
constexpr std::uint16_t kTriggerBit = 0x0002;
constexpr std::uint16_t kSolidBit = 0x0001;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetBody()->GetUserData().pointer);
}

bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Box2D asserts on infinities, which finite scene values still reach when multiplied through the
// hierarchy (a huge position under a huge scale).
bool IsFinite(const ColliderPlacement& placement) {
    const glm::mat2& m = placement.shapeMatrix;
    return IsFinite(placement.position) && std::isfinite(placement.angle) && IsFinite(m[0]) && IsFinite(m[1]);
}

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull Box2D will accept, or false for a piece too small or too thin to keep:
// b2PolygonShape::Set asserts on those.
bool AcceptableHull(const std::vector<Vector2>& piece, b2Vec2 (&hull)[b2_maxPolygonVertices], int& count) {
    b2Vec2 points[b2_maxPolygonVertices];
    int n = 0;
    // The distance at which b2PolygonShape::Set itself welds points. Merging them here first shows
    // whether enough corners remain.
    const float weld = 0.5f * b2_linearSlop;
    for (const Vector2& p : piece) {
        if (n == b2_maxPolygonVertices || !IsFinite(p)) return false;
        const b2Vec2 v(p.x, p.y);
        bool unique = true;
        for (int i = 0; i < n && unique; ++i) unique = b2DistanceSquared(v, points[i]) >= weld * weld;
        if (unique) points[n++] = v;
    }
    if (n < 3) return false;
    // Monotone chain, collinear corners dropped.
    // Insertion sort: at most eight points (and std::sort here trips g++ 12's -Warray-bounds).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && (points[j].x < points[j - 1].x ||
                                  (points[j].x == points[j - 1].x && points[j].y < points[j - 1].y));
             --j)
            std::swap(points[j], points[j - 1]);
    b2Vec2 chain[2 * b2_maxPolygonVertices];
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && Cross(chain[k - 2], chain[k - 1], points[i]) <= 0.0f) --k;
        chain[k++] = points[i];
    }
    // `lower` protects the finished lower chain: the upper chain, built from right to left, can
    // pop only its own points.
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(chain[k - 2], chain[k - 1], points[i]) <= 0.0f) --k;
        chain[k++] = points[i];
    }
    // The last point pushed repeats the first, so it is not counted, though the area loop still
    // reads it as chain[count]. For a unit square k ends at 5 and count is 4.
    count = k - 1;
    if (count < 3) return false;
    float twiceArea = 0.0f;
    for (int i = 0; i < count; ++i) {
        hull[i] = chain[i];
        twiceArea += b2Cross(chain[i], chain[i + 1]);
    }
    return twiceArea > 1e-5f;
}

}  // namespace

class PhysicsWorld::ContactFilter : public b2ContactFilter {
  public:
    // The base class checks the category and mask bits that BuildFixtures sets.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Colliders of one object are one thing and never touch each other.
        return b2ContactFilter::ShouldCollide(a, b) &&
               ColliderOf(a)->GetGameObject() != ColliderOf(b)->GetGameObject();
    }
};

class PhysicsWorld::PointQuery : public b2QueryCallback {
  public:
    PointQuery(b2Vec2 point, std::vector<Collider2D*>& out) : point_(point), out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        // A collider made of several pieces has several fixtures, and more than one may contain
        // the point. The search lists the collider once.
        if (fixture->TestPoint(point_) && std::find(out_.begin(), out_.end(), collider) == out_.end())
            out_.push_back(collider);
        // Returning true lets the query go on to the remaining fixtures.
        return true;
    }

  private:
    b2Vec2 point_;
    std::vector<Collider2D*>& out_;
};

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may still leave the world while the process exits.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), filter_(std::make_unique<ContactFilter>()) {
    world_->SetAllowSleeping(false);
    world_->SetContactFilter(filter_.get());
    // The hook captures `this`, which stays valid because Get never destroys the world.
    FrameLoop::AddHook(FramePhase::AfterFixedStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.slot_ >= 0) return;
    const ColliderPlacement placement = ColliderPlacement::Of(*collider.GetTransform());
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0.0f;
    def.allowSleep = false;
    if (IsFinite(placement)) def.position.Set(placement.position.x, placement.position.y);
    def.angle = placement.angle;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    Entry entry;
    entry.collider = &collider;
    // The body starts without fixtures. `built` is still false, so the next sync with a finite
    // placement builds them.
    entry.body = world_->CreateBody(&def);
    entry.placement = placement;
    if (!spareShapes_.empty()) {
        entry.local = std::move(spareShapes_.back());
        spareShapes_.pop_back();
    }
    collider.slot_ = static_cast<int>(entries_.size());
    // A fresh number for each stay in the world, whereas slot_ can change when another collider
    // leaves.
    collider.contactId_ = nextNumber_++;
    entries_.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.slot_ < 0) return;
    const std::size_t slot = static_cast<std::size_t>(collider.slot_);
    world_->DestroyBody(entries_[slot].body);
    spareShapes_.push_back(std::move(entries_[slot].local));
    // The last entry fills the gap, and its collider must learn the new slot. Removing slot 1 of 4
    // moves the entry from slot 3 to slot 1.
    if (slot + 1 != entries_.size()) {
        entries_[slot] = std::move(entries_.back());
        entries_[slot].collider->slot_ = static_cast<int>(slot);
    }
    entries_.pop_back();
    // Cleared before contacts_.Remove, so that an Add made during the exit calls is not turned
    // away as already live.
    collider.slot_ = -1;
    collider.contactId_ = 0;
    // Last: the exit calls may bring colliders back into the world.
    contacts_.Remove(collider);
}

void PhysicsWorld::Sync() {
    for (Entry& entry : entries_) SyncEntry(entry);
}

void PhysicsWorld::SyncEntry(Entry& entry) {
    Collider2D& collider = *entry.collider;
    const ColliderPlacement placement = ColliderPlacement::Of(*collider.GetTransform());
    if (!IsFinite(placement)) {
        // Logged once when the placement stops being finite, not again at every sync while it
        // stays so.
        if (!entry.unplaceable)
            Log::Error("Collider on \"" + collider.GetGameObject()->Name() +
                       "\": its world position, rotation or scale is not finite; it touches nothing");
        entry.unplaceable = true;
        while (b2Fixture* fixture = entry.body->GetFixtureList()) entry.body->DestroyFixture(fixture);
        // The fixtures are gone, so the shape must be built again once the placement is finite.
        entry.built = false;
        return;
    }
    entry.unplaceable = false;
    // A move or turn needs only SetTransform. Fixtures are rebuilt when the scale, mirroring or
    // skew differs beyond the tolerance, or when the collider's own fields have changed.
    bool rebuild = !entry.built || !NearlyEqual(placement.shapeMatrix, entry.placement.shapeMatrix);
    if (!entry.built || collider.ShapeChanged()) {
        // BuildShape appends, so the previous contents, including those of a spare shape taken
        // over in Add, have to go first.
        entry.local.Clear();
        collider.BuildShape(entry.local);
        collider.MarkShapeBuilt();
        rebuild = true;
    }
    if (placement.position != entry.placement.position || placement.angle != entry.placement.angle)
        entry.body->SetTransform(b2Vec2(placement.position.x, placement.position.y), placement.angle);
    entry.placement = placement;
    if (rebuild) BuildFixtures(entry);
}

void PhysicsWorld::BuildFixtures(Entry& entry) {
    // Set even if no piece turns out usable, so that an empty shape is not rebuilt at every sync.
    entry.built = true;
    while (b2Fixture* fixture = entry.body->GetFixtureList()) entry.body->DestroyFixture(fixture);
    PlaceShape(entry.local, entry.placement.shapeMatrix, placed_);

    b2FixtureDef def;
    // Sensors report overlaps but never push bodies apart.
    def.isSensor = true;
    const bool trigger = entry.collider->isTrigger;
    // Box2D needs each side's mask to accept the other's category. Two solids fail (0x0002 &
    // 0x0001 is 0), while a trigger accepts both kinds and is accepted by both. This is why a
    // change of isTrigger also counts as a shape change.
    def.filter.categoryBits = trigger ? kTriggerBit : kSolidBit;
    def.filter.maskBits = trigger ? 0xFFFF : kTriggerBit;
    for (const auto& piece : placed_.polygons) {
        b2Vec2 hull[b2_maxPolygonVertices];
        int count = 0;
        if (!AcceptableHull(piece, hull, count)) continue;
        b2PolygonShape polygon;
        polygon.Set(hull, count);
        // No skin: overlap means the outlines themselves overlap.
        polygon.m_radius = 0.0f;
        def.shape = &polygon;
        // CreateFixture clones the shape, so the local polygon may go out of scope.
        entry.body->CreateFixture(&def);
    }
    for (const auto& circle : placed_.circles) {
        // Circles no larger than the weld distance used for polygon corners are left out, as are
        // those with non-finite values.
        if (!(circle.radius > b2_linearSlop * 0.5f) || !std::isfinite(circle.radius) ||
            !IsFinite(circle.center))
            continue;
        b2CircleShape shape;
        shape.m_p.Set(circle.center.x, circle.center.y);
        shape.m_radius = circle.radius;
        def.shape = &shape;
        entry.body->CreateFixture(&def);
    }
}

void PhysicsWorld::Step() {
    Sync();
    // A step of no time: every body is placed by its transform and moves by no velocity, so Box2D
    // only has to find and update the overlaps; integrating each body as an island of its own
    // would change nothing and cost the most.
    world_->Step(0.0f, 1, 1);
    std::vector<TriggerContacts::Pair>& touching = contacts_.StartReport();
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // A contact exists as soon as the fixtures' bounding boxes overlap; IsTouching tells
        // whether the shapes do.
        if (!contact->IsTouching()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // Colliders of several pieces can touch through several contacts, so the same pair may be
        // pushed more than once.
        touching.push_back(TriggerContacts::MakePair(*a, a->contactId_, *b, b->contactId_));
    }
    // Changes are reported only after the walk, since enter and exit calls may add or remove
    // colliders and so alter the contact list.
    contacts_.FinishReport();
}

void PhysicsWorld::QueryPoint(Vector2 worldPoint, std::vector<Collider2D*>& out) {
    out.clear();
    // Objects may have moved since the last step, so the bodies are brought up to date before the
    // query.
    Sync();
    const b2Vec2 point(worldPoint.x, worldPoint.y);
    b2AABB box;
    // The small box only picks candidates; TestPoint in the callback decides.
    box.lowerBound = point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = point + b2Vec2(b2_linearSlop, b2_linearSlop);
    PointQuery query(point, out);
    world_->QueryAABB(&query, box);
    SortTopmostFirst(out);
}

}  // namespace engine
