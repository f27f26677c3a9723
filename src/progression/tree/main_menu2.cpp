/*
 * Runs the main menu screen: it orders the sport cards, brings in the daily ticket button, sends
 * clicks on to other screens and steers the first-time flow while the menu is open. Much of its
 * behaviour hangs on the profile's gamePhase, which the code here both reads and moves forward.
 * Entering the menu starts a per-frame coroutine that reacts to phase changes, and leaving clears
 * the flag that keeps it looping. Card order comes from a schedule in the profile, so the default
 * schedule is filled in before the cards are placed. Steps that need the profile are skipped when
 * none is loaded.
 */
#include "progression/tree/main_menu2.h"

#include <algorithm>
#include <map>

#include "characters/mascot/new_bobblehead_ui_script.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/game_phase.h"
#include "core/localization/localization_manager.h"
#include "core/utilities/debug.h"
#include "economy/coins/coin_count_updater.h"
#include "economy/tickets/daily_ticket_script.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "progression/statistics/achievements_dialog.h"
#include "progression/statistics/kelto_achievement_manager.h"
#include "progression/tree/card_carousel.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(MainMenu2);

namespace {
constexpr float PopInSeconds = 0.25f;
// Both counts overwrite UnclaimedTickets rather than add to it, so tickets still unclaimed at that
// moment do not pile up.
constexpr int UnclaimedAtIntro = 3, UnclaimedAtVersusLeft = 3;
constexpr int FacebookLikeCoins = 200;

// A sport's card by its name in the schedule; an unknown name stands for American football.
KeltoType SportByName(const std::string& name) {
    // Built once, on the first call. The lookup is case-sensitive: "Icehockey" finds its card,
    // while "IceHockey" would fall through to American football.
    static const std::map<std::string, KeltoType> sports = {{"Football", KeltoType::Football},
                                                            {"Icehockey", KeltoType::Icehockey},
                                                            {"AmericanFootball", KeltoType::AmericanFootball},
                                                            {"Golf", KeltoType::Golf},
                                                            {"Basketball", KeltoType::Basketball},
                                                            {"MotorSports", KeltoType::MotorSports},
                                                            {"Volleyball", KeltoType::Volleyball}};
    const auto found = sports.find(name);
    return found == sports.end() ? KeltoType::AmericanFootball : found->second;
}

// Returns null both without a manager and without a loaded profile, so one null check is enough
// before PlayerData() is used. Handlers that can work without a profile ask
// GameManager::Instance() directly.
GameManager* Game() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game : nullptr;
}

// Prefers the view on the assigned object and searches for one when the field is empty or its
// object lacks the component. The result can still be null.
NewBobbleheadUIScript* Mascot(const Ref<SceneObject>& field) {
    if (auto* view = field ? field->Get<NewBobbleheadUIScript>() : nullptr) return view;
    return NewBobbleheadUIScript::Find();
}
}  // namespace

// The strings are the registered names and need not match the C++ members: "CardCarousel" is
// stored in CardCarousel_. Renaming a member is harmless here, but changing a string changes the
// name under which the field or operation is known.
void MainMenu2::Describe(Type<MainMenu2>& type) {
    type.Field("CardCarousel", &MainMenu2::CardCarousel_, Required)
        .Field("CardCarouselContainer", &MainMenu2::CardCarouselContainer, Required)
        .Field("DailyTicketsButton", &MainMenu2::DailyTicketsButton)
        .Field("backButton", &MainMenu2::backButton, Required)
        .Field("BobbleheadUI", &MainMenu2::BobbleheadUI)
        .Field("FadeScreen", &MainMenu2::FadeScreen)
        .Field("VSButton", &MainMenu2::VSButton)
        .Field("SuperSoccerButton", &MainMenu2::SuperSoccerButton)
        .Field("ButtonShowUpAnimation", &MainMenu2::ButtonShowUpAnimation)
        .Operation("OnClickVS", &MainMenu2::OnClickVS)
        .Operation("OnClickSuperSoccer", &MainMenu2::OnClickSuperSoccer)
        .Operation("OnClickAchievements", &MainMenu2::OnClickAchievements)
        .Operation("FacebookLikeClicked", &MainMenu2::FacebookLikeClicked)
        .Operation("OnClickEveryplay", &MainMenu2::OnClickEveryplay)
        .Operation("OnClickFacebook", &MainMenu2::OnClickFacebook)
        .Operation("DelayedTicketGiving", &MainMenu2::DelayedTicketGiving)
        .Operation("SetStart", &MainMenu2::SetStart);
}

