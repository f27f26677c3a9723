/*
 * Runs the slot machine: it takes the bet or grants a free spin, draws and books the prize, then
 * plays reels and a pop-up to reveal what has already been given. A paid spin reaches Lottery
 * after a short wait, a free one directly; Lottery passes the row from DrawAndGrant on to
 * RunSlots, which leads into the pop-up routines. ResetSpin ends the spin, frees the buttons and
 * sends the events held back until then. _spinInProgress spans LotteryReady to ResetSpin, while
 * _isSlotAnimRunning covers just the part before the pop-up.
 */
#include "economy/casino/casino_menu.h"
#include "core/game_phase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/audio/audio_manager.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "economy/casino/wheel.h"
#include "economy/coins/coin_count_updater.h"
#include "engine/app/application.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/bars/sidebar_script.h"
#include "menus/dialogs/generic_dialogs.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "progression/statistics/kelto_achievement_manager.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/counters/count_updater.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_ENUM(SlotPrize, Car, Level, UpgradePoint1, UpgradePoint2, UpgradePoint3, UpgradePoint10, Coins125, Coins250);
KELTO_COMPONENT(CasinoMenu);

namespace {

// The onboarding phase in which the first spin is taught, and the last one in which no popup may interrupt.
constexpr int SpinLessonPhase = GamePhase::CasinoSpin;
constexpr int QuietOnboardingPhase = GamePhase::ModesOnly;
constexpr int MenusOpenPhase = GamePhase::FlowDone;
constexpr float PopUpSeconds = 3.5f;  // real seconds the pop-up stays
constexpr float PopUpInSeconds = 0.25f;
constexpr float PopUpOutSeconds = 0.3f;
constexpr int SheriffId = 4;  // the character that a player's first won character always is

// Without a localization manager the key itself stands in for the text, so "x_coins" with 125
// reads "x_coins 125".
std::string LocalizedFormat(std::string_view key, const std::string& value) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    return texts ? texts->GetFormattedString(key, {value}) : std::string(key) + " " + value;
}

// The list must not be empty: the upper bound is the last index, which would be -1 for an empty
// one. Callers check this or add a fallback entry first.
template <class T>
T PickOne(const std::vector<T>& from) {
    return from[static_cast<size_t>(SlotRandomRange(0, static_cast<int>(from.size()) - 1))];
}

bool HasSprite(const std::string& name) {
    const Application* app = Application::Current();
    return app && app->Sprites().Find(name);
}

}  // namespace

void CasinoMenu::Describe(Type<CasinoMenu>& type) {
    type.Field("slots", &CasinoMenu::slots)
        .Field("startButton", &CasinoMenu::startButton)
        .Field("startButtonImage", &CasinoMenu::startButtonImage)
        .Field("normalSprite", &CasinoMenu::normalSprite)
        .Field("pressedDownSprite", &CasinoMenu::pressedDownSprite)
        .Field("disabledSprite", &CasinoMenu::disabledSprite)
        .Field("showShopButton", &CasinoMenu::showShopButton)
        .Field("coinsTotalText", &CasinoMenu::coinsTotalText)
        .Field("winPopup", &CasinoMenu::winPopup)
        .Field("winPopupText", &CasinoMenu::winPopupText)
        .Field("winPopupImage", &CasinoMenu::winPopupImage)
        .Field("ButtonDisabler", &CasinoMenu::ButtonDisabler)
        .Field("slotAnimDelay", &CasinoMenu::slotAnimDelay)
        .Field("reelSeconds", &CasinoMenu::reelSeconds)
        .Operation("OnStartButtonClick", &CasinoMenu::OnStartButtonClick)
        .Operation("FreeSpin", &CasinoMenu::FreeSpin)
        .Operation("Hurry", &CasinoMenu::Hurry)
        .Operation("SkipWinPopup", &CasinoMenu::SkipWinPopup)
        .Operation("DidEnterMenu", &CasinoMenu::DidEnterMenu);
}

void CasinoMenu::OnCreate() {
    _bet = Bet;
}

