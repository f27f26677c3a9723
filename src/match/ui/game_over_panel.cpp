/*
 * Runs the end-of-match panel: it counts the coin label up to the balance, slides the button strip
 * in and orders the buttons. Disabling the panel parks the strip below its frame, and OnFrame
 * raises it again once something has switched it on. The back and retry taps pass through
 * AwardPending and then go to the GameUI found among the parents, which does the actual leaving or
 * retrying.
 */
#include "match/ui/game_over_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/scene/base_scene.h"
#include "match/ui/game_ui.h"
#include "save/player_data_object.h"
#include "services/recording/recording_manager.h"

namespace kelto {

KELTO_COMPONENT(GameOverPanel);

namespace {
// At this speed the way from -1 to 0 takes a quarter of a second.
constexpr float StripSlideSpeed = 4;      // strip heights a second
constexpr float CoinCountSeconds = 0.6f;  // real seconds the count takes to reach a risen balance
}  // namespace

// coinCountLabel is not bound here, because OnCreate looks it up under coinCountObj. The
// operations are the methods that can be called by name.
void GameOverPanel::Describe(Type<GameOverPanel>& type) {
    type.Field("buttonSetupObj", &GameOverPanel::buttonSetupObj)
        .Field("skipButton", &GameOverPanel::skipButton)
        .Field("retryButton", &GameOverPanel::retryButton)
        .Field("buttonBackObj", &GameOverPanel::buttonBackObj)
        .Field("watchReplayButton", &GameOverPanel::watchReplayButton)
        .Field("continueButton", &GameOverPanel::continueButton)
        .Field("ButtonLayout1", &GameOverPanel::ButtonLayout1)
        .Field("ButtonLayout2", &GameOverPanel::ButtonLayout2)
        .Field("ButtonLayout3", &GameOverPanel::ButtonLayout3)
        .Field("buttonPanelObj", &GameOverPanel::buttonPanelObj)
        .Field("shineObj", &GameOverPanel::shineObj)
        .Field("coinCountObj", &GameOverPanel::coinCountObj)
        .Field("infoText", &GameOverPanel::infoText)
        .Operation("UseButtonLayout", &GameOverPanel::UseButtonLayout)
        .Operation("OnClickBack", &GameOverPanel::OnClickBack)
        .Operation("OnClickRetry", &GameOverPanel::OnClickRetry)
        .Operation("OnClickWatchReplay", &GameOverPanel::OnClickWatchReplay);
}

void GameOverPanel::OnCreate() {
    if (coinCountObj) coinCountLabel = Ref<Text>(coinCountObj->GetInChildren<Text>(true));
    if (shineObj) shineObj->SetActive(false);
    if (buttonPanelObj) buttonPanelObj->SetActive(false);
}

// The shown count starts at the balance itself, so only coins gained while the panel is open run
// up. Without a profile the label keeps its text.
void GameOverPanel::OnEnable() {
    const GameManager* game = GameManager::Instance();
    if (coinCountLabel && game && game->HasProfile()) {
        _shownCoins = static_cast<float>(game->PlayerData().coins());
        _coinRate = 0;
        coinCountLabel->SetText(std::to_string(game->PlayerData().coins()));
    }
    if (infoText) infoText->SetText("");
}

void GameOverPanel::OnDisable() {
    if (shineObj) shineObj->SetActive(false);
    if (!buttonPanelObj) return;
    buttonPanelObj->SetActive(false);
    // Parked one strip height below its frame, to slide in from there.
    if (auto* rect = buttonPanelObj->Get<RectTransform>()) {
        // The anchors span -1 to 0 of the frame's height, one full height too low. OnFrame takes
        // the negative anchorMin.y as the sign that the strip still has to slide.
        rect->anchorMin = {0, -1};
        rect->anchorMax = {1, 0};
    }
}

void GameOverPanel::FollowCoins() {
    const GameManager* game = GameManager::Instance();
    if (!coinCountLabel || !game || !game->HasProfile()) return;
    const float coins = static_cast<float>(game->PlayerData().coins());
    if (coins == _shownCoins) return;
    // A fallen balance shows at once; only a rise is counted.
    if (coins < _shownCoins) {
        _shownCoins = coins;
    } else {
        // The rate is fixed when a rise begins, so that the count moves evenly instead of slowing
        // as the gap shrinks. From 100 to 160 coins it is 60 / 0.6 = 100 a second. A further rise
        // during the run keeps this rate and only takes longer.
        if (_coinRate <= 0) _coinRate = std::max(1.f, (coins - _shownCoins) / CoinCountSeconds);
        // The cap makes the count land exactly on the balance, which the equality tests here rely
        // on.
        _shownCoins = std::min(coins, _shownCoins + _coinRate * Time::UnscaledDelta());
    }
    if (_shownCoins == coins) _coinRate = 0;
    coinCountLabel->SetText(std::to_string(static_cast<int>(_shownCoins)));
}

void GameOverPanel::OnFrame() {
    FollowCoins();
    if (buttonBackObj)
        if (auto* animator = buttonBackObj->Get<Animator>()) animator->SetBool("Pulse", true);
    // A parked strip slides up into its frame once shown, on real time: the match behind may stand still.
    if (!buttonPanelObj || !buttonPanelObj->ActiveSelf()) return;
    auto* rect = buttonPanelObj->Get<RectTransform>();
    // From 0 upwards the strip is in place and its anchors are left alone.
    if (!rect || rect->anchorMin.y >= 0) return;
    const float y = std::min(0.f, rect->anchorMin.y + StripSlideSpeed * Time::UnscaledDelta());
    // Both anchors move together, which keeps the strip one frame high: y = -0.4 gives a span from
    // -0.4 to 0.6.
    rect->anchorMin = {0, y};
    rect->anchorMax = {1, y + 1};
}

void GameOverPanel::UseButtonLayout(int n) {
    const Ref<SceneObject>* layouts[] = {&ButtonLayout1, &ButtonLayout2, &ButtonLayout3};
    // Layouts count from 1, the array from 0. A number out of range and an unset layout both end
    // in null, and the present order then stays.
    SceneObject* layout = n >= 1 && n <= 3 ? layouts[n - 1]->Get() : nullptr;
    if (!layout) {
        if (IsDebugBuild()) Log::Info(fmt::format("No button layout for {}", n));
        return;
    }
    // A layout gives the buttons their order from left to right; the strip's row spaces those that show and keeps
    // them centred, whichever of them a match's end shows.
    const Ref<SceneObject>* buttons[] = {&buttonSetupObj, &skipButton,        &retryButton,
                                         &buttonBackObj,  &watchReplayButton, &continueButton};
    std::vector<std::pair<float, SceneObject*>> order;
    for (int i = 0; i < 6; ++i) {
        const SceneObject* place = layout->Child(i);
        const auto* marker = place ? place->Get<RectTransform>() : nullptr;
        // A button without a marker, or a marker without a button, is left out and its sibling
        // index is not set here.
        if (marker && *buttons[i]) order.emplace_back(marker->anchoredPosition.x, buttons[i]->Get());
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int index = 0;
    // With retry's marker at x = -200, back's at 0 and skip's at 200, the buttons get the indices
    // 0, 1 and 2. Equal positions keep the order of the array.
    for (const auto& [x, button] : order) button->SetSiblingIndex(index++);
}

GameUI* GameOverPanel::Overlay() const {
    return Owner().GetInParent<GameUI>();
}

// GameUI asks this too before the back key may leave a finished match. Outside the FootballKoth
// mode it is false whatever the game manager holds.
bool GameOverPanel::AwardPending() {
    GameManager* game = GameManager::Instance();
    return game && game->matchSettings.gameMode == GameMode::FootballKoth && game->KothAwardPending();
}

void GameOverPanel::OnClickBack() {
    // A challenge's rewards are shown first: their popup must be confirmed before the player leaves or retries.
    if (AwardPending()) return;
    if (GameUI* overlay = Overlay()) overlay->OnClickBack();
}

void GameOverPanel::OnClickRetry() {
    if (AwardPending()) return;
    if (GameUI* overlay = Overlay()) overlay->OnClickRetry();
}

void GameOverPanel::OnClickWatchReplay() {
    if (IsDebugBuild()) Log::Info("watch replay clicked");
    if (RecordingManager* recording = RecordingManager::Instance()) recording->ShowRecordedVideo();
}

}  // namespace kelto