void MainMenu2::OnCreate() {
    MenuScreenBase::OnCreate();
    if (CardCarousel_) CardCarousel_->SetMenu(this);
    // Takes a member function pointer so that one helper serves several buttons. An unassigned
    // object, or one without a Button, is passed over silently.
    auto bind = [this](const Ref<SceneObject>& object, void (MainMenu2::*action)()) {
        if (auto* button = object ? object->Get<Button>() : nullptr)
            button->onClick.Add(*this, [this, action] { (this->*action)(); });
    };
    bind(VSButton, &MainMenu2::OnClickVS);
    bind(SuperSoccerButton, &MainMenu2::OnClickSuperSoccer);
}

void MainMenu2::OnStart() {
    MenuScreenBase::OnStart();
    _lman = Ref<LocalizationManager>(LocalizationManager::Instance());
    // Has to come before SetupCardPlacements, which reads the schedule and returns early when
    // there is none.
    if (GameManager* game = Game()) game->SetDefaultFTFCardOrder();
    SetupCardPlacements();
    if (CardCarouselContainer) CardCarouselContainer->SetActive(true);
}

// Turns the schedule of sport name to hours into a card order, earliest first. With Golf at 5,
// Football at 0 and Basketball at 10, the calls go Basketball, Golf, Football, so Football is put
// first last and ends up in front, and CarouselTarget becomes "Football".
void MainMenu2::SetupCardPlacements() {
    GameManager* game = Game();
    if (!game || !CardCarousel_) return;
    PlayerDataObject& profile = game->PlayerData();
    if (!profile.FirstTimeFlowTimes) return;
    std::map<int, KeltoType> byHours;
    std::map<int, std::string> names;
    for (const auto& [name, hours] : *profile.FirstTimeFlowTimes) {
        // The maps are keyed by hours, so they sort by time. When two sports share the same hours,
        // emplace keeps the one met first and drops the other, in both maps alike.
        byHours.emplace(hours, SportByName(name));
        names.emplace(hours, name);
    }
    // Both maps hold the same keys, so this check also covers names.begin(), which must not be
    // dereferenced on an empty map.
    if (byHours.empty()) return;
    profile.CarouselTarget = names.begin()->second;
    for (auto it = byHours.rbegin(); it != byHours.rend(); ++it) CardCarousel_->SetCardAsFirst(it->second);
}

void MainMenu2::WillEnterMenu() {
    MenuScreenBase::WillEnterMenu();
    // The ring makes room while the mascot speaks.
    if (!registerToBobblehead && CardCarousel_)
        if (NewBobbleheadUIScript* mascot = Mascot(BobbleheadUI)) {
            // Set only once a mascot was found, so a failed lookup is tried again on the next
            // entry, while a successful one never adds the handlers twice.
            registerToBobblehead = true;
            Ref<CardCarousel> ring = CardCarousel_;
            mascot->BobbleheadMessageShow.Add(*this, [ring] {
                if (ring) ring->Minimize();
            });
            mascot->BobbleheadMessageHide.Add(*this, [ring] {
                if (ring) ring->Maximize();
            });
        }
    // The ticket button stays unclickable until PopInTickets enables it again.
    if (auto* tickets = DailyTicketsButton ? DailyTicketsButton->Get<Selectable>() : nullptr)
        tickets->interactable = false;
    if (FadeScreen) FadeScreen->SetActive(false);
}

void MainMenu2::DidEnterMenu() {
    MenuScreenBase::DidEnterMenu();
    AnalyticsController::Event("Enter Main Menu", {"Menu"});
    GameManager* game = Game();
    // Without a profile the phase counts as 0, so the menu behaves as at that phase.
    const int phase = game ? game->PlayerData().gamePhase : 0;
    // The phase TreeMatchPlayed itself is left out on purpose of this test: there the watcher
    // brings the button in and hands out tickets with it.
    if (phase > GamePhase::TreeMatchPlayed) PopInTickets(false);
    if (CardCarousel_) CardCarousel_->touchEnabled = phase > GamePhase::TreeMatchPlayed;
    // Must be set before the coroutine starts, because its loop runs only while this is true.
    _watching = true;
    Start(Watcher());
    if (phase <= GamePhase::FirstMissionWon) {
        if (CardCarousel_) CardCarousel_->HighlightSelected();
        SetBackInteractable(false);
    }
}

