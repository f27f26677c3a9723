#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// The leaderboards of the platform's game service. A plain component on the loader's object or the game manager's;
/// the start-up runs its step only when it finds one. No service is signed in to: scores go to the log only.
class KeltoLeaderboardManager : public Component {
public:
    static void Describe(Type<KeltoLeaderboardManager>& type);
    /// Asks for the sign-in the player chose; ends after one frame.
    Routine Init();
    void AuthenticateToGameCenter();

    /// Logged, never posted.
    void ReportScore(long long score, const std::string& leaderboardId);
    /// The service's best: none (-1) without a service.
    int GetHighScore() const { return -1; }
    /// Fetches the current challenge's board; there is none to fetch without a service.
    void Load() {}
};

}  // namespace kelto