// The click handler is attached on the first enable only, after clearing what was there, so
// reopening the panel does not make one press count twice. The rest runs on each enable and brings
// the panel back to its resting state.
void CasinoMenu::OnEnable() {
    if (!_firstShown) {
        _firstShown = true;
        if (startButton) {
            startButton->onClick.Clear();
            startButton->onClickCalls.clear();
            startButton->onClick.Add(*this, [this] { OnStartButtonClick(); });
        }
    }
    if (winPopup) winPopup->SetActive(false);
    if (ButtonDisabler) ButtonDisabler->SetActive(false);
    SetStartButtonInteractable(true, false);
    UpdateInfoScreen();
    const PlayerDataObject* p = GameManager::Profile();
    if (p && p->gamePhase == SpinLessonPhase && startButtonImage)
        if (FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance()) {
            arrows->ResetHighlight();
            arrows->Highlight(&startButtonImage->Owner(), -1, 0, 35);
        }
}

// DrawAndGrant must come before ResetSpin, because ResetSpin sends the events for the prize and
// stops the routine that would otherwise have drawn it. Once _lotteryPending is false the prize is
// already booked, and only the show is cut short.
void CasinoMenu::OnDisable() {
    // Leaving in mid-spin: a bet already taken still gets its prize, and nothing stays frozen or blocked.
    if (_lotteryPending) {
        _lotteryPending = false;
        DrawAndGrant();
    }
    if (_spinInProgress) ResetSpin();
    if (winPopup) winPopup->SetActive(false);
}

// The speed is set on the reels each frame, so a call to Hurry also affects reels that are already
// rolling. An empty _startButtonLook, as in a free spin, leaves the button's picture alone.
void CasinoMenu::OnFrame() {
    // The button's own press feedback puts its resting face back on release; during a spin the panel's look wins.
    if (startButton && !startButton->interactable && startButtonImage && !_startButtonLook.empty())
        startButtonImage->sprite = _startButtonLook;
    for (auto& reel : slots)
        if (reel) reel->SetSpeedMultiplier(speedUp ? 5.f : 1.f);
}

// False without a profile as well, so OnStartButtonClick may use the game manager and player data
// once this has returned true.
bool CasinoMenu::CheckCost() const {
    const PlayerDataObject* p = GameManager::Profile();
    return p && p->coins() >= _bet;
}

