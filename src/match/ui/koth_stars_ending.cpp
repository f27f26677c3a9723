/*
 * Plays the star ending in two stages: ShowStars works out the flags and starts the animation,
 * whose events then reveal the stars one at a time. The flags are the only link between the
 * stages, so they must be set before the animation plays. The reward popup comes last and depends
 * on the game manager's state at that moment.
 */
#include "match/ui/koth_stars_ending.h"

#include "core/game/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "ui/effects/white_flashes.h"

namespace kelto {

KELTO_COMPONENT(KothStarsEnding);

void KothStarsEnding::Describe(Type<KothStarsEnding>& type) {
    type.Field("Star1", &KothStarsEnding::Star1)
        .Field("Star2", &KothStarsEnding::Star2)
        .Field("Star3", &KothStarsEnding::Star3)
        .Field("RewardPopup", &KothStarsEnding::RewardPopup)
        .Operation("ShowStar1", &KothStarsEnding::ShowStar1)
        .Operation("ShowStar2", &KothStarsEnding::ShowStar2)
        .Operation("ShowStar3", &KothStarsEnding::ShowStar3)
        .Operation("ShowAwards", &KothStarsEnding::ShowAwards);
}

// New stars are counted from the top: with 3 stars and 2 new ones, the second and third are
// marked; with 2 and 2, the first and second. A single new star is the highest one reached.
void KothStarsEnding::ShowStars(int stars, int newStars) {
    star1active = stars > 0;
    star2active = stars > 1;
    star3active = stars > 2;
    star1new = star2new = star3new = false;
    if (newStars == 3) {
        star1new = star2new = star3new = true;
    } else if (newStars == 2) {
        (stars >= 3 ? star3new : star1new) = true;
        star2new = true;
    } else if (stars >= 3) {
        star3new = true;
    } else if (stars == 2) {
        star2new = true;
    } else {
        star1new = true;
    }
    // The stars come in again with each ending: hidden now, shown by the animation's events.
    for (SceneObject* star : {Star1.Get(), Star2.Get(), Star3.Get()})
        if (star) star->SetActive(false);
    if (RewardPopup) RewardPopup->SetActive(false);
    // The object is switched on before its animation is asked to play.
    Owner().SetActive(true);
    if (auto* animator = Owner().Get<Animator>()) animator->Play("Stars");
}

// The events come for all three stars, so those not reached are turned away here. A new star
// flashes through its direct children that carry the effect.
void KothStarsEnding::ShowStar(SceneObject* star, bool active, bool isNew) {
    if (!star || !active) return;
    star->SetActive(true);
    if (!isNew) return;
    for (SceneObject* child : star->Children())
        if (auto* flash = child->Get<FlashWhite>()) flash->Flash();
}

void KothStarsEnding::ShowStar1() {
    ShowStar(Star1.Get(), star1active, star1new);
}

void KothStarsEnding::ShowStar2() {
    ShowStar(Star2.Get(), star2active, star2new);
}

void KothStarsEnding::ShowStar3() {
    ShowStar(Star3.Get(), star3active, star3new);
}

void KothStarsEnding::ShowAwards() {
    GameManager* game = GameManager::Instance();
    if (RewardPopup && game && game->KothAwardPending()) RewardPopup->SetActive(true);
}

}  // namespace kelto
