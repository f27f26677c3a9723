/*
 * Runs the one-player tournament screen and the animated label that names the next match. Entering
 * sets the price and the camera at once and leaves the rest to `LateSetup`, which waits for later
 * frames; exiting hides the bracket, the label and the booster display. While enabled, the screen
 * observes five events, and `EventHappened` turns them into the prize machine, the out-of-energy
 * dialog, a new price or a restarted picture. `listen` guards the play button: enabling the screen
 * sets it, and a paid round clears it. The label keeps its one running animation in `_routine`.
 */
#include "tournament/bracket/super_soccer_tournament_menu.h"

#include <algorithm>

#include "core/data/nb_database.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "core/time/time_manager.h"
#include "economy/boosters/ad_data.h"
#include "economy/boosters/booster_manager.h"
#include "economy/boosters/booster_ui_manager.h"
#include "economy/store/store_dialogs.h"
#include "engine/animation/animation_codecs.h"
#include "engine/animation/animator.h"
#include "engine/render/components/camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "menus/screens/menu_background.h"
#include "menus/settings/notification_handler.h"
#include "save/player_data_object.h"
#include "tournament/bracket/tournament_controller.h"
#include "tournament/prizes/tournament_prize_bar_ui.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

using RoundNames = MatchLabel::RoundNames;
KELTO_STRUCT(RoundNames);
KELTO_COMPONENT(MatchLabel);
KELTO_COMPONENT(SuperSoccer1PTournamentMenu);

namespace {

// Counts as a tablet up to a width-to-height ratio of 1.4: 1024 by 768 gives 1.33 and passes, 1920
// by 1080 gives 1.78 and does not. A height of zero answers false before the division.
bool TabletScreen() {
    const Vec2 size = Canvas::ScreenSize();
    return size.y > 0 && size.x / size.y <= 1.4f;
}

// Also false without a profile, or while the profile has no list of completed tutorials;
// `LateSetup` creates that list when it adds the name.
bool TutorialDone() {
    const PlayerDataObject* profile = GameManager::Profile();
    return profile && profile->CompletedTutorials &&
           profile->CompletedTutorials->Contains(SuperSoccer1PTournamentMenu::TutorialName);
}
}  // namespace

void RoundNames::Describe(Type<RoundNames>& type) {
    type.Field("Round", &RoundNames::Round).Field("RoundName", &RoundNames::RoundName);
}

void MatchLabel::Describe(Type<MatchLabel>& type) {
    type.Field("_inDelay", &MatchLabel::_inDelay)
        .Field("_inAnimationDuration", &MatchLabel::_inAnimationDuration)
        .Field("_inAnimationEasing", &MatchLabel::_inAnimationEasing)
        .Field("_outDelay", &MatchLabel::_outDelay)
        .Field("_outAnimationDuration", &MatchLabel::_outAnimationDuration)
        .Field("_outAnimationEasing", &MatchLabel::_outAnimationEasing)
        .Field("_roundNames", &MatchLabel::_roundNames)
        .Operation("ShowLabel", &MatchLabel::ShowLabel)
        .Operation("HideLabel", &MatchLabel::HideLabel);
}

// Enabling plays the entrance by itself, and the menu's `LateSetup` asks for it again.
void MatchLabel::OnEnable() {
    ShowLabel();
}

void MatchLabel::OnDisable() {
    Stop(_routine);
}

// The running animation is stopped first, here and in `HideLabel`, because two routines at once
// would both write the scale on every frame.
void MatchLabel::ShowLabel() {
    Stop(_routine);
    _routine = Start(Animate(1));
}

void MatchLabel::HideLabel() {
    Stop(_routine);
    _routine = Start(Animate(-1));
}