void CasinoMenu::OnStartButtonClick() {
    if (showShopButton) showShopButton->interactable = false;
    // The look is chosen before the bet is paid. A player holding exactly the bet therefore sees
    // the pressed face; after the payment the balance would already be too low and the disabled
    // face would show.
    SetStartButtonInteractable(false, false);
    if (_spinInProgress) return;
    if (!CheckCost()) {
        OfferMoreCoins();
        if (showShopButton) showShopButton->interactable = true;
        SetStartButtonInteractable(true, false);
        return;
    }
    GameManager& game = *GameManager::Instance();
    PlayerDataObject& p = game.PlayerData();
    if (!ResourceManager::SpendCoins(_bet)) return;
    if (ButtonDisabler) ButtonDisabler->SetActive(true);
    AnalyticsController::Event("Slot Machine Played", {"Menu"});
    AnalyticsManager::LogEventCoinsSpent("CasinoSpin", "casino", _bet);
    LotteryReady();
    // From here until LotteryAfterBet wakes, the bet is paid but no prize is drawn. The flag lets
    // OnDisable make up for the draw if the panel closes in that gap.
    _lotteryPending = true;
    Start(LotteryAfterBet());
    if (p.gamePhase == SpinLessonPhase)
        if (FirstTimeFlowHighlighter* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
}

// Real time: after a match the game's clock may stand still.
Routine CasinoMenu::LotteryAfterBet() {
    co_await RealSeconds(0.1f);
    // Cleared before the draw, so that a later OnDisable does not grant a second prize for the
    // same bet.
    _lotteryPending = false;
    Lottery();
}

// Neither checks nor takes coins, and needs no _lotteryPending because the draw follows within the
// same call.
void CasinoMenu::FreeSpin() {
    if (_spinInProgress || !GameManager::Profile()) return;
    GameManager& game = *GameManager::Instance();
    const DateTicks now = game.GetServerTime();
    // Subtracting the remainder of the day leaves midnight: a free spin at 15:30 is stored as
    // 00:00 of that date. Server time is used, so the device clock does not decide the day.
    game.PlayerData().lastFreePrizeGiven = DateTime{now - now % TicksPerDay, DateTime::Kind::Unspecified};
    if (showShopButton) showShopButton->interactable = false;
    SetStartButtonInteractable(false, true);
    LotteryReady();
    Lottery();
}

// Opens the spin for both paths and must run before Lottery. Speed and delay are set afresh
// because Hurry may have changed them during the previous spin.
void CasinoMenu::LotteryReady() {
    DisableSideBarButtons();
    AnalyticsController::Event("Slot Machine Played", {"Menu"});
    if (IsDebugBuild()) Log::Info("Lottery started");
    _isSlotAnimRunning = true;
    _spinInProgress = true;
    speedUp = false;
    slotAnimDelay = 0.25f;
    UpdateInfoScreen();
}

// Besides rolling faster, the reels not yet started follow at shorter gaps, since RunSlots reads
// slotAnimDelay anew for each one. The pop-up's clocks run four times as fast too.
void CasinoMenu::Hurry() {
    if (!_spinInProgress) return;
    speedUp = true;
    slotAnimDelay = 0.05f;
}

// The halt has to precede DrawAndGrant, since a coin prize is credited inside it. ShowWinPopUp
// lifts the halt, and ResetSpin does so for a spin that ends early.
void CasinoMenu::Lottery() {
    // The counter must not show the prize before the reels stop; it counts on when the pop-up shows.
    CountUpdater::Halt();
    StartReels(DrawAndGrant());
}

// Books the prize at once and returns three equal entries, so the reels land on a matching row.
// Nothing shown later decides the outcome, which is why OnDisable can call this without any
// animation. The prize and item id are also kept in _lastPrize and prizeItemId for ResetSpin to
// show on reels stopped in mid-roll.
std::array<CasinoMenu::SlotEntry, 3> CasinoMenu::DrawAndGrant() {
    GameManager& game = *GameManager::Instance();
    PlayerDataObject& p = game.PlayerData();
    if (IsDebugBuild()) Log::Info("Giving prize...");
    const SlotPrize prize = GiveRandomPrize();
    _lastPrize = prize;
    wonCar = -1;
    switch (prize) {
        case SlotPrize::Car: {
            const std::set<int> locked = game.GetLockedItems(ItemType::Car, UnlockedBy::SlotMachine);
            const bool ownsFew = !p.openCarIds || p.openCarIds->Count() <= 1;
            // The fixed first character goes only to a player who has not won one before and owns
            // at most one. With two or more owned, even the first win is picked at random from the
            // locked ones.
            if (p.firstCarWon || !ownsFew) {
                prizeItemId = PickOne(std::vector<int>(locked.begin(), locked.end()));
            } else {
                prizeItemId = SheriffId;
                game.SaveGame();
            }
            p.firstCarWon = true;
            game.AddItemToPlayersCollection(ItemType::Car, prizeItemId);
            // Remembered for ResetSpin, which announces the car once the reels have shown it.
            wonCar = prizeItemId;
            if (p.statistics) {
                p.statistics->charactersUnlocked += 1;
                KeltoAchievementManager::Of(game).SetAchievementValue(AchievementType::UnlockCharacters, p.statistics->charactersUnlocked);
            }
            game.SaveGame();
            break;
        }
        case SlotPrize::Level: {
            const std::set<int> locked = game.GetLockedItems(ItemType::Level, UnlockedBy::SlotMachine);
            prizeItemId = PickOne(std::vector<int>(locked.begin(), locked.end()));
            game.AddItemToPlayersCollection(ItemType::Level, prizeItemId);
            game.SaveGame();
            break;
        }
        case SlotPrize::UpgradePoint1:
        case SlotPrize::UpgradePoint2:
        case SlotPrize::UpgradePoint3:
        case SlotPrize::UpgradePoint10: {
            // Told when the pop-up has gone, so the upgrade-point dialog does not give the reels away.
            _wonPoints = {prizeItemId, UpgradePointsOf(prize)};
            if (!p.characterUpgradePoints) p.characterUpgradePoints.emplace();
            // Points are stored under the car id minus one, so points for car 4 go to index 3. A
            // missing entry counts as zero: winning 2 points with 3 stored gives 5, and with none
            // stored gives 2.
            const int index = prizeItemId - 1;
            const int32_t* had = p.characterUpgradePoints->Find(index);
            p.characterUpgradePoints->Set(index, (had ? *had : 0) + UpgradePointsOf(prize));
            game.SaveGame();
            break;
        }
        case SlotPrize::Coins125:
        // Coins were already credited by PayCoins during the draw, so nothing is left to book
        // here.
        case SlotPrize::Coins250: break;
    }
    const SlotEntry entry{prize, prizeItemId};
    return {entry, entry, entry};
}

// Collects what the player owns and what can still be won, then leaves the choice to
// DrawSlotPrize. Coins are paid here, and for upgrade points prizeItemId becomes the car that
// receives them. For a car or a level just the kind is settled, and DrawAndGrant picks the item.
SlotPrize CasinoMenu::GiveRandomPrize() {
    GameManager& game = *GameManager::Instance();
    PlayerDataObject& p = game.PlayerData();
    SlotDrawState state;
    state.ownedCars = p.openCarIds ? static_cast<int>(p.openCarIds->Count()) : 0;
    state.ownedLevels = p.openLevelIds ? static_cast<int>(p.openLevelIds->Count()) : 0;
    state.lockedCarExists = !game.GetLockedItems(ItemType::Car, UnlockedBy::SlotMachine).empty();
    state.lockedLevelExists = !game.GetLockedItems(ItemType::Level, UnlockedBy::SlotMachine).empty();
    const int cars = game.CarView().CarCount();
    // Car ids run from 1 to the count inclusive. Only owned cars that still lack upgrade points
    // qualify, so points are not drawn for a car that has no use for them.
    for (int id = 1; id <= cars; ++id)
        if (p.openCarIds && p.openCarIds->Contains(id) && game.MissingUpgradePointsForCar(id) > 0)
            state.upgradableCars.push_back(id);
    state.firstUpgradePointWon = p.firstUpgradePointWon;
    state.firstCarWon = p.firstCarWon;

    // Reset before the draw, so the amount of an earlier coin prize does not linger when this one
    // is something else.
    _cashAmount = 0;
    const SlotDrawResult result = DrawSlotPrize(state, SlotRandomRange);
    if (result.firstUpgradePointSpent) {
        p.firstUpgradePointWon = true;
        game.SaveGame();
    }
    if (IsDebugBuild()) Log::Info("Giving " + std::string(EnumName(result.prize)));
    if (result.upgradeCarId > 0) prizeItemId = result.upgradeCarId;
    if (result.coins > 0) PayCoins(result.coins);
    return result.prize;
}

// The balance changes now, but the flying coins wait: addCoinAnimation stays above zero until
// RunSlots plays them after the reels have stopped.
void CasinoMenu::PayCoins(int amount) {
    ResourceManager::AddCoins(amount, "casino");
    _cashAmount = amount;
    addCoinAnimation = amount;
}

// Picks twelve pictures to roll past, independent of the prize drawn. A roll of 0 to 2 out of 0 to
// 9 shows coins or upgrade points, and 3 to 9 shows something still locked. When nothing is
// locked, those rolls also fall back to coins or points.
std::vector<std::string> CasinoMenu::Decorations() const {
    const GameManager& game = *GameManager::Instance();
    const PlayerDataObject& p = game.PlayerData();
    std::vector<SlotEntry> locked;
    for (int id : game.GetLockedItems(ItemType::Car, UnlockedBy::SlotMachine)) locked.push_back({SlotPrize::Car, id});
    for (int id : game.GetLockedItems(ItemType::Level, UnlockedBy::SlotMachine))
        locked.push_back({SlotPrize::Level, id});
    std::vector<int> owned = p.openCarIds ? p.openCarIds->Elements() : std::vector<int>{};
    // Keeps PickOne from being handed an empty list when the player owns no car.
    if (owned.empty()) owned.push_back(SheriffId);
    std::vector<std::string> sprites;
    for (int i = 0; i < 12; ++i) {
        const int d = SlotRandomRange(0, 9);
        const bool coins = SlotRandomRange(0, 1) == 0;
        if (d < 3) {
            sprites.push_back(coins ? GetThumbSprite(SlotPrize::Coins250, 0)
                                    : GetThumbSprite(SlotPrize::UpgradePoint2, PickOne(owned)));
        } else if (!locked.empty()) {
            const SlotEntry entry = PickOne(locked);
            sprites.push_back(GetThumbSprite(entry.prizeType, entry.id));
        } else {
            sprites.push_back(coins ? GetThumbSprite(SlotPrize::Coins250, 0)
                                    : GetThumbSprite(SlotPrize::UpgradePoint3, PickOne(owned)));
        }
    }
    return sprites;
}

void CasinoMenu::StartReels(const std::array<SlotEntry, 3>& finalRow) {
    for (auto& reel : slots)
        if (reel) reel->Decorate(Decorations());
    if (AudioManager* audio = AudioManager::Instance()) audio->FXPlayOneShot("slot_machine_running", true);
    Start(RunSlots(finalRow));
}

// The row is taken by value because the routine goes on running after StartReels has returned.
Routine CasinoMenu::RunSlots(std::array<SlotEntry, 3> finalRow) {
    // The extra 0.35 seconds per reel come on top of the staggered starts: the three roll for
    // reelSeconds, then 0.35 and 0.70 seconds longer. The loop stops at the shorter of the two
    // lists, so fewer than three reels also work.
    for (size_t i = 0; i < slots.size() && i < finalRow.size(); ++i) {
        // Each later reel rolls a little longer, so they land left to right.
        if (slots[i])
            slots[i]->Spin(reelSeconds + static_cast<float>(i) * 0.35f,
                           GetThumbSprite(finalRow[i].prizeType, finalRow[i].id));
        co_await NextFrame();
        co_await RealSeconds(slotAnimDelay);
    }
    // An empty reel slot counts as stopped; otherwise the wait would never end.
    co_await Until([this] {
        return std::none_of(slots.begin(), slots.end(),
                            [](const Ref<Wheel>& reel) { return reel && reel->IsRunning(); });
    });

    // Any of the three entries would do, as DrawAndGrant fills the row with the same one.
    const SlotEntry& won = finalRow[0];
    std::string caption;
    bool isCarOrLevel = false;
    if (CoinsOf(won.prizeType) > 0) {
        caption = LocalizedFormat("x_coins", std::to_string(_cashAmount));
    } else if (const int points = UpgradePointsOf(won.prizeType); points > 0) {
        caption = points == 1 ? LocalizationManager::Text("one_upgrade_point")
                              : LocalizedFormat("x_upgrade_points", std::to_string(points));
    } else {
        caption = LocalizationManager::Text(GetPrizeName(won.prizeType, won.id));
        isCarOrLevel = true;
        AnalyticsController::Event("Slot Machine Prize Won", {"Menu"});
    }
    // From this point SkipWinPopup accepts a tap. While the reels roll it does nothing, so the
    // result cannot be skipped before it is seen.
    _isSlotAnimRunning = false;
    if (addCoinAnimation > 0) {
        CoinCountUpdater::CoinsAddedFrom(winPopupImage ? winPopupImage->Owner().Position() : Vec3{});
        addCoinAnimation = 0;
    }
    UpdateInfoScreen();
    co_await ShowWinPopUp(caption, GetThumbSprite(won.prizeType, won.id), isCarOrLevel);
}

// Text and picture are held by value, since they must last across the frames this routine waits.
Routine CasinoMenu::ShowWinPopUp(std::string caption, std::string picture, bool isCarOrLevel) {
    if (IsDebugBuild()) Log::Info("prize name " + caption);
    if (AudioManager* audio = AudioManager::Instance()) audio->FXPlayOneShot("slot_machine_victory", true);
    if (winPopupImage) winPopupImage->sprite = picture;
    if (winPopupText) {
        winPopupText->SetText(caption + "!");
        if (const LocalizationManager* texts = LocalizationManager::Instance())
            winPopupText->SetFont(texts->GetCurrentFontFamily());
    }
    CountUpdater::Continue();
    if (!winPopup) {
        // With no pop-up to show, the spin still has to be closed, or the buttons would stay
        // locked.
        CloseWinPopup();
        co_return;
    }
    winPopup->SetActive(true);
    // Characters and arenas arrive with a burst; the pop-up's first child named "Burst" shows it.
    if (SceneObject* burst = winPopup->Find("Burst")) burst->SetActive(isCarOrLevel);
    winPopup->SetLocalScale({0, 0, 1});
    for (float clock = 0; clock < PopUpInSeconds;) {
        clock += Time::UnscaledDelta() * (speedUp ? 4.f : 1.f);
        // A small overshoot, then settle.
        const float t = std::min(clock / PopUpInSeconds, 1.f);
        // The scale grows to 1.1 over the first 70 percent and then sinks to 1: at t 0.35 it is
        // 0.55, at 0.7 it is 1.1, at 0.85 it is 1.05.
        const float scale = t < 0.7f ? t / 0.7f * 1.1f : 1.1f - (t - 0.7f) / 0.3f * 0.1f;
        winPopup->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    winPopup->SetLocalScale({1, 1, 1});
    for (float clock = 0; clock < PopUpSeconds;) {
        // Unscaled time keeps the pop-up moving when the game clock stands still. In a hurried
        // spin the 3.5 seconds pass in about 0.9.
        clock += Time::UnscaledDelta() * (speedUp ? 4.f : 1.f);
        co_await NextFrame();
    }
    co_await HideWinPopUp();
}

// Shrinks evenly from full size to nothing, with half size reached after 0.15 seconds. The pop-up
// is tested on each pass, so if it goes away the loop ends and the spin is closed all the same.
Routine CasinoMenu::HideWinPopUp() {
    for (float clock = 0; winPopup && clock < PopUpOutSeconds;) {
        clock += Time::UnscaledDelta() * (speedUp ? 4.f : 1.f);
        const float scale = 1 - std::min(clock / PopUpOutSeconds, 1.f);
        winPopup->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    CloseWinPopup();
}

void CasinoMenu::SkipWinPopup() {
    if (!_spinInProgress || _isSlotAnimRunning || !winPopup || !winPopup->ActiveSelf()) return;
    // Stopping the routines ends the display wait in ShowWinPopUp, which would otherwise go on to
    // hide the pop-up a second time. The hide routine must be started after this, or it would be
    // stopped too.
    StopAllRoutines();
    Start(HideWinPopUp());
}

// Does nothing once the spin is over, so a second close cannot reset again.
void CasinoMenu::CloseWinPopup() {
    if (!_spinInProgress) return;
    ResetSpin();
}

// The single way out of a spin, whether it ran to its end or was cut off by OnDisable. The
// controls are released first, then progress is saved and the held-back events go out, and raising
// done comes last, through EnableSideBarButtons.
void CasinoMenu::ResetSpin() {
    StopAllRoutines();
    _spinInProgress = false;
    _isSlotAnimRunning = false;
    // A spin cut short must not leave the counters frozen.
    CountUpdater::Continue();
    if (ButtonDisabler) ButtonDisabler->SetActive(false);
    if (winPopup) {
        winPopup->SetActive(false);
        winPopup->SetLocalScale({1, 1, 1});
    }
    if (showShopButton) showShopButton->interactable = true;
    SetStartButtonInteractable(true, false);
    // A reel stopped in mid-roll is put on the prize that was really granted.
    for (auto& reel : slots)
        if (reel && reel->IsRunning()) reel->ShowStill(GetThumbSprite(_lastPrize, prizeItemId));

    GameManager* game = GameManager::Instance();
    if (game && game->HasProfile()) {
        PlayerDataObject& p = game->PlayerData();
        // The lesson counts as done after one spin. Moving the phase on by one means later spins
        // do not pass this test again.
        if (p.gamePhase == SpinLessonPhase) {
            p.gamePhase = SpinLessonPhase + 1;
            AnalyticsManager::LogFirstTimeFlow(p.gamePhase);
            game->SaveGame();
        }
        if (p.gamePhase >= MenusOpenPhase && wonCar > 0)
            NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Car_Unlocked, wonCar);
    }
    // Both records are cleared after use, so the next spin does not announce this prize again. The
    // value -1 marks no car, in wonCar as in the first element of _wonPoints.
    wonCar = -1;
    if (_wonPoints[0] > 0) NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Upgrade_Points_Gained, _wonPoints);
    _wonPoints = {-1, 0};
    UpdateInfoScreen();
    EnableSideBarButtons();
}

// Listeners of done are told only after the sidebar is usable again.
void CasinoMenu::EnableSideBarButtons() {
    if (SidebarScript* sidebar = World::FindObjectOfType<SidebarScript>()) sidebar->ToggleSidebarInteractiveState(true);
    done.Raise();
}

void CasinoMenu::DisableSideBarButtons() {
    if (SidebarScript* sidebar = World::FindObjectOfType<SidebarScript>())
        sidebar->ToggleSidebarInteractiveState(false);
}

void CasinoMenu::MakeButtonsInteractable(bool interactable) {
    for (Button* button : GameManager::GetAllComponentRecursively<Button>(Owner())) button->interactable = interactable;
}

void CasinoMenu::UpdateInfoScreen() {
    if (const PlayerDataObject* p = GameManager::Profile(); p && coinsTotalText)
        coinsTotalText->SetText(std::to_string(p->coins()));
}

void CasinoMenu::DidEnterMenu() {
    AnalyticsController::Event("Casino Entered", {"Menu"});
}

// A free spin clears the remembered look and leaves the picture untouched, so OnFrame does not
// force one either. Otherwise the look is stored as well as applied, because OnFrame has to
// restore it while the button is locked.
void CasinoMenu::SetStartButtonInteractable(bool interactable, bool free) {
    if (startButton) startButton->interactable = interactable;
    if (free || !startButtonImage) {
        _startButtonLook.clear();
        return;
    }
    if (interactable) {
        _startButtonLook = normalSprite;
    } else {
        const PlayerDataObject* p = GameManager::Profile();
        _startButtonLook = p && p->coins() >= Bet ? pressedDownSprite : disabledSprite;
    }
    startButtonImage->sprite = _startButtonLook;
}

Button* CasinoMenu::StartButton() const {
    return startButton.Get();
}

bool CasinoMenu::isStartButtonInteractable() const {
    return startButton && startButton->interactable;
}

// Stays silent up to and including QuietOnboardingPhase, and also without a profile.
void CasinoMenu::OfferMoreCoins() {
    const PlayerDataObject* p = GameManager::Profile();
    if (!p || p->gamePhase <= QuietOnboardingPhase) return;
    // After a match the menus' popups are not there: the same message comes as a dialog.
    MenuHandler* handler = World::FindObjectOfType<MenuHandler>();
    if (Popup* popup = handler ? handler->GetPopup(Popups::OutOfCoins) : nullptr) {
        popup->Init(
            LocalizationManager::Text("not_enough_coins"),
            LocalizationManager::Text("get_more_coins_to_buy_new_content"), "", "", "", std::nullopt, {0, 0},
            [popup = Ref<Popup>(popup)] {
                if (popup) popup->Hide();
            },
            nullptr, -1);
        // The store's button waits for the store.
        if (SceneObject* store = popup->Button2()) store->SetActive(false);
        handler->ShowPopup(*popup, false);
        return;
    }
    if (OkDialog* dialog = DialogManager::GetDialog<OkDialog>())
        dialog->Show(LocalizationManager::Text("not_enough_coins") + "\n" +
                     LocalizationManager::Text("get_more_coins_to_buy_new_content"));
}

// Builds the sprite name for a prize. An empty name means the car is not in the catalogue or there
// is no game manager. Coin prizes ignore the id.
std::string CasinoMenu::GetThumbSprite(SlotPrize prize, int id) {
    const GameManager* game = GameManager::Instance();
    switch (prize) {
        case SlotPrize::Car: {
            const CatalogueCar* car = game ? game->GetCar(id) : nullptr;
            if (!car) return {};
            std::string key = car->LocalizationKey();
            // Drops the four-letter prefix, so a key "car_x" leads to "casino/x_blue_built". Keys
            // without it are used whole.
            if (key.rfind("car_", 0) == 0) key = key.substr(4);
            return "casino/" + key + "_blue_built";
        }
        case SlotPrize::Level: {
            const std::string own = "levels/level" + std::to_string(id);
            // Levels without a picture of their own share the general arena picture.
            return HasSprite(own) ? own : std::string("levels/arena");
        }
        case SlotPrize::UpgradePoint1:
        case SlotPrize::UpgradePoint2:
        case SlotPrize::UpgradePoint3:
        case SlotPrize::UpgradePoint10:
            // Two points for car 7 give "casino/upgradepoint2_7".
            return "casino/upgradepoint" + std::to_string(UpgradePointsOf(prize)) + "_" + std::to_string(id);
        case SlotPrize::Coins125: return "casino/coins50";
        case SlotPrize::Coins250: return "casino/coins75";
    }
    return {};
}

// Returns a localization key, not the finished text, and just for cars and levels. Coins and
// upgrade points yield an empty string, since RunSlots builds their captions from the amount.
std::string CasinoMenu::GetPrizeName(SlotPrize prize, int id) {
    const GameManager* game = GameManager::Instance();
    if (!game) return {};
    if (prize == SlotPrize::Level) {
        const CatalogueArena* arena = game->GetLevel(id);
        return arena ? arena->NameKey() : std::string();
    }
    if (prize == SlotPrize::Car) {
        const CatalogueCar* car = game->GetCar(id);
        return car ? car->LocalizationKey() : std::string();
    }
    return {};
}

}  // namespace kelto
