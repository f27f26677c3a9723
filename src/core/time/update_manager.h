#pragma once
#include "core/utilities/singleton_base.h"
#include "engine/scene/event.h"

namespace kelto {

/// Passes the frame on to things the engine does not call: plain objects, and components that want a shared
/// per-frame call. The events are static and outlive scenes, so a subscriber removes itself when disabled.
class UpdateManager : public SingletonBase<UpdateManager> {
public:
    static void Describe(Type<UpdateManager>& type);

    /// Each frame, in the order added; the delta is game seconds, 0 at time scale 0.
    static Event<> OnUpdate;
    static Event<float> OnUpdateDeltaTime;
    /// After each frame, with the same delta.
    static Event<> OnLateUpdate;
    static Event<float> OnLateUpdateDeltaTime;

private:
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace kelto