// The first entry for the profile's round supplies the name; without a profile the round is 0. The
// name "match" gets the number put in, so round 2 without a localization manager reads "next match
// 2", while other names are looked up as text keys. If no entry fits, only the word for "next" and
// a space remain.
std::string MatchLabel::LabelText() const {
    const PlayerDataObject* profile = GameManager::Profile();
    const LocalizationManager* texts = LocalizationManager::Instance();
    auto localized = [texts](std::string_view key) { return texts ? texts->GetString(key) : std::string(key); };
    const int round = profile ? profile->tournamentRound : 0;
    std::string part;
    for (const RoundNames& entry : _roundNames)
        if (entry.Round == round) {
            part = entry.RoundName == "match" ? (texts ? texts->GetFormattedString("match_x", {std::to_string(round)})
                                                       : "match " + std::to_string(round))
                                              : localized(entry.RoundName);
            break;
        }
    return localized("next") + " " + part;
}

// Takes 1 to show and -1 to hide. The scale is the curve's own value, so the label shrinks on
// hiding only if the out curve falls; `direction` does not reverse anything.
Routine MatchLabel::Animate(int direction) {
    const bool in = direction > 0;
    // Shrunk to nothing before the delay, so the old text is not seen while the entrance waits.
    if (in) Owner().SetLocalScale({0, 0, 1});
    const float delay = in ? _inDelay : _outDelay;
    if (delay > 0) co_await Seconds(delay);
    // Read after the delay, so the label names the round as it stands when the label appears.
    // Hiding leaves the text alone.
    if (in)
        if (auto* text = Get<Text>()) text->text = LabelText();
    const float duration = in ? _inAnimationDuration : _outAnimationDuration;
    const AnimationCurve& easing = in ? _inAnimationEasing : _outAnimationEasing;
    float t = 0;
    for (;;) {
        t += Time::Delta();
        // With a duration of 0.4 seconds, 0.1 seconds in gives 0.25. A duration of zero gives 1 at
        // once, which sets the end scale on the first pass and avoids the division; the clamp
        // makes a late frame end on exactly 1.
        const float progress = std::clamp(duration > 0 ? t / duration : 1.f, 0.f, 1.f);
        const float s = easing.Evaluate(progress);
        Owner().SetLocalScale({s, s, 1});
        if (progress >= 1) break;
        co_await NextFrame();
    }
    // Forgets the finished routine, so a later `Stop` is not handed an old handle.
    _routine = {};
}

void SuperSoccer1PTournamentMenu::Describe(Type<SuperSoccer1PTournamentMenu>& type) {
    type.Field("AnimateFromTop", &SuperSoccer1PTournamentMenu::AnimateFromTop)
        .Field("FadeScreen", &SuperSoccer1PTournamentMenu::FadeScreen)
        .Field("PrizeMachine", &SuperSoccer1PTournamentMenu::PrizeMachine)
        .Operation("ShowPrizeMachineWithFreeSpin", &SuperSoccer1PTournamentMenu::ShowPrizeMachineWithFreeSpin)
        .Field("PrizeUIBar", &SuperSoccer1PTournamentMenu::PrizeUIBar, Required)
        .Field("TournamentCamera", &SuperSoccer1PTournamentMenu::TournamentCamera)
        .Field("_matchLabel", &SuperSoccer1PTournamentMenu::_matchLabel, Required)
        .Field("_rawImage", &SuperSoccer1PTournamentMenu::_rawImage, Required)
        .Field("_controller", &SuperSoccer1PTournamentMenu::_controller, Required)
        .Field("_boosterUIManger", &SuperSoccer1PTournamentMenu::_boosterUIManger)
        .Field("PlayButton", &SuperSoccer1PTournamentMenu::PlayButton)
        .Field("Cost", &SuperSoccer1PTournamentMenu::Cost, Required)
        .Operation("OnClickPlay", &SuperSoccer1PTournamentMenu::OnClickPlay)
        .Operation("OnClickBack", &SuperSoccer1PTournamentMenu::OnClickBack);
}

