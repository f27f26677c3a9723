/*
 * Backs the tournament's three dialogs and the two buttons that lead to its screen or straight
 * into a match. Each dialog's Show first fills in texts or stores the caller's actions and queues
 * the dialog last, so it is complete whenever it comes up. Answers return through button events,
 * and the points dialog announces its closing on the event bus. The buttons write their choices
 * into the shared GameManager and then load a scene, so whatever that scene reads has to be set
 * before LoadScene.
 */
#include "tournament/bracket/tournament_dialogs.h"

#include <algorithm>

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/menu_ids.h"
#include "core/scenes/scene_controller.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "tournament/bracket/tournament_controller.h"
#include "ui/dialogs/dialog_buttons.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto {

KELTO_COMPONENT(TournamentForfeitDialog);
KELTO_COMPONENT(PrizePointItem);
KELTO_COMPONENT(TournamentPointsGainedDialog);
KELTO_COMPONENT(TournamentWonDialog);
KELTO_COMPONENT(StartTournamentButton);
KELTO_COMPONENT(LaunchTournamentMatchButton);

void TournamentForfeitDialog::Describe(Type<TournamentForfeitDialog>& type) {
    type.Operation("OnBooleanButtonOnClick", &TournamentForfeitDialog::OnBooleanButtonOnClick);
}

// Taking the listener off before adding it leaves one per button, however often this runs with
// true. With false it only removes.
void TournamentForfeitDialog::Subscribe(bool subscribe) {
    for (auto* button : Owner().GetAllInChildren<BooleanDialogButton>(true)) {
        button->OnBooleanDialogButtonOnClick.Remove(*this);
        if (subscribe)
            button->OnBooleanDialogButtonOnClick.Add(*this, [this](bool value) { OnBooleanButtonOnClick(value); });
    }
}

// Either action may be empty: that answer then just closes the dialog.
void TournamentForfeitDialog::Show(OnClickYes yes, OnClickNo no) {
    Subscribe(true);
    DoOnClickYes = std::move(yes);
    DoOnClickNo = std::move(no);
    Queue();
}

void TournamentForfeitDialog::OnBooleanButtonOnClick(bool value) {
    // One answer a dialog: a second tap while it closes must not leave the match twice.
    if (_answered) return;
    // Set before the action runs, so a call that comes back in from the action is turned away too.
    // Nothing sets it back: an instance takes one answer.
    _answered = true;
    if (value && DoOnClickYes)
        DoOnClickYes();
    else if (!value && DoOnClickNo)
        DoOnClickNo();
    // The action has already run and may have changed which dialog is up. Closing only while this
    // one is active keeps the manager from closing another dialog in its place.
    if (DialogManager* manager = DialogManager::Instance(); manager && manager->ActiveDialog() == this)
        manager->CloseDialog();
}

// Going through the button handler puts the back key under the same one-answer rule: after a yes
// it does nothing more.
void TournamentForfeitDialog::CloseDialogWithBackButton() {
    OnBooleanButtonOnClick(false);
}

void TournamentForfeitDialog::DestroyDialog() {
    Subscribe(false);
    Dialog::DestroyDialog();
}

void PrizePointItem::Describe(Type<PrizePointItem>& type) {
    type.Field("_label", &PrizePointItem::_label, Required).Field("_amount", &PrizePointItem::_amount, Required);
}

void PrizePointItem::SetTexts(const std::string& label, const std::string& amount) {
    if (Text* text = _label.Get()) text->text = label;
    if (Text* text = _amount.Get()) text->text = amount;
}

// Adds to the present height, so calls pile up: a row of 30 padded by 15 becomes 45, and 60 after
// a second call. A negative preferred height is left as it is.
void PrizePointItem::SetTopPadding(float padding) {
    // The row's texts sit along its foot: a taller row leaves the space above them.
    if (auto* element = Get<LayoutElement>(); element && element->preferredHeight >= 0)
        element->preferredHeight += padding;
}

void TournamentPointsGainedDialog::Describe(Type<TournamentPointsGainedDialog>& type) {
    type.Field("_title", &TournamentPointsGainedDialog::_title, Required)
        .Field("_itemTemplate", &TournamentPointsGainedDialog::_itemTemplate, Required)
        .Field("ItemContainer", &TournamentPointsGainedDialog::ItemContainer, Required);
}

PrizePointItem* TournamentPointsGainedDialog::AddRow(const std::string& label, const std::string& amount,
                                                     float topPadding) {
    if (!_itemTemplate || !ItemContainer) return nullptr;
    SceneObject& row = Assets::Instantiate(*_itemTemplate, {}, ItemContainer.Get());
    auto* item = row.Get<PrizePointItem>();
    if (!item) return nullptr;
    item->SetTexts(label, amount);
    if (topPadding > 0) item->SetTopPadding(topPadding);
    return item;
}

