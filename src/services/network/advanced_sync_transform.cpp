/*
 * Plays received poses back slightly late, so that there is usually a later snapshot to move
 * towards. SetTransforms stamps arriving poses with the local clock and queues them without
 * touching a body. LerpPosition then shifts the queue through the previous, current and next
 * snapshots and places the bodies between the last two. The collecting of bodies, the sending and
 * the checking of arrays stay with the base class.
 */
#include "services/network/advanced_sync_transform.h"

#include "engine/net/network.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"

namespace kelto {

KELTO_COMPONENT(AdvancedSyncTransform);

namespace {
constexpr float SendInterval = 0.05f;  // 20 snapshots a second
constexpr double LongestRunOn = 0.1;   // seconds a client runs on by velocity before it stops
}  // namespace

void AdvancedSyncTransform::Describe(Type<AdvancedSyncTransform>&) {}

void AdvancedSyncTransform::OnCreate() {
    interpolationStep = 0.1f;
    transmitInterval = SendInterval;
    syncAngularVelocities = false;
    SyncTransform::OnCreate();
}

void AdvancedSyncTransform::OnStart() {
    SyncTransform::OnStart();
    // The base call above has just filled startTransforms, so it must come first. With three equal
    // snapshots the bodies hold their starting poses until real ones arrive.
    for (Snapshot* snapshot : {&previousSnapshot, &currentSnapshot, &nextSnapshot})
        *snapshot = {startTransforms, Time::RealNow()};
}

void AdvancedSyncTransform::SetTransforms(const std::vector<float>& positionsX, const std::vector<float>& positionsY,
                                          const std::vector<float>& rotations, const std::vector<float>& velocitiesX,
                                          const std::vector<float>& velocitiesY) {
    if (!TakesPoses({&positionsX, &positionsY, &rotations, &velocitiesX, &velocitiesY})) return;
    const std::size_t count = children.size();
    Snapshot arrived{std::vector<TransformInfo>(count), Time::RealNow()};
    for (std::size_t i = 0; i < count; ++i)
        arrived.transforms[i] = {{positionsX[i], positionsY[i]}, {velocitiesX[i], velocitiesY[i], 0}, rotations[i], 0};
    snapshots.push_back(std::move(arrived));
    while (snapshots.size() > MaxWaiting) snapshots.pop_front();
}

Vec3 AdvancedSyncTransform::GetVelocity() const {
    // The first entry belongs to the first body collected. Its velocity is zero until a received
    // snapshot has moved up to be the next one.
    return nextSnapshot.transforms.empty() ? Vec3{} : nextSnapshot.transforms.front().velocity;
}

void AdvancedSyncTransform::LerpPosition() {
    const double t = Time::RealNow() - interpolationStep;
    bool freeze = false;
    // Moves up until the next snapshot is no longer older than the shown moment. At 10.00 with a
    // step of 0.1 that moment is 9.90: if next is 9.88 and 9.93 waits, they become current and
    // next, and g is 0.02 / 0.05 = 0.4.
    while (nextSnapshot.time < t) {
        if (snapshots.empty()) {
            if (t - nextSnapshot.time > LongestRunOn) {
                freeze = true;
            } else {
                extrapolate = true;
            }
            break;
        }
        extrapolate = false;
        previousSnapshot = std::move(currentSnapshot);
        currentSnapshot = std::move(nextSnapshot);
        nextSnapshot = std::move(snapshots.front());
        snapshots.pop_front();
    }
    // After too long a silence the bodies stay where the run-on left them.
    if (freeze) return;
    // Two snapshots of one moment: the newer stands.
    const double span = nextSnapshot.time - currentSnapshot.time;
    const float g = span > 0 ? Clamp01(static_cast<float>((t - currentSnapshot.time) / span)) : 1.f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Rigidbody2D* body = BodyAt(i);
        if (!body || i >= currentSnapshot.transforms.size() || i >= nextSnapshot.transforms.size()) continue;
        const TransformInfo& from = currentSnapshot.transforms[i];
        const TransformInfo& to = nextSnapshot.transforms[i];
        // The run-on adds to the body's present position frame by frame. The angle does not run
        // on, because g is held at 1 by then.
        const Vec2 position = extrapolate
                                  ? body->Position() + Vec2{to.velocity.x, to.velocity.y} * Time::UnscaledDelta()
                                  : Lerp(from.position, to.position, g);
        Place(i, position, LerpAngleUnclamped(from.rotation, to.rotation, g));
    }
}

}  // namespace kelto