// The booster's price needs both a running energy booster and the tuning data; in any other case
// the normal cost is shown. This is display only: `OnClickPlay` charges what
// `BoosterManager::GetTournamentEnergyCost` answers, so the two have to agree.
void SuperSoccer1PTournamentMenu::ShowCost(Boosters running) {
    Text* cost = Cost.Get();
    if (!cost) return;
    const NBDatabase* database = NBDatabase::Instance();
    const AdData* tuning = database ? database->AdData() : nullptr;
    const int price =
        running == Boosters::Energy && tuning ? tuning->EnergyBoosterCost() : ResourceManager::TournamentEnergyCost;
    cost->text = std::to_string(price);
}

void SuperSoccer1PTournamentMenu::WillEnterMenu() {
    // Until the tutorial is done, entering leaves the cost text as it stands.
    if (TutorialDone()) {
        const BoosterManager* boosters = BoosterManager::Instance();
        ShowCost(boosters ? boosters->GetActiveBooster() : Boosters::None);
    }
    if (Camera* camera = TournamentCamera.Get()) {
        // Only y and z depend on the screen's shape; x stays where the camera has it.
        const Vec3 at = camera->Owner().LocalPosition();
        camera->Owner().SetLocalPosition(TabletScreen() ? Vec3{at.x, -140, -375} : Vec3{at.x, -110, -320});
    }
    // The routine first waits for the next frame, so its work comes after the base class has
    // handled the entry, although it is started before that call.
    Start(LateSetup());
    MenuScreenBase::WillEnterMenu();
}

Routine SuperSoccer1PTournamentMenu::LateSetup() {
    co_await NextFrame();
    if (BoosterManager* boosters = BoosterManager::Instance()) boosters->ShowBoosterPopups(true);
    if (auto* backdrop = MenuBackgroundScript::Instance())
        backdrop->SetBackground(KeltoType::Football, SpecialEventType::None);
    TournamentController* controller = _controller.Get();
    // With no controller set in the field, the first one found among the children is used.
    if (!controller)
        for (TournamentController* found : Owner().GetAllInChildren<TournamentController>(true)) {
            controller = found;
            break;
        }
    if (TournamentPrizeBarUI* bar = PrizeUIBar.Get()) bar->Initialize();
    if (controller) {
        controller->Owner().SetActive(true);
        controller->ShowTournament();
    }
    if (RawImage* image = _rawImage.Get()) image->Owner().SetActive(true);
    if (MatchLabel* label = _matchLabel.Get()) label->ShowLabel();
    // Waits another frame, so the effect's scale is set after what `ShowTournament` and the label
    // did in this one.
    co_await NextFrame();
    if (controller)
        if (SceneObject* effect = controller->IconParticleEffect.Get())
            effect->SetLocalScale(TabletScreen() ? Vec3{0.81f, 1.1f, 1} : Vec3{0.81f, 1.35f, 1});
    if (BoosterUIManager* boosters = _boosterUIManger.Get()) boosters->Init();
    // Happens once per profile: the event goes out, the name is added and the game is saved, and
    // from then on `TutorialDone` is true. Without a profile nothing is kept, so the next entry
    // sends the event again.
    if (!TutorialDone()) {
        NBKeltoEventManager::AddGenericEvent(std::string(TutorialName));
        if (PlayerDataObject* profile = GameManager::Profile()) {
            if (!profile->CompletedTutorials) profile->CompletedTutorials.emplace();
            profile->CompletedTutorials->Add(TutorialName);
            GameManager::Instance()->SaveGame();
        }
    }
}

void SuperSoccer1PTournamentMenu::DidEnterMenu() {
    MenuScreenBase::DidEnterMenu();
    // Notifications are set on every entry, but the player is asked about them only when energy is
    // low.
    NotificationHandler::SetAllNotifications();
    if (const ResourceManager* resources = ResourceManager::Instance(); resources && resources->HasLowEnergy())
        NotificationHandler::AskNotifications();
}

