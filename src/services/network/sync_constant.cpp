/*
 * Repeats one object's z angle from the server to the clients. On the server OnFrame calls
 * TransmitData, which sends once the interval has passed. On a client the registered handler
 * checks the message and RpcTransmitData sets the angle at once, with no easing between two
 * messages.
 */
#include "services/network/sync_constant.h"

#include <cmath>

#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/net/net_message.h"
#include "engine/net/network.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"

namespace kelto {

KELTO_COMPONENT(SyncConstant);

namespace {
void Received(NetworkBehaviour& target, NetworkReader& arguments) {
    std::optional<float> rotation = arguments.Float();
    // A missing number, leftover bytes or a value that is not finite drops the message, and the
    // object keeps its angle.
    if (!rotation || !arguments.AtEnd() || !std::isfinite(*rotation)) return;
    static_cast<SyncConstant&>(target).RpcTransmitData(*rotation);
}

const bool registered = [] {
    NetworkBehaviour::RegisterRpc(SyncConstant::TransmitDataId, "RpcTransmitData", &Received);
    NetworkBehaviour::RegisterScript("SyncConstant", 2);
    return true;
}();
}  // namespace

void SyncConstant::Describe(Type<SyncConstant>& type) {
    type.Field("observable", &SyncConstant::observable).Field("syncInterval", &SyncConstant::syncInterval);
}

void SyncConstant::OnFrame() {
    if (Network::ServerActive()) TransmitData();
}

void SyncConstant::TransmitData() {
    if (!Network::ServerActive()) {
        Log::Warning(fmt::format("{}: the turn is sent by the server alone", Owner().Name()));
        return;
    }
    const double now = Time::RealNow();
    if (now <= nextTransmitTime || !observable) return;
    // Counted from this send and not from the time it was due, so a long frame causes no burst: a
    // send at 5.03 with an interval of 0.1 makes the next one due after 5.13.
    nextTransmitTime = now + syncInterval;
    const float angle = observable->Rotation().Euler().z;
    NetworkWriter arguments;
    arguments.Float(angle);
    // A lost message needs no repeat, as the next one carries the whole angle again.
    SendRpc(TransmitDataId, arguments, Network::Unreliable);
    if (IsDebugBuild()) Log::Info(fmt::format("Sending rotation:{} at:{}", angle, now));
}

void SyncConstant::RpcTransmitData(float rotation) {
    // The host holds the true turn already.
    if (Network::ServerActive() || !observable) return;
    observable->SetAngle(rotation);
    if (IsDebugBuild())
        Log::Info(fmt::format("receiving rotation:{} at:{}", observable->Rotation().Euler().z, Time::RealNow()));
}

}  // namespace kelto