void MainMenu2::WillExitMenu() {
    MenuScreenBase::WillExitMenu();
    if (CardCarousel_) CardCarousel_->Maximize();
    // Before FlowDone the mascot's messages are left alone on exit, so a hint of the first-time
    // flow is not cut off by changing screens.
    if (GameManager* game = Game(); game && game->PlayerData().gamePhase >= GamePhase::FlowDone) HideMascotMessages();
    // The watcher is not stopped here directly; it ends when its loop next tests this flag.
    _watching = false;
}

void MainMenu2::SetBackInteractable(bool on) {
    if (auto* back = backButton ? backButton->Get<Selectable>() : nullptr) back->interactable = on;
}

void MainMenu2::HideMascotMessages() {
    if (NewBobbleheadUIScript* mascot = Mascot(BobbleheadUI)) mascot->HideMessages();
}

void MainMenu2::StartTicketSpawning() {
    if (auto* dispenser = DailyTicketsButton ? DailyTicketsButton->Get<DailyTicketScript>() : nullptr)
        dispenser->StartTicketSpawning();
}

// Shows the ticket button with a scale-in and starts the dispenser when that ends. With
// givesTickets, the tickets are also granted at that point, before spawning starts, so the new
// count is already in the profile.
void MainMenu2::PopInTickets(bool givesTickets) {
    if (!DailyTicketsButton) return;
    // Shown first: the dispenser lets bubbles out only once it has shown up, after the scale-in.
    DailyTicketsButton->SetActive(true);
    if (auto* tickets = DailyTicketsButton->Get<Selectable>()) tickets->interactable = true;
    // Copied by value, as the easing function runs on after this call has returned. The Ref to the
    // menu serves the same end: the callback checks it in case the menu is gone by then.
    const AnimationCurve curve = ButtonShowUpAnimation;
    Ref<MainMenu2> self(this);
    NBBasicAnimations::SimpleTransformScaling(
        DailyTicketsButton.Get(), PopInSeconds, [curve](float t) { return curve.Evaluate(t); },
        [self, givesTickets](NBAnimator::AnimationEventType) {
            if (!self) return;
            if (givesTickets) self->DelayedTicketGiving();
            self->StartTicketSpawning();
        });
}

// Advances the phase by one from whatever it holds, so a second call would skip a step of the
// flow. The count and the phase are saved together.
void MainMenu2::DelayedTicketGiving() {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& profile = game->PlayerData();
    profile.UnclaimedTickets = UnclaimedAtIntro;
    profile.gamePhase += 1;
    game->SaveGame();
}

