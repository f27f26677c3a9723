#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
struct DailyKothChallenge;

/// The challenge's button in the classic main menu, with up to three stars for the day's best. When the best earns
/// another star count the button plays its animation, whose events show the stars one by one.
class KothButton : public Component {
public:
    static void Describe(Type<KothButton>& type);

    void ShowStar1();
    void ShowStar2();
    void ShowStar3();
    int StarsShown() const { return starsShown; }

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowStar(SceneObject* star, bool shown);

    Ref<SceneObject> Star1, Star2, Star3;
    bool star1Shown = false, star2Shown = false, star3Shown = false;
    int starsShown = -1;
};

}  // namespace kelto
