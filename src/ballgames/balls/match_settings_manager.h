#pragma once
#include <vector>

#include "core/utilities/singleton_base.h"

namespace kelto {

class Template;
enum class BallType;

/// Hands out the ball template of each kind, with the seasonal specials while their season lasts.
class MatchSettingsManager : public SingletonBase<MatchSettingsManager> {
public:
    static void Describe(Type<MatchSettingsManager>& type);

    /// The seasonal ball standing in for a kind while Halloween lasts, else the first normal ball of the kind; none
    /// when there is no such ball.
    const Template* GetBallPrefabWithType(BallType ballType) const;

    /// The normal ball of every kind.
    std::vector<const Template*> Balls;
    /// The seasonal balls by position: Classic, SuddenDeath, Basketball, BasketballSuddenDeath.
    std::vector<const Template*> Specials;
};

}  // namespace kelto
