/*
 * Drives the game service button and its picture. On start the button takes its Android face, and
 * a click opens the achievements dialog unless a sign-in is running. The second component follows
 * the same sign-in flag on the game manager each frame and switches the picture and the loading
 * animation to match.
 */
#include "progression/statistics/game_services_buttons.h"

#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/dialogs/generic_dialogs.h"
#include "progression/statistics/achievements_dialog.h"
#include "progression/statistics/kelto_achievement_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(GameCenterServicesButtonScript);
KELTO_COMPONENT(AndroidAchievemntButtonScript);

// The click handler is registered under a name as an operation, so that name has to stay the same
// as the one the scene data uses.
void GameCenterServicesButtonScript::Describe(Type<GameCenterServicesButtonScript>& type) {
    type.Field("AndroidButton", &GameCenterServicesButtonScript::AndroidButton)
        .Field("IOSButton", &GameCenterServicesButtonScript::IOSButton)
        .Field("GameCenterServicesButton", &GameCenterServicesButtonScript::GameCenterServicesButton, Required)
        .Field("IOSTargetGraphic", &GameCenterServicesButtonScript::IOSTargetGraphic)
        .Field("AndroidTargetGraphic", &GameCenterServicesButtonScript::AndroidTargetGraphic)
        .Operation("OnClickGameCenterServices", &GameCenterServicesButtonScript::OnClickGameCenterServices);
}

// This system shows the face of the service the game knows; the other face stays hidden.
void GameCenterServicesButtonScript::OnStart() {
    // Both faces are hidden first, so the result does not depend on how the scene was saved; then
    // one is shown. Either object may be missing.
    if (AndroidButton) AndroidButton->SetActive(false);
    if (IOSButton) IOSButton->SetActive(false);
    if (AndroidButton) AndroidButton->SetActive(true);
    // The button's target graphic must be the image of the visible face, or its state changes
    // would be drawn on the hidden one.
    if (GameCenterServicesButton && AndroidTargetGraphic)
        GameCenterServicesButton->targetGraphic = Ref<Graphic>(AndroidTargetGraphic.Get());
}

void GameCenterServicesButtonScript::OnClickGameCenterServices() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Clicks during a sign-in are dropped, not queued, so the player has to press again once it
    // ends.
    if (game->loadingSocial) return;
    // The achievements are kept on this machine: the button shows them.
    AchievementsDialog::ShowAll();
}

void AndroidAchievemntButtonScript::Describe(Type<AndroidAchievemntButtonScript>& type) {
    type.Field("offline", &AndroidAchievemntButtonScript::offline)
        .Field("online", &AndroidAchievemntButtonScript::online)
        .Field("loading", &AndroidAchievemntButtonScript::loading)
        .Field("iOSImage", &AndroidAchievemntButtonScript::iOSImage)
        .Field("loadingAnimationObject", &AndroidAchievemntButtonScript::loadingAnimationObject)
        .Field("target", &AndroidAchievemntButtonScript::target, Required);
}

// The flag is polled each frame, so whoever starts or ends a sign-in need not notify this
// component.
void AndroidAchievemntButtonScript::OnFrame() {
    const GameManager* game = GameManager::Instance();
    // Without a game manager this counts as not signing in, and the offline picture shows.
    const bool signingIn = game && game->loadingSocial;
    // The object is switched only when its state differs, which avoids an activation call on every
    // frame.
    if (loadingAnimationObject && loadingAnimationObject->ActiveSelf() != signingIn)
        loadingAnimationObject->SetActive(signingIn);
    if (target) target->sprite = signingIn ? loading : offline;
}

}  // namespace kelto
