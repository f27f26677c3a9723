/*
 * Carries the poses of an object's bodies from server to clients. OnStart collects the bodies into
 * a list whose index is the only thing that identifies a body in a message, so both sides must
 * collect the same ones in the same order. From then on OnFrame either sends the poses or moves
 * the local bodies. Received arrays pass through SyncTransformCalls and TakesPoses to
 * SetTransforms, which sets the start and the goal that LerpPosition works between.
 */
#include "services/network/sync_transform.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/net/net_message.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"

namespace kelto {

KELTO_COMPONENT(SyncTransform);

namespace {
// One count shared by all instances, raised for malformed messages and for arrays that do not fit.
int droppedCalls = 0;

bool AllFinite(std::initializer_list<const std::vector<float>*> arrays) {
    for (const auto* values : arrays)
        for (float value : *values)
            if (!std::isfinite(value)) return false;
    return true;
}
}  // namespace

// The two pose calls; the detailed one carries angular velocities too, which the poses leave out.
struct SyncTransformCalls {
    static void Provide(NetworkBehaviour& target, NetworkReader& arguments, bool detailed) {
        auto& sync = static_cast<SyncTransform&>(target);
        // These reads must keep the order in which TransmitPosition writes. Separate declarators
        // are evaluated from left to right, so the order is fixed.
        auto x = arguments.Floats(), y = arguments.Floats(), rotations = arguments.Floats(), vx = arguments.Floats(),
             vy = arguments.Floats();
        std::optional<std::vector<float>> spins = detailed ? arguments.Floats() : std::vector<float>();
        if (!x || !y || !rotations || !vx || !vy || !spins || !arguments.AtEnd()) return SyncTransform::CountDropped();
        sync.SetTransforms(*x, *y, *rotations, *vx, *vy);
    }
    static void Simple(NetworkBehaviour& target, NetworkReader& arguments) { Provide(target, arguments, false); }
    static void Detailed(NetworkBehaviour& target, NetworkReader& arguments) { Provide(target, arguments, true); }
};

namespace {
const bool registered = [] {
    NetworkBehaviour::RegisterRpc(SyncTransform::ProvidePositionId, "RpcProvidePositionToClient",
                                  &SyncTransformCalls::Simple);
    NetworkBehaviour::RegisterRpc(SyncTransform::ProvideDetailedPositionId, "RpcProvideDetailedPositionToClient",
                                  &SyncTransformCalls::Detailed);
    NetworkBehaviour::RegisterScript("SyncTransform", 2);
    return true;
}();
}  // namespace

void SyncTransform::Describe(Type<SyncTransform>& type) {
    type.Field("playerNumber", &SyncTransform::playerNumber)
        .Field("originalRotation", &SyncTransform::originalRotation)
        .Field("transmitInterval", &SyncTransform::transmitInterval)
        .Field("useAdvancedSynchronization", &SyncTransform::useAdvancedSynchronization)
        .Field("syncAngularVelocities", &SyncTransform::syncAngularVelocities);
}

// Brings the difference into -180..180 before scaling it. From 350 to 10 the raw difference is
// -340, which becomes 20, so t = 0.5 gives 360 and t = 1 gives 370. The result is not wrapped back
// into one turn.
float LerpAngleUnclamped(float from, float to, float t) {
    float arc = std::fmod(to - from, 360.f);
    if (arc > 180) arc -= 360;
    if (arc < -180) arc += 360;
    return from + arc * t;
}

int SyncTransform::DroppedCalls() {
    return droppedCalls;
}

void SyncTransform::CountDropped() {
    ++droppedCalls;
}

bool SyncTransform::TakesPoses(std::initializer_list<const std::vector<float>*> arrays) const {
    // A host, or an object with nothing collected yet, ignores the call without counting it as
    // dropped.
    if (isServer || Network::ServerActive() || children.empty()) return false;
    // Sizes are compared first, because SetTransforms indexes all five arrays by body without
    // further checks.
    for (const auto* values : arrays)
        if (values->size() != children.size()) return CountDropped(), false;
    if (!AllFinite(arrays)) return CountDropped(), false;
    return true;
}

void SyncTransform::SetNetworkoriginalRotation(float degrees) {
    originalRotation = degrees;
    // Without the bit a later update would leave the new rotation out, since OnSerialize writes it
    // only when marked.
    SetDirtyBit(OriginalRotationBit);
}

void SyncTransform::OnSerialize(NetworkWriter& writer, bool initial) const {
    // The first state is the bare rotation. Later updates put the mask in front, so OnDeserialize
    // must be told the same `initial` to read the bytes correctly.
    if (initial) return writer.Float(originalRotation);
    writer.PackedU32(DirtyBits());
    if (DirtyBits() & OriginalRotationBit) writer.Float(originalRotation);
}

bool SyncTransform::OnDeserialize(NetworkReader& reader, bool initial) {
    // The first state carries no mask, so one with the rotation's bit set takes its place and both
    // forms share the code below.
    std::optional<uint32_t> bits = initial ? std::optional<uint32_t>(OriginalRotationBit) : reader.PackedU32();
    if (!bits) return false;
    if (*bits & OriginalRotationBit) {
        std::optional<float> rotation = reader.Float();
        if (!rotation || !std::isfinite(*rotation)) return false;
        originalRotation = *rotation;
    }
    // Leftover bytes make the read fail, although the rotation has been stored by then.
    return reader.AtEnd();
}

void SyncTransform::OnCreate() {
    if (Network::ClientActive()) return;
    SetEnabled(false);
    if (auto* identity = Get<NetworkIdentity>()) identity->SetEnabled(false);
}

void SyncTransform::OnStart() {
    // Must be set before collecting, which freezes and turns the bodies when this is not the
    // server.
    isServer = Network::ServerActive();
    AddRigidbodiesToObserve(Owner());
    startTransforms.clear();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Rigidbody2D* body = BodyAt(i);
        TransformInfo pose;
        if (body) {
            pose.position = body->Position();
            pose.rotation = children[i]->Angle();
        }
        // A missing body still gets a default pose, so that the index stays the same in children
        // and in the pose lists.
        startTransforms.push_back(pose);
    }
    destinationTransforms = startTransforms;
    // A body that vanishes before the first send is then sent at its starting pose.
    _lastSent = startTransforms;
}

