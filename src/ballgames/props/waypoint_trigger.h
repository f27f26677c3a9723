#pragma once

namespace kelto {

/// Told by a carrier each time it reaches one of its waypoints. Implemented by components, which register with the
/// carrier on their own object.
class IWaypointTrigger {
public:
    virtual ~IWaypointTrigger() = default;
    virtual void OnWaypointReached() = 0;
};

}  // namespace kelto
