#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// The leaderboards of the platform. A plain component on the loader's object or the game manager's; the start-up
/// runs its step only when it finds one. For now it holds only that step.
class KeltoLeaderboardManager : public Component {
public:
    static void Describe(Type<KeltoLeaderboardManager>& type);
    /// Ends after one frame.
    Routine Init();
};

}  // namespace kelto