// The total is summed here from the rows, not passed in: rows of 100 and 50 read "+100" and "+50",
// then a total of "150". Rank points get their own last row and stay out of that total. With no
// rows the total is 0.
void TournamentPointsGainedDialog::Show(const std::string& title, const std::vector<std::pair<std::string, int>>& rows,
                                        int rankPointsGained) {
    if (Text* text = _title.Get()) text->text = title;
    int total = 0;
    for (const auto& [label, points] : rows) {
        AddRow(label, "+" + std::to_string(points), 0);
        total += points;
    }
    AddRow(LocalizationManager::Text("total_points"), std::to_string(total), 15);
    AddRow(LocalizationManager::Text("rank_gained"), std::to_string(rankPointsGained), 5);
    Queue();
}

// The event goes out after the base has done its part, so observers hear of a dialog that has
// already been through its teardown.
void TournamentPointsGainedDialog::DestroyDialog() {
    Dialog::DestroyDialog();
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::PointPopupClosed);
}

void TournamentWonDialog::Describe(Type<TournamentWonDialog>& type) {
    type.Field("_title", &TournamentWonDialog::_title, Required)
        .Field("_desc", &TournamentWonDialog::_desc, Required)
        .Field("_trophy", &TournamentWonDialog::_trophy);
}

void TournamentWonDialog::Show(const std::string& title, const std::string& desc) {
    if (Text* text = _title.Get()) text->text = title;
    if (Text* text = _desc.Get()) text->text = desc;
    Queue();
}

void StartTournamentButton::Describe(Type<StartTournamentButton>& type) {
    type.Operation("OnClick", &StartTournamentButton::OnClick);
}

// Runs at each enabling, hence the removal first; OnDisable takes the listener off again, so a
// disabled button does not react.
void StartTournamentButton::OnEnable() {
    if (auto* button = Get<Button>()) {
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { OnClick(); });
    }
}

void StartTournamentButton::OnDisable() {
    if (auto* button = Get<Button>()) button->onClick.Remove(*this);
}

void StartTournamentButton::OnClick() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Appended to whatever order is already asked for: those screens stay below.
    for (Menus screen : {Menus::GameModesMenu, Menus::SuperSoccerMenu, Menus::SuperSoccer1PTournament})
        game->initialMenuOrder.push_back(screen);
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Menu");
}

void LaunchTournamentMatchButton::Describe(Type<LaunchTournamentMatchButton>& type) {
    type.Field("_tournamentController", &LaunchTournamentMatchButton::_tournamentController)
        .Operation("OnClick", &LaunchTournamentMatchButton::OnClick);
}

// The ids go into the match settings as they stand. OnClick takes its range from the list's size,
// so entries can be added or dropped here alone, as long as one remains.
const std::vector<int>& LaunchTournamentMatchButton::Arenas() {
    static const std::vector<int> arenas{51, 52, 95, 98, 101, 103, 104, 105, 106};
    return arenas;
}

void LaunchTournamentMatchButton::OnCreate() {
    if (auto* button = Get<Button>()) button->onClick.Add(*this, [this] { OnClick(); });
}

// Without a profile nothing is touched, since the streak and the save both need one.
void LaunchTournamentMatchButton::OnClick() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    game->selectedGameMode = GameMode::Tournament;
    MatchSettings& match = game->matchSettings;
    match.gameMode = GameMode::Tournament;
    match.demoMode = false;
    match.p1Car = 5;
    match.p2Car = 5;
    match.p1AIOn = false;
    match.p2AIOn = true;
    match.ballScale = 1;
    // The index relies on Range leaving out its upper end: nine arenas give 0 to 8.
    match.level = Arenas()[static_cast<size_t>(Random::Range(0, static_cast<int>(Arenas().size())))];
    StoredSettings& settings = PlayerSettings();
    // These options count by sign, and only the unwanted sign is rewritten: a random objects value
    // of 1 becomes -1, while 0 or -1 stays.
    if (settings.GetInt("RandomObjectsEnabled") > 0) settings.SetInt("RandomObjectsEnabled", -1);
    if (settings.GetInt("ContinousMatchesEnabled") < 0) settings.SetInt("ContinousMatchesEnabled", 1);
    if (settings.GetInt("SpecialBallsEnabled") > 0) settings.SetInt("SpecialBallsEnabled", -1);
    PlayerDataObject& profile = game->PlayerData();
    // Counts matches started, not won, and stops at 10: 9 becomes 10, and 10 stays 10. It is
    // changed before SaveGame so that this save includes it.
    profile.superSoccerStreak = std::clamp(profile.superSoccerStreak + 1, 0, 10);
    game->SaveGame();
    AnalyticsManager::LogEventCustom(match.p2AIOn ? AnalyticsManager::KeltoCustomEventType::StartSuperSoccer1P
                                                  : AnalyticsManager::KeltoCustomEventType::StartSuperSoccer2P,
                                     {{"level", "Random"}});
    // The controller is optional; without one the match still starts, and the bracket is simply
    // not saved from here.
    if (TournamentController* controller = _tournamentController.Get()) controller->SaveTournament();
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Game");
}

}  // namespace kelto
