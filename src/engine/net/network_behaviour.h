#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace kelto {

class NetworkIdentity;
class NetworkReader;
class NetworkWriter;

/// A behaviour of a networked object: remote calls from the server to its copies on the clients, and variables whose
/// changes the server sends them. A subclass registers its calls once, by a 32-bit id, and handles each with a
/// function that reads its arguments and drops a call whose arguments do not read whole.
class NetworkBehaviour : public Component {
public:
    using RpcHandler = void (*)(NetworkBehaviour& target, NetworkReader& arguments);

    static void RegisterRpc(uint32_t id, std::string name, RpcHandler handler);
    /// The call's name for messages, or none when the id is unknown.
    static const std::string* RpcName(uint32_t id);
    static RpcHandler FindRpc(uint32_t id);
    /// Registers a behaviour's class with the networking's script check, and the channel of its state.
    static void RegisterScript(std::string className, int channel);
    static int ScriptChannel(const std::string& className);

    NetworkIdentity* Identity() const;
    /// Its place among the object's networked behaviours: the same on every copy made from one template.
    int IndexOnObject() const;

    /// The channel its state goes on, and how often at most.
    virtual int GetNetworkChannel() const { return 0; }
    virtual float GetNetworkSendInterval() const { return 0.1f; }
    /// Writes the state: all of it for a spawn (`initial`), else the dirty bits and the variables they mark.
    virtual void OnSerialize(NetworkWriter&, bool /*initial*/) const {}
    /// Reads what `OnSerialize` wrote; false when it does not read whole.
    virtual bool OnDeserialize(NetworkReader&, bool /*initial*/) { return true; }

    uint32_t DirtyBits() const { return _dirtyBits; }
    void SetDirtyBit(uint32_t bits) { _dirtyBits |= bits; }
    void ClearDirtyBits() { _dirtyBits = 0; }
    double lastStateSent = -1e9;  // real time, for the send interval

protected:
    /// Sends one of this class's registered calls to every client (server only; elsewhere an error is logged).
    void SendRpc(uint32_t id, const NetworkWriter& arguments, int channel = 0);

private:
    uint32_t _dirtyBits = 0;
};

}  // namespace kelto