void SyncTransform::OnFrame() {
    if (isServer) {
        TransmitPosition();
    } else {
        LerpPosition();
    }
}

void SyncTransform::AddRigidbodiesToObserve(SceneObject& object) {
    AddRigidbodyToObserve(object);
}

void SyncTransform::AddRigidbodyToObserve(SceneObject& object) {
    if (auto* body = object.Get<Rigidbody2D>()) {
        // A parent is listed before its children, depth first. This order is the index used in the
        // messages.
        children.emplace_back(&object);
        if (!isServer) {
            // On a client the received poses move the body, so the physics must not move it as
            // well.
            body->SetFreezePosition(true, true);
            body->SetFreezeRotation(true);
            object.SetAngle(originalRotation);
        }
    }
    // A child with its own NetworkIdentity is left out together with everything below it. The
    // object passed in is not tested, so the owner's identity does not stop the walk.
    for (SceneObject* child : object.Children())
        if (!child->Get<NetworkIdentity>()) AddRigidbodyToObserve(*child);
}

Rigidbody2D* SyncTransform::BodyAt(std::size_t index) const {
    if (index >= children.size() || !children[index]) return nullptr;
    return children[index]->Get<Rigidbody2D>();
}

void SyncTransform::Place(std::size_t index, Vec2 position, float degrees) const {
    if (Rigidbody2D* body = BodyAt(index)) {
        body->SetPosition(position);
        body->SetRotation(degrees);
    }
}

void SyncTransform::TransmitPosition() {
    if (!Network::ServerActive()) {
        Log::Warning(fmt::format("{}: poses are sent by the server alone", Owner().Name()));
        return;
    }
    const double now = Time::RealNow();
    // The first call passes as soon as the clock is above 0. Later ones wait until the interval
    // since the last send has passed.
    if (now <= nextTransmitTime) return;
    std::vector<float> x, y, rotations, vx, vy;
    _lastSent.resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // When the body is gone its last entry is sent again. Leaving it out would shift the later
        // indices and make the clients drop the arrays as too short.
        if (Rigidbody2D* body = BodyAt(i)) {
            const Vec2 velocity = body->Velocity();
            _lastSent[i] = {body->Position(), {velocity.x, velocity.y, 0}, children[i]->Angle(), 0};
        }
        x.push_back(_lastSent[i].position.x);
        y.push_back(_lastSent[i].position.y);
        rotations.push_back(_lastSent[i].rotation);
        vx.push_back(_lastSent[i].velocity.x);
        vy.push_back(_lastSent[i].velocity.y);
    }
    NetworkWriter arguments;
    for (const auto* values : {&x, &y, &rotations, &vx, &vy}) arguments.Floats(*values);
    SendRpc(ProvidePositionId, arguments, Network::Unreliable);
    nextTransmitTime = now + transmitInterval;
}

void SyncTransform::SetTransforms(const std::vector<float>& positionsX, const std::vector<float>& positionsY,
                                  const std::vector<float>& rotations, const std::vector<float>& velocitiesX,
                                  const std::vector<float>& velocitiesY) {
    if (!TakesPoses({&positionsX, &positionsY, &rotations, &velocitiesX, &velocitiesY})) return;
    const std::size_t count = children.size();
    startTransforms.resize(count);
    destinationTransforms.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (Rigidbody2D* body = BodyAt(i)) {
            // The new move starts where the body stands now and not at the old goal, so poses that
            // come early or late cause no jump.
            startTransforms[i].position = body->Position();
            startTransforms[i].rotation = children[i]->Angle();
        }
        destinationTransforms[i].position = {positionsX[i], positionsY[i]};
        destinationTransforms[i].rotation = rotations[i];
        destinationTransforms[i].velocity = {velocitiesX[i], velocitiesY[i], 0};
    }
    // Restarts the interval, so that LerpPosition begins again at a fraction of 0.
    lastUpdateTime = Time::RealNow();
}

void SyncTransform::LerpPosition() {
    // Time since the last poses, in intervals. With 0.1 s, 0.05 s gives 0.5 and lies between start
    // and goal, while 0.15 s gives 1.5 and runs on by velocity.
    const float f = static_cast<float>((Time::RealNow() - lastUpdateTime) / transmitInterval);
    networkFrameDone = f;
    for (std::size_t i = 0; i < children.size() && i < destinationTransforms.size(); ++i) {
        Rigidbody2D* body = BodyAt(i);
        if (!body) continue;
        const TransformInfo& from = startTransforms[i];
        const TransformInfo& to = destinationTransforms[i];
        if (f > 2) {
            snap = true;
            continue;
        }
        if (snap) {
            Place(i, to.position, to.rotation);
            snap = false;
            continue;
        }
        const Vec2 position = f > 1 ? body->Position() + Vec2{to.velocity.x, to.velocity.y} * Time::UnscaledDelta()
                                    : LerpUnclamped(from.position, to.position, f);
        // The angle has no velocity to follow, so past 1 it continues along the same arc: a turn
        // of 20 degrees stands at 30 when f is 1.5.
        Place(i, position, LerpAngleUnclamped(from.rotation, to.rotation, f));
    }
}

}  // namespace kelto