// Polls the profile once a frame and ends when the menu is left, the profile is gone or the flow
// is done. Work tied to entering a phase runs once, through myGamePhase; the ticket step is
// checked each frame because it waits for the count to reach zero.
Routine MainMenu2::Watcher() {
    _claimedMark = false;
    // The back button comes back on any entry past the ticket step, also when the step was left by the back key.
    if (GameManager* game = Game(); game && game->PlayerData().gamePhase > GamePhase::TicketsWaiting)
        SetBackInteractable(true);
    while (_watching) {
        GameManager* game = Game();
        if (!game) co_return;
        PlayerDataObject& profile = game->PlayerData();
        if (profile.gamePhase >= GamePhase::FlowDone) co_return;
        if (profile.gamePhase == GamePhase::TicketsWaiting) {
            if (profile.UnclaimedTickets != 0) {
                // Keeps the player in the menu while tickets are left. At 3, 2 and 1 the button
                // stays locked; at 0 the branch below unlocks it and points the arrows at it, once
                // per run thanks to _claimedMark.
                SetBackInteractable(false);
            } else if (!_claimedMark) {
                _claimedMark = true;
                SetBackInteractable(true);
                if (auto* arrows = FirstTimeFlowHighlighter::Instance()) {
                    arrows->ResetHighlight();
                    arrows->Highlight(backButton.Get(), 1, 0, 10);
                }
                HideMascotMessages();
                if (CardCarousel_) CardCarousel_->Maximize();
            }
        }
        // myGamePhase is a member, so it outlives a single run: coming back to the menu in an
        // unchanged phase does not repeat these steps.
        if (profile.gamePhase != myGamePhase) {
            if (profile.gamePhase == GamePhase::TreeMatchPlayed) {
                PopInTickets(true);
                SetBackInteractable(false);
            }
            // Rewrites the phase in place, so the VersusOffered check right after it already
            // applies in the same pass.
            if (profile.gamePhase == GamePhase::ModesTab) {
                profile.gamePhase = GamePhase::VersusOffered;
                AnalyticsManager::LogFirstTimeFlow(GamePhase::VersusOffered);
                game->SaveGame();
            }
            if (profile.gamePhase == GamePhase::VersusOffered)
                if (auto* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
            if (profile.gamePhase == GamePhase::LeaveVersus) {
                profile.gamePhase = GamePhase::MoreTickets;
                AnalyticsManager::LogFirstTimeFlow(profile.gamePhase);
                if (auto* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
                profile.UnclaimedTickets = UnclaimedAtVersusLeft;
                game->SaveGame();
            }
            // Recorded after the rewrites above. LeaveVersus, for instance, is stored as
            // MoreTickets, so the next frame sees no change and the tickets are not set again.
            myGamePhase = profile.gamePhase;
        }
        co_await NextFrame();
    }
}

void MainMenu2::OnClickCard(CardCarouselItem& card) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Sport and event are stored before the transition, so they are in place when the progression
    // screen opens.
    game->lastActiveKelto = card.SType();
    game->lastActiveEvent = card.EType();
    if (MenuHandler* handler = MenuHandlerScript()) handler->TransitionToNextScreen(Menus::NewProgressionMenu);
}

void MainMenu2::OnClickVS() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Sets up a human first player against an AI second player, before the selection screen is
    // opened.
    game->matchSettings.p1AIOn = false;
    game->matchSettings.p2AIOn = true;
    TransitionToNextScreen(Menus::CarSelection);
    if (game->HasProfile() && game->PlayerData().gamePhase == GamePhase::VersusOffered) HideMascotMessages();
}

void MainMenu2::OnClickSuperSoccer() {
    if (MenuHandler* handler = MenuHandlerScript()) handler->TransitionToNextScreen(Menus::SuperSoccerMenu);
}

void MainMenu2::OnClickAchievements() {
    GameManager* game = GameManager::Instance();
    // Clicks are ignored while social data is loading.
    if (!game || game->loadingSocial) return;
    AchievementsDialog::ShowAll();
}

void MainMenu2::FacebookLikeClicked() {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& profile = game->PlayerData();
    if (profile.fbLikeRewardReclaimed) return;
    // Marked before the coins are added, so a repeated click returns at the check above and pays
    // nothing more.
    profile.fbLikeRewardReclaimed = true;
    ResourceManager::AddCoins(FacebookLikeCoins, "Social");
    CoinCountUpdater::CoinsAddedFrom({0, 0, 0});
    AnalyticsController::Event("Like On Facebook Clicked", {"Social"});
    Debug::Log("Facebook like complete.");
}

void MainMenu2::OnClickEveryplay() {
    Debug::Log("Everyplay selected");
}

void MainMenu2::SetStart() {
    if (CardCarousel_) CardCarousel_->SetStart();
}

// Places the cards again behind the fade screen, first filling in the default schedule if it is
// null or empty, since SetupCardPlacements would otherwise leave the order as it was.
Routine MainMenu2::WaitForPlayfab() {
    if (FadeScreen) FadeScreen->SetActive(true);
    if (GameManager* game = Game();
        game && (!game->PlayerData().FirstTimeFlowTimes || game->PlayerData().FirstTimeFlowTimes->Count() == 0))
        game->SetDefaultFTFCardOrder();
    SetupCardPlacements();
    if (CardCarouselContainer) CardCarouselContainer->SetActive(true);
    if (FadeScreen) FadeScreen->SetActive(false);
    // The carousel's SetStart comes 0.1 seconds after the cards are placed and shown. The Ref
    // guards against the menu being destroyed in between.
    Invoke(
        [self = Ref<MainMenu2>(this)] {
            if (self) self->SetStart();
        },
        0.1f);
    co_return;
}

}  // namespace kelto