void SuperSoccer1PTournamentMenu::WillExitMenu() {
    // Goes through the children instead of reading `_controller`, so a controller that `LateSetup`
    // found by searching is reached as well.
    for (TournamentController* controller : Owner().GetAllInChildren<TournamentController>(false))
        controller->HideTournament();
    if (MatchLabel* label = _matchLabel.Get()) label->HideLabel();
    if (BoosterUIManager* boosters = _boosterUIManger.Get()) boosters->Hide();
    MenuScreenBase::WillExitMenu();
}

// The booster display goes in two stages: `Hide` when the exit begins, `HideCompletely` once the
// screen is gone.
void SuperSoccer1PTournamentMenu::DidExitMenu() {
    MenuScreenBase::DidExitMenu();
    if (BoosterUIManager* boosters = _boosterUIManger.Get()) boosters->HideCompletely();
}

void SuperSoccer1PTournamentMenu::ShowPrizeMachineWithFreeSpin() {
    PrizeMachineUI* machine = PrizeMachine.Get();
    const PlayerDataObject* profile = GameManager::Profile();
    if (!machine || !profile) return;
    machine->SetFreeSpins(profile->freeSpins);
    // This method runs again on every free-spins event that leaves spins over, even with the
    // machine open. Removing the handler first keeps a single one, so one state change is handled
    // once.
    machine->stateChangedDelegate.Remove(*this);
    machine->stateChangedDelegate.Add(*this, [this](PrizeMachineStateChanged state) { OnPrizeMachineEnded(state); });
    machine->Owner().SetActive(true);
    if (SceneObject* fade = FadeScreen.Get()) {
        fade->SetActive(true);
        NBBasicAnimations::SimpleTransformScaling(fade, 0.1f);
    }
}

// While spins remain, the early return also skips the save and the menu event. Once none remain,
// any state change saves and raises the event, but only `Ended` drops the handler and closes the
// machine.
void SuperSoccer1PTournamentMenu::OnPrizeMachineEnded(PrizeMachineStateChanged state) {
    const PlayerDataObject* profile = GameManager::Profile();
    // The machine stays open while free spins remain.
    if (profile && profile->freeSpins > 0) return;
    if (state == PrizeMachineStateChanged::Ended) {
        if (PrizeMachineUI* machine = PrizeMachine.Get()) machine->stateChangedDelegate.Remove(*this);
        Start(CloseMachineAfterDialogs());
    }
    if (GameManager* game = GameManager::Instance()) game->SaveGame();
    OnGameModeMenuEvent.Raise();
}

Routine SuperSoccer1PTournamentMenu::CloseMachineAfterDialogs() {
    // The prize's own dialog shows first; the machine goes once no dialog does.
    do {
        // Waiting before the first test gives the prize's dialog the rest of the frame to open.
        // Without a dialog manager the loop ends after this one wait.
        co_await EndOfFrame();
    } while (DialogManager::Instance() && DialogManager::Instance()->IsShowingDialog());
    if (PrizeMachineUI* machine = PrizeMachine.Get()) machine->Owner().SetActive(false);
    if (SceneObject* fade = FadeScreen.Get()) fade->SetActive(false);
}

void SuperSoccer1PTournamentMenu::OnEnable() {
    MenuScreenBase::OnEnable();
    // `_observing` keeps the observers from being added twice, and lets `OnDisable` remove them
    // only if they were added. A new event needs a line here, one in `OnDisable` and a branch in
    // `EventHappened`.
    if (!_observing) {
        NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::FreeSpinsUpdated);
        NBKeltoEventManager::AddObserver(*this, NBKeltoResourceEvents::NotEnoughEnergy);
        NBKeltoEventManager::AddObserver(*this, NBKeltoTournamentEvents::PointPopupClosed);
        NBKeltoEventManager::AddObserver(*this, NBKeltoAdEvents::BoosterActivated);
        NBKeltoEventManager::AddObserver(*this, NBKeltoAdEvents::BoosterEnded);
        _observing = true;
    }
    // Arms the play button again after `OnClickPlay` has disarmed it; otherwise presses would stay
    // ignored when the screen returns.
    listen = true;
}

