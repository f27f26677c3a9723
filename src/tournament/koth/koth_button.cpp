/*
 * Keeps a menu button's three stars in step with the star count of the profile's current score.
 * Each frame works out the count again and compares it with the one last handled; only a change
 * writes the three flags, hides the unearned stars and starts the animation. The show methods read
 * those flags, so an animation event for an unearned star does nothing.
 */
#include "tournament/koth/koth_button.h"

#include "core/game/daily_koth_challenge.h"
#include "core/game/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(KothButton);

void KothButton::Describe(Type<KothButton>& type) {
    type.Field("Star1", &KothButton::Star1)
        .Field("Star2", &KothButton::Star2)
        .Field("Star3", &KothButton::Star3)
        .Operation("ShowStar1", &KothButton::ShowStar1)
        .Operation("ShowStar2", &KothButton::ShowStar2)
        .Operation("ShowStar3", &KothButton::ShowStar3);
}

void KothButton::OnStart() {
    for (SceneObject* star : {Star1.Get(), Star2.Get(), Star3.Get()})
        if (star) star->SetActive(false);
}

void KothButton::OnFrame() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    const DailyKothChallenge* koth = game->KothChallenge();
    if (!koth) return;
    const int stars = koth->GetStars(game->PlayerData().currentKothScore);
    // The stored count starts at -1, so the first frame that has a challenge passes this test even
    // at zero stars.
    if (starsShown == stars) return;
    // Set before the trigger, because the show methods read them later: 2 stars give true, true,
    // false.
    star1Shown = stars > 0;
    star2Shown = stars > 1;
    star3Shown = stars > 2;
    starsShown = stars;
    // A new day's challenge has fewer stars than yesterday's: those it has not earned go at once.
    for (auto [star, shown] : {std::pair{Star1.Get(), star1Shown}, {Star2.Get(), star2Shown}, {Star3.Get(), star3Shown}})
        if (star && !shown) star->SetActive(false);
    if (auto* animator = Owner().Get<Animator>()) {
        animator->SetSpeed(0.9f);
        animator->SetTrigger("Animate");
    } else {
        ShowStar1();
        ShowStar2();
        ShowStar3();
    }
}

void KothButton::ShowStar(SceneObject* star, bool shown) {
    if (star && shown) star->SetActive(true);
}

void KothButton::ShowStar1() {
    ShowStar(Star1.Get(), star1Shown);
}

void KothButton::ShowStar2() {
    ShowStar(Star2.Get(), star2Shown);
}

void KothButton::ShowStar3() {
    ShowStar(Star3.Get(), star3Shown);
}

}  // namespace kelto
