#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// The three stars at the end of a challenge's run: the day's best, with the stars this run earned flashing. Its
/// animation calls `ShowStar1` to `ShowStar3` one after the other, then `ShowAwards`, which opens the reward popup
/// when the run earned anything.
class KothStarsEnding : public Component {
public:
    static void Describe(Type<KothStarsEnding>& type);

    /// `stars`: the day's best after the run, 0 to 3; `newStars`: how many of them the run added.
    void ShowStars(int stars, int newStars);
    void ShowStar1();
    void ShowStar2();
    void ShowStar3();
    void ShowAwards();

    bool Active(int star) const { return star == 1 ? star1active : star == 2 ? star2active : star3active; }
    bool New(int star) const { return star == 1 ? star1new : star == 2 ? star2new : star3new; }

private:
    void ShowStar(SceneObject* star, bool active, bool isNew);

    Ref<SceneObject> Star1, Star2, Star3, RewardPopup;
    bool star1active = false, star2active = false, star3active = false;
    bool star1new = false, star2new = false, star3new = false;
};

}  // namespace kelto