void SuperSoccer1PTournamentMenu::OnDisable() {
    if (_observing) {
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::FreeSpinsUpdated);
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoResourceEvents::NotEnoughEnergy);
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::PointPopupClosed);
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoAdEvents::BoosterActivated);
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoAdEvents::BoosterEnded);
        _observing = false;
    }
    listen = false;
}

void SuperSoccer1PTournamentMenu::OnStart() {
    MenuScreenBase::OnStart();
    if (SceneObject* play = PlayButton.Get())
        if (auto* button = play->Get<Button>()) button->onClick.Add(*this, [this] { OnClickPlay(); });
}

void SuperSoccer1PTournamentMenu::OnClickPlay() {
    if (!listen) return;
    ResourceManager* resources = ResourceManager::Instance();
    // The energy is taken before `listen` is cleared. A failed payment therefore leaves the button
    // working for another try, while after a successful one a second press is ignored and cannot
    // pay twice.
    if (!resources || !resources->TryToUseEnergy(BoosterManager::GetTournamentEnergyCost())) return;
    listen = false;
    if (TournamentController* controller = _controller.Get()) controller->StartRound();
}

void SuperSoccer1PTournamentMenu::OnClickBack() {
    TransitionToPreviousScreen();
}

// Events are told apart by their name as text, compared with the name of the enum value, and a
// name that matches no branch is ignored.
void SuperSoccer1PTournamentMenu::EventHappened(const NBEvent& event) {
    const std::string& name = event.EventName;
    if (name == EnumName(NBKeltoEvents::FreeSpinsUpdated)) {
        if (const PlayerDataObject* profile = GameManager::Profile(); profile && profile->freeSpins > 0)
            ShowPrizeMachineWithFreeSpin();
    } else if (name == EnumName(NBKeltoResourceEvents::NotEnoughEnergy)) {
        // The dialog appears only while the time manager says the game is online. Without a
        // resource manager it shows 0 minutes to the next energy.
        const TimeManager* time = TimeManager::Instance();
        const ResourceManager* resources = ResourceManager::Instance();
        if (time && time->IsOnline())
            if (auto* dialog = DialogManager::GetDialog<OutOfEnergyDialog>())
                dialog->Show(resources ? resources->NextEnergyAdditionInMinutes() : 0);
    } else if (name == EnumName(NBKeltoTournamentEvents::PointPopupClosed)) {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::ResumeCounters);
        NBKeltoEventManager::AddGenericEvent(NBLeaderboardEvents::LeaderboardUpdated);
        // Only round 1 restarts the picture's animation; in later rounds it is left as it is.
        if (TournamentController* controller = _controller.Get(); controller && controller->RoundNumber() == 1)
            if (RawImage* image = _rawImage.Get())
                if (auto* animator = image->Owner().Get<Animator>()) animator->SetTrigger("Restart");
    } else if (name == EnumName(NBKeltoAdEvents::BoosterActivated)) {
        // The booster just started is the event's own: the manager may not count it as running yet.
        const auto* started = std::any_cast<Boosters>(&event.EventObject);
        // The pointer form of `any_cast` gives null instead of throwing when the event carries no
        // `Boosters` value. The manager's active booster is then used, or none if there is no
        // manager.
        const BoosterManager* boosters = BoosterManager::Instance();
        ShowCost(started ? *started : boosters ? boosters->GetActiveBooster() : Boosters::None);
    } else if (name == EnumName(NBKeltoAdEvents::BoosterEnded)) {
        // Passes `None` instead of asking the manager, so the normal cost returns whatever the
        // manager still reports.
        ShowCost(Boosters::None);
    }
}

}  // namespace kelto
