/*
 * Turns a page of buttons into commands on the player's profile, the game manager's debug switches
 * and several other managers. OnStart stretches the page over its parent and binds each assigned
 * button to a member function; the same functions are also described as operations. RefreshLabels
 * then rewrites the captions from the live state every frame, so a command only has to change the
 * data. Most commands get their game manager from Game(), which gives null without a profile, and
 * some also require a debug build. Where a command both saves and reloads, the save comes first.
 */
#include "devtools/menus/testing_menu_buttons.h"

#include <fmt/format.h>


#include "characters/skins/skin_manager.h"
#include "characters/skins/skin_set.h"
#include "core/data/catalogue_entries.h"
#include "core/data/static_data_objects.h"
#include "core/game/debug_profile_commands.h"
#include "core/game/game_manager.h"
#include "core/game/koth_challenge_manager.h"
#include "core/game/player_settings.h"
#include "core/game/resource_manager.h"
#include "core/game_phase.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_controller.h"
#include "core/utilities/debug.h"
#include "economy/coins/coin_count_updater.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "menus/screens/menu_handler.h"
#include "progression/tree/kelto_tree.h"
#include "progression/tree/new_progression_menu.h"
#include "save/player_data_object.h"
#include "services/ads/ads_helper.h"
#include "tournament/content_provider.h"
#include "tournament/prizes/tournament_prize_manager.h"

namespace kelto {

KELTO_COMPONENT(TestingMenuButtons);

// The quoted names are separate from the C++ ones. A class cannot have a data member and a
// function of the same name, so where a button and its command are both described as, for example,
// "MoreEnergy", the button's member is called MoreEnergyButton.
void TestingMenuButtons::Describe(Type<TestingMenuButtons>& type) {
    type.Field("OpenAll", &TestingMenuButtons::OpenAll)
        .Field("OpenBasic", &TestingMenuButtons::OpenBasic)
        .Field("ResetMissions", &TestingMenuButtons::ResetMissions)
        .Field("DeletePlayerDataButton", &TestingMenuButtons::DeletePlayerDataButton)
        .Field("DeleteStoredSettings", &TestingMenuButtons::DeleteStoredSettingsButton)
        .Field("AddCoins", &TestingMenuButtons::AddCoins)
        .Field("DecreaseCoins", &TestingMenuButtons::DecreaseCoins)
        .Field("AddTickets", &TestingMenuButtons::AddTickets)
        .Field("ResetTickets", &TestingMenuButtons::ResetTickets)
        .Field("MoreEnergy", &TestingMenuButtons::MoreEnergyButton)
        .Field("ZeroEnergy", &TestingMenuButtons::ZeroEnergyButton)
        .Field("GainStarPoints", &TestingMenuButtons::GainStarPointsButton)
        .Field("AddUpgradePoints", &TestingMenuButtons::AddUpgradePoints)
        .Field("RemoveUpgradePoints", &TestingMenuButtons::RemoveUpgradePoints)
        .Field("MaxUpgradeToAllCharacters", &TestingMenuButtons::MaxUpgradeToAllCharacters)
        .Field("AddTenUpgradePointsToAll", &TestingMenuButtons::AddTenUpgradePointsToAll)
        .Field("DecreaseTenUpgradePointsToAll", &TestingMenuButtons::DecreaseTenUpgradePointsToAll)
        .Field("ResetAllUpgradesToMin", &TestingMenuButtons::ResetAllUpgradesToMin)
        .Field("IncreaseOnBoarding", &TestingMenuButtons::IncreaseOnBoarding)
        .Field("ResetOnBoarding", &TestingMenuButtons::ResetOnBoarding)
        .Field("SkipOnboarding", &TestingMenuButtons::SkipOnboardingButton)
        .Field("IncreaseOverride", &TestingMenuButtons::IncreaseOverride)
        .Field("ResetOverride", &TestingMenuButtons::ResetOverride)
        .Field("IncreaseAI", &TestingMenuButtons::IncreaseAI)
        .Field("ResetAI", &TestingMenuButtons::ResetAI)
        .Field("TestLevel", &TestingMenuButtons::TestLevelButton)
        .Field("StartTestLevel", &TestingMenuButtons::StartTestLevelButton)
        .Field("AlternativeControls", &TestingMenuButtons::AlternativeControlsButton)
        .Field("InGameFPSCounter", &TestingMenuButtons::InGameFPSCounterButton)
        .Field("GetNextMission", &TestingMenuButtons::GetNextMission)
        .Field("WinTournamentMatchButton", &TestingMenuButtons::WinTournamentMatchButton)
        .Field("LoseTournamentMatchButton", &TestingMenuButtons::LoseTournamentMatchButton)
        .Field("ReloadScene", &TestingMenuButtons::ReloadScene)
        .Field("ChangeLanguage", &TestingMenuButtons::ChangeLanguage)
        .Field("CommercialBreak", &TestingMenuButtons::CommercialBreak)
        .Field("ResetAdSkip", &TestingMenuButtons::ResetAdSkip)
        .Field("AdNetwork", &TestingMenuButtons::AdNetworkButton)
        .Field("TestNinjaSkinChange", &TestingMenuButtons::TestNinjaSkinChangeButton)
        .Field("ToggleDebugMenu", &TestingMenuButtons::ToggleDebugMenu)
        .Field("HideDebug", &TestingMenuButtons::HideDebug)
        .Field("ResetEveryplayFailSafeState", &TestingMenuButtons::ResetEveryplayFailSafeState)
        .Field("FacebookInit", &TestingMenuButtons::FacebookInit)
        .Field("FacebookLogin", &TestingMenuButtons::FacebookLogin)
        .Field("Language", &TestingMenuButtons::Language)
        .Field("everyplayFailSafeState", &TestingMenuButtons::everyplayFailSafeState)
        .Field("AllContainer", &TestingMenuButtons::AllContainer)
        .Field("ChallengeID", &TestingMenuButtons::ChallengeID)
        .Operation("openAllCarsLevelsHelmets", &TestingMenuButtons::openAllCarsLevelsHelmets)
        .Operation("openBasicCarsLevelsHelmets", &TestingMenuButtons::openBasicCarsLevelsHelmets)
        .Operation("resetMissions", &TestingMenuButtons::resetMissions)
        .Operation("DeletePlayerData", &TestingMenuButtons::DeletePlayerData)
        .Operation("DeleteStoredSettings", &TestingMenuButtons::DeleteStoredSettings)
        .Operation("addCoins", &TestingMenuButtons::addCoins)
        .Operation("decreaseCoins", &TestingMenuButtons::decreaseCoins)
        .Operation("OnClickAddTickets", &TestingMenuButtons::OnClickAddTickets)
        .Operation("OnClickResetTickets", &TestingMenuButtons::OnClickResetTickets)
        .Operation("MoreEnergy", &TestingMenuButtons::MoreEnergy)
        .Operation("ZeroEnergy", &TestingMenuButtons::ZeroEnergy)
        .Operation("GainStarPoints", &TestingMenuButtons::GainStarPoints)
        .Operation("addMaxUpgradePoints", &TestingMenuButtons::addMaxUpgradePoints)
        .Operation("removeAllNonUsedUpgradePoints", &TestingMenuButtons::removeAllNonUsedUpgradePoints)
        .Operation("upgradeAllCharactersToMax", &TestingMenuButtons::upgradeAllCharactersToMax)
        .Operation("addTenUpgradePointsToAll", &TestingMenuButtons::addTenUpgradePointsToAll)
        .Operation("decreaseTenUpgradePointsToAll", &TestingMenuButtons::decreaseTenUpgradePointsToAll)
        .Operation("resetAllCharactersToMin", &TestingMenuButtons::resetAllCharactersToMin)
        .Operation("increaseOnBoarding", &TestingMenuButtons::increaseOnBoarding)
        .Operation("resetOnBoarding", &TestingMenuButtons::resetOnBoarding)
        .Operation("SkipOnboarding", &TestingMenuButtons::SkipOnboarding)
        .Operation("increaseOverride", &TestingMenuButtons::increaseOverride)
        .Operation("resetOverride", &TestingMenuButtons::resetOverride)
        .Operation("increaseAI", &TestingMenuButtons::increaseAI)
        .Operation("resetAI", &TestingMenuButtons::resetAI)
        .Operation("TestLevel", &TestingMenuButtons::TestLevel)
        .Operation("StartTestLevel", &TestingMenuButtons::StartTestLevel)
        .Operation("AlternativeControls", &TestingMenuButtons::AlternativeControls)
        .Operation("InGameFPSCounter", &TestingMenuButtons::InGameFPSCounter)
        .Operation("getNextMission", &TestingMenuButtons::getNextMission)
        .Operation("WinTournamentMatch", &TestingMenuButtons::WinTournamentMatch)
        .Operation("LoseTournamentMatch", &TestingMenuButtons::LoseTournamentMatch)
        .Operation("reloadScene", &TestingMenuButtons::reloadScene)
        .Operation("changeLanguage", &TestingMenuButtons::changeLanguage)
        .Operation("CommercialBreakScene", &TestingMenuButtons::CommercialBreakScene)
        .Operation("resetAdSkip", &TestingMenuButtons::resetAdSkip)
        .Operation("AdNetwork", &TestingMenuButtons::AdNetwork)
        .Operation("TestNinjaSkinChange", &TestingMenuButtons::TestNinjaSkinChange)
        .Operation("toggleDebugMenu", &TestingMenuButtons::toggleDebugMenu)
        .Operation("hideDebugMenu", &TestingMenuButtons::hideDebugMenu)
        .DebugTool();
}

namespace {

// Folds two conditions into one null result, no manager and no profile, so that a caller can use
// PlayerData() after a single test.
GameManager* Game() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game : nullptr;
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

/// Marks every mission of each tree played and every reward open, by a copy of the tree made under a holder that
/// never shows, so that none of its hooks runs.
void FinishTrees(const std::vector<const Template*>& trees) {
    SceneObject& holder = SceneObject::Create("TreesBeingFinished");
    // The holder has to be inactive before the first copy is made under it. Switched off later, it
    // would let the hooks of the copies run first.
    holder.SetActive(false);
    for (const Template* tree : trees) {
        // Empty entries in the list are allowed and skipped, and so is a copy without a tree
        // component or without a root.
        if (!tree) continue;
        SceneObject& copy = Assets::Instantiate(*tree, {}, &holder);
        if (auto* model = copy.Get<KeltoTree>())
            if (KeltoNode* root = model->Root()) model->MarkAllMissionsDone(*root);
    }
    // The copies hang under the holder, and this one call is the only clean-up for all of them.
    // The trees handed in are templates and stay.
    SceneObject::Destroy(holder);
}

}  // namespace

// Pairs each button with its command. A new command needs a line here and, to be reachable by
// name, an Operation line in Describe.
void TestingMenuButtons::OnStart() {
    ResizeTestingMenu();
    Bind(OpenAll, &TestingMenuButtons::openAllCarsLevelsHelmets);
    Bind(OpenBasic, &TestingMenuButtons::openBasicCarsLevelsHelmets);
    Bind(ResetMissions, &TestingMenuButtons::resetMissions);
    Bind(DeletePlayerDataButton, &TestingMenuButtons::DeletePlayerData);
    Bind(DeleteStoredSettingsButton, &TestingMenuButtons::DeleteStoredSettings);
    Bind(AddCoins, &TestingMenuButtons::addCoins);
    Bind(DecreaseCoins, &TestingMenuButtons::decreaseCoins);
    Bind(AddTickets, &TestingMenuButtons::OnClickAddTickets);
    Bind(ResetTickets, &TestingMenuButtons::OnClickResetTickets);
    Bind(MoreEnergyButton, &TestingMenuButtons::MoreEnergy);
    Bind(ZeroEnergyButton, &TestingMenuButtons::ZeroEnergy);
    Bind(GainStarPointsButton, &TestingMenuButtons::GainStarPoints);
    Bind(AddUpgradePoints, &TestingMenuButtons::addMaxUpgradePoints);
    Bind(RemoveUpgradePoints, &TestingMenuButtons::removeAllNonUsedUpgradePoints);
    Bind(MaxUpgradeToAllCharacters, &TestingMenuButtons::upgradeAllCharactersToMax);
    Bind(AddTenUpgradePointsToAll, &TestingMenuButtons::addTenUpgradePointsToAll);
    Bind(DecreaseTenUpgradePointsToAll, &TestingMenuButtons::decreaseTenUpgradePointsToAll);
    Bind(ResetAllUpgradesToMin, &TestingMenuButtons::resetAllCharactersToMin);
    Bind(IncreaseOnBoarding, &TestingMenuButtons::increaseOnBoarding);
    Bind(ResetOnBoarding, &TestingMenuButtons::resetOnBoarding);
    Bind(SkipOnboardingButton, &TestingMenuButtons::SkipOnboarding);
    Bind(IncreaseOverride, &TestingMenuButtons::increaseOverride);
    Bind(ResetOverride, &TestingMenuButtons::resetOverride);
    Bind(IncreaseAI, &TestingMenuButtons::increaseAI);
    Bind(ResetAI, &TestingMenuButtons::resetAI);
    Bind(TestLevelButton, &TestingMenuButtons::TestLevel);
    Bind(StartTestLevelButton, &TestingMenuButtons::StartTestLevel);
    Bind(AlternativeControlsButton, &TestingMenuButtons::AlternativeControls);
    Bind(InGameFPSCounterButton, &TestingMenuButtons::InGameFPSCounter);
    Bind(GetNextMission, &TestingMenuButtons::getNextMission);
    Bind(WinTournamentMatchButton, &TestingMenuButtons::WinTournamentMatch);
    Bind(LoseTournamentMatchButton, &TestingMenuButtons::LoseTournamentMatch);
    Bind(ReloadScene, &TestingMenuButtons::reloadScene);
    Bind(ChangeLanguage, &TestingMenuButtons::changeLanguage);
    Bind(CommercialBreak, &TestingMenuButtons::CommercialBreakScene);
    Bind(ResetAdSkip, &TestingMenuButtons::resetAdSkip);
    Bind(AdNetworkButton, &TestingMenuButtons::AdNetwork);
    Bind(TestNinjaSkinChangeButton, &TestingMenuButtons::TestNinjaSkinChange);
    Bind(ToggleDebugMenu, &TestingMenuButtons::toggleDebugMenu);
    Bind(HideDebug, &TestingMenuButtons::hideDebugMenu);
    // The services these stood for are not part of the game.
    Bind(ResetEveryplayFailSafeState, &TestingMenuButtons::DoNothing);
    Bind(FacebookInit, &TestingMenuButtons::DoNothing);
    Bind(FacebookLogin, &TestingMenuButtons::DoNothing);
    // Writes the captions once now, so that they do not have to wait for the first OnFrame.
    RefreshLabels();
}

// Makes the page cover its parent. With the anchors at opposite corners and no extra size or
// offset, a parent 1920 wide gives a page of (1 - 0) * 1920 + 0 = 1920. An object without a
// RectTransform only has its scale set.
void TestingMenuButtons::ResizeTestingMenu() {
    Owner().SetLocalScale({1, 1, 1});
    if (auto* rect = Owner().Get<RectTransform>()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {0, 0};
    }
}

// The command arrives as a pointer to a member function and is captured by value, so each listener
// calls its own command on this page. A button that is not assigned, or has no Button component,
// is passed over, which lets a page leave buttons out.
void TestingMenuButtons::Bind(const Ref<SceneObject>& button, void (TestingMenuButtons::*command)()) {
    if (!button) return;
    if (auto* control = button->Get<Button>()) control->onClick.Add(*this, [this, command] { (this->*command)(); });
}

// Finds the text below the button instead of needing a field for each caption; if either is
// missing, nothing is written.
void TestingMenuButtons::SetLabel(const Ref<SceneObject>& button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->GetInChildren<Text>(true)) label->SetText(text);
}

void TestingMenuButtons::OnFrame() {
    RefreshLabels();
}

// Reads the profile and the game manager afresh on each call and keeps no copy, so a change made
// anywhere shows in the next frame. Without a profile the captions keep their last text.
void TestingMenuButtons::RefreshLabels() {
    GameManager* game = Game();
    if (!game) return;
    const PlayerDataObject& p = game->PlayerData();
    if (auto* localization = LocalizationManager::Instance())
        SetLabel(Language, "Language: " + EnumName(localization->GetCurrentLanguage()));
    SetLabel(AddTickets, fmt::format("Add Ticket : {}", p.tickets));
    SetLabel(InGameFPSCounterButton, "InGame FPS Counter: " + TrueFalse(game->FPSCounterOn));
    // The profile holds the network as a plain number, so it is cast to the enumeration to get a
    // name for the caption.
    SetLabel(AdNetworkButton, "AdNetwork: " + EnumName(static_cast<AdsHelper::AdNetworkIds>(p.adNetworkId)));
    SetLabel(FacebookInit, "DISABLED");
    SetLabel(FacebookLogin, "DISABLED");
    if (everyplayFailSafeState)
        if (auto* text = everyplayFailSafeState->GetInChildren<Text>(true)) text->SetText(game->CrosspromoTitle);
    SetLabel(AlternativeControlsButton, "Use Alternative Controls: " + TrueFalse(p.useAlternativeControlsFor1P));
    SetLabel(StartTestLevelButton, fmt::format("KotH-ID: {}", p.currentKoth));
    // Shows the phase as a number, so each press of increaseOnBoarding can be followed in the
    // caption.
    SetLabel(IncreaseOnBoarding, fmt::format("Increase Onboarding by 1: {}", p.gamePhase));
    SetLabel(TestLevelButton, "Use Test Level: " + TrueFalse(game->useTestLevel));
    SetLabel(IncreaseAI, fmt::format("Increase Tournament AI: {}", p.AIDifficultyTournament));
}

// The common last step of commands whose effect needs a newly loaded menu. Without a scene
// controller nothing is loaded, but the changes the command has already made remain.
void TestingMenuButtons::LoadMenu() {
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene("Menu");
}

// Brings the profile to a state with everything opened: first the catalogue, then the first-time
// flow marked as done, then missions and nodes, then skins. If the scene has no menu handler
// holding the progression screen, the trees are not played through, while the other steps still
// run. The same goes for a missing SkinManager.
void TestingMenuButtons::openAllCarsLevelsHelmets() {
    GameManager* game = Game();
    if (!IsDebugBuild() || !game) return;
    DebugProfileCommands::UnlockCatalogue(*game);
    PlayerDataObject& p = game->PlayerData();
    p.FirstTimeFlowDone = true;
    p.gamePhase = GamePhase::FlowDone;
    DebugProfileCommands::SetFirstTimeFlowTable(p);
    p.CarouselTarget = "Football";
    // Both tables are replaced by empty ones before the trees are walked. Emptied afterwards, they
    // would lose whatever the walk had recorded in them.
    p.MissionStates.emplace();
    p.NodeStates.emplace();
    // Every tree of the progression screen, played through from its root.
    if (auto* handler = World::FindObjectOfType<MenuHandler>())
        if (SceneObject* screen = handler->GetMenu(Menus::NewProgressionMenu))
            if (auto* progression = screen->Get<NewProgressionMenu>()) FinishTrees(progression->Trees());
    p.FirstTimeFlowStarted = DateTime::LongPast();
    if (auto* skins = SkinManager::Instance()) skins->UnlockAllSkins();
    // Saving comes before the reload, so the changes are handed over for storing before another
    // scene is asked for.
    game->SaveGame();
    reloadScene();
}

// The counterpart of openAllCarsLevelsHelmets: it applies the shared basic state first, then
// rebuilds the list of unlocked parts from nothing.
void TestingMenuButtons::openBasicCarsLevelsHelmets() {
    GameManager* game = Game();
    if (!IsDebugBuild() || !game) return;
    DebugProfileCommands::OpenBasic(*game);
    PlayerDataObject& p = game->PlayerData();
    p.MaxTickets = 10;
    // The list may be absent in a profile, so it is created before it is used. Clearing it then
    // removes the parts unlocked earlier, which leaves just those added below.
    if (!p.UnlockedParts) p.UnlockedParts.emplace();
    p.UnlockedParts->Clear();
    // Adds two names for each of 14 ids and 3 groups, 14 * 3 * 2 = 84 in all. A character with an
    // id outside 1 to 14 gets no parts here, so the bound has to follow the range of CarID.
    for (int id = 1; id <= 14; ++id)
        for (SkinGroups group : {SkinGroups::Helmet, SkinGroups::Car, SkinGroups::Effects}) {
            // The name is one part of a composed key: for a character N and a group G the entries
            // are "DefaultNSkinG" and "RedNSkinG". The spelling has to match the keys used where
            // parts are looked up.
            const std::string name = CharacterName(static_cast<CarID>(id));
            p.UnlockedParts->Add("Default" + name + "Skin" + GroupName(group));
            p.UnlockedParts->Add("Red" + name + "Skin" + GroupName(group));
        }
    // Must follow the rebuilding of the list; called earlier, the provider would find the old
    // parts in the profile.
    if (auto* provider = ContentProvider::Instance()) provider->ReloadLockedItems();
    game->SaveGame();
    reloadScene();
}

// Each emplace() leaves a table that is present but empty, in contrast to reset(), which would
// leave none. All four are replaced together, so no node, mission or reward state outlives the
// others.
void TestingMenuButtons::resetMissions() {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& p = game->PlayerData();
    p.LastSelectedNode.emplace();
    p.NodeStates.emplace();
    p.MissionStates.emplace();
    p.RewardStates.emplace();
    game->SaveGame();
    reloadScene();
}

// Clearing is left entirely to the game manager, so there is no separate save here. The menu is
// loaded afterwards, once the old data has been cleared.
void TestingMenuButtons::DeletePlayerData() {
    GameManager* game = Game();
    if (!game) return;
    game->ClearPlayerData();
    LoadMenu();
}

// Asks for no profile, unlike most commands, because the stored settings are reached through their
// own object.
void TestingMenuButtons::DeleteStoredSettings() {
    PlayerSettings().DeleteAll();
}

void TestingMenuButtons::addCoins() {
    GameManager* game = Game();
    if (!IsDebugBuild() || !game) return;
    PlayerDataObject& p = game->PlayerData();
    // The new balance is the old one plus 1001, so 500 coins become 1501.
    p.SetCoins(p.coins() + 1001);
    game->SaveGame();
    // The updater needs a place on the screen to start from, and that is the button. When the
    // command is called with no button assigned, the coins are still added and only this step is
    // left out.
    if (AddCoins) CoinCountUpdater::CoinsAddedFrom(AddCoins->Position());
    // Calculated last, when the profile already holds the new balance.
    if (auto* provider = ContentProvider::Instance()) provider->CalculateProbabilities();
}

// Sets the balance to 0 whatever it was; it does not take away a fixed amount.
void TestingMenuButtons::decreaseCoins() {
    GameManager* game = Game();
    if (!IsDebugBuild() || !game) return;
    game->PlayerData().SetCoins(0);
    game->SaveGame();
}

// Raises UnclaimedTickets and leaves tickets, the number in the button's caption, as it is.
void TestingMenuButtons::OnClickAddTickets() {
    if (GameManager* game = Game()) ++game->PlayerData().UnclaimedTickets;
}

// Clears tickets only; those still unclaimed stay. The change is made in memory, with no save
// here.
void TestingMenuButtons::OnClickResetTickets() {
    if (GameManager* game = Game()) game->PlayerData().tickets = 0;
}

// Goes through the resource manager, whereas ZeroEnergy writes the profile's field directly. It
// therefore depends on that manager being present and does not ask for a profile itself.
void TestingMenuButtons::MoreEnergy() {
    if (auto* resources = ResourceManager::Instance()) resources->GiveRawEnergy(10, "Debug");
}

void TestingMenuButtons::ZeroEnergy() {
    if (GameManager* game = Game()) game->PlayerData().energy = 0;
}

// Needs only the prize manager, which gets the 1000 points and does the rest.
void TestingMenuButtons::GainStarPoints() {
    if (auto* prizes = TournamentPrizeManager::Instance()) prizes->UpdatePoints(1000);
}

// The 300 is a new total, not an increase: removeAllNonUsedUpgradePoints makes the same call with
// 0 to empty the store. Pressing twice therefore still gives 300.
void TestingMenuButtons::addMaxUpgradePoints() {
    if (GameManager* game = Game()) {
        DebugProfileCommands::SetUpgradePoints(*game, 300);
        game->SaveGame();
    }
}

void TestingMenuButtons::removeAllNonUsedUpgradePoints() {
    if (GameManager* game = Game()) {
        DebugProfileCommands::SetUpgradePoints(*game, 0);
        game->SaveGame();
    }
}

void TestingMenuButtons::upgradeAllCharactersToMax() {
    if (GameManager* game = Game()) DebugProfileCommands::UpgradeAllToMax(*game);
}

// ChangeLevels takes a function from an old level to a new one, here without an upper bound: 5
// becomes 15, and 15 becomes 25 on the next press.
void TestingMenuButtons::addTenUpgradePointsToAll() {
    if (GameManager* game = Game()) DebugProfileCommands::ChangeLevels(*game, [](int level) { return level + 10; });
}

// A level of 4 becomes -6. As nothing is clamped, addTenUpgradePointsToAll afterwards leads back
// to 4.
void TestingMenuButtons::decreaseTenUpgradePointsToAll() {
    // No lower bound: levels may go below 0.
    if (GameManager* game = Game()) DebugProfileCommands::ChangeLevels(*game, [](int level) { return level - 10; });
}

// The function ignores the old level, so this also brings negative levels back to 0.
void TestingMenuButtons::resetAllCharactersToMin() {
    if (GameManager* game = Game()) DebugProfileCommands::ChangeLevels(*game, [](int) { return 0; });
}

// Moves the phase on by one, with no upper limit here, and starts the flow's time again from now.
// It saves but loads no scene, so the current one stays open.
void TestingMenuButtons::increaseOnBoarding() {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& p = game->PlayerData();
    ++p.gamePhase;
    p.FirstTimeFlowStarted = DateTime{game->GetServerOrDeviceTime()};
    Debug::Log(fmt::format("OnBoardingPhase: {}", p.gamePhase));
    game->SaveGame();
}

void TestingMenuButtons::resetOnBoarding() {
    GameManager* game = Game();
    if (!game) return;
    // Runs before the assignments below, so where both write the same field, the values set here
    // are the ones that remain.
    DebugProfileCommands::ResetOnBoarding(*game);
    PlayerDataObject& p = game->PlayerData();
    // Leaves the profile with no table of times at all, not with an empty one.
    p.FirstTimeFlowTimes.reset();
    p.CarouselTarget = "Football";
    // Starting now and not done is the opposite of SkipOnboarding, which sets a start in the
    // distant past and marks the flow as done.
    p.FirstTimeFlowStarted = DateTime{game->GetServerOrDeviceTime()};
    p.FirstTimeFlowDone = false;
    game->SaveGame();
    reloadScene();
}

// Marks the flow as finished in the profile held in memory. Nothing is saved or reloaded here, so
// the change reaches storage only with a later save, such as that of another command.
void TestingMenuButtons::SkipOnboarding() {
    GameManager* game = Game();
    if (!game) return;
    PlayerDataObject& p = game->PlayerData();
    // A phase of its own, not the FlowDone that openAllCarsLevelsHelmets sets, so a skipped flow
    // can still be told from a finished one.
    p.gamePhase = GamePhase::SkippedFlow;
    p.FirstTimeFlowDone = true;
    p.FirstTimeFlowStarted = DateTime::LongPast();
    DebugProfileCommands::SetFirstTimeFlowTable(p);
    p.CarouselTarget = "Football";
}

// The override belongs to the game manager, not to the profile, although Game() still asks for a
// profile before it can be changed.
void TestingMenuButtons::increaseOverride() {
    if (GameManager* game = Game()) ++game->overrideMatchLength;
}

// Zero means no override: VariableToText with id 0 shows it as "Disabled".
void TestingMenuButtons::resetOverride() {
    if (GameManager* game = Game()) game->overrideMatchLength = 0;
}

// Goes up in steps of 25 with no limit here: 0, 25, 50 and so on. This is the tournament's value;
// MissionTestingMenu steps a separate one for challenges.
void TestingMenuButtons::increaseAI() {
    if (GameManager* game = Game()) game->PlayerData().AIDifficultyTournament += 25;
}

void TestingMenuButtons::resetAI() {
    if (GameManager* game = Game()) game->PlayerData().AIDifficultyTournament = 0;
}

void TestingMenuButtons::TestLevel() {
    if (GameManager* game = Game()) game->useTestLevel = !game->useTestLevel;
}

// Loads no scene itself. It hands over to the challenge manager's daily update, and the button's
// caption shows the profile's currentKoth.
void TestingMenuButtons::StartTestLevel() {
    if (GameManager* game = Game()) game->kothChallengeManager().UpdateDaily(true);
}

// This switch is kept in the profile, while the test level and the frame counter switches are kept
// in the game manager.
void TestingMenuButtons::AlternativeControls() {
    if (GameManager* game = Game())
        game->PlayerData().useAlternativeControlsFor1P = !game->PlayerData().useAlternativeControlsFor1P;
}

void TestingMenuButtons::InGameFPSCounter() {
    if (GameManager* game = Game()) game->FPSCounterOn = !game->FPSCounterOn;
}

void TestingMenuButtons::getNextMission() {
    GameManager* game = Game();
    if (!game) return;
    // Without an input field the id is "-1", and IsChallengeId decides about it as it does about
    // typed text.
    const std::string id = ChallengeID ? ChallengeID->Value() : "-1";
    if (!DebugProfileCommands::IsChallengeId(id)) return;
    // The id serves only as a gate: every accepted one adds the same single step to the count.
    ++game->PlayerData().statistics->dailyKeltoChallengesCompleted;
}

void TestingMenuButtons::WinTournamentMatch() {
    if (GameManager* game = Game()) {
        // The result is given as a code, 1 for a win and 2 for a loss. It is set before the menu
        // is loaded, so the menu starts with the result in place.
        DebugProfileCommands::SetTournamentResult(*game, 1);
        LoadMenu();
    }
}

void TestingMenuButtons::LoseTournamentMatch() {
    if (GameManager* game = Game()) {
        DebugProfileCommands::SetTournamentResult(*game, 2);
        LoadMenu();
    }
}

// Goes to the Menu scene whichever scene is open. Loading does not depend on a profile; only the
// log line does.
void TestingMenuButtons::reloadScene() {
    LoadMenu();
    if (GameManager* game = Game()) Debug::Log(fmt::format("OnBoardingPhase: {}", game->PlayerData().gamePhase));
}

void TestingMenuButtons::changeLanguage() {
    if (!IsDebugBuild()) return;
    // The menu is loaded again only when NextLanguage reports success; otherwise the open scene
    // stays untouched.
    if (DebugProfileCommands::NextLanguage()) LoadMenu();
}

void TestingMenuButtons::CommercialBreakScene() {
    if (auto* scenes = SceneController::Instance()) scenes->LoadScene(SceneController::CommercialBreak);
}

void TestingMenuButtons::resetAdSkip() {
    GameManager* game = Game();
    if (!game) return;
    // The time is read once, so the moment stored and the moment logged are the same.
    const DateTicks now = game->GetServerOrDeviceTime();
    game->PlayerData().resetAdSkip = DateTime{now};
    Log::Info("resetAdSkip: " + FormatDateTime(now));
}

void TestingMenuButtons::AdNetwork() {
    GameManager* game = Game();
    if (!game) return;
    // A reference into the profile, so the assignment below changes the stored number directly.
    int& id = game->PlayerData().adNetworkId;
    // Steps through the networks in a circle. From AdMob the next number is greater than AdMob, so
    // the id falls back to the first network; from a lower id it just rises by one. This needs
    // AdMob to stay the last value and the numbers between to have no gaps.
    id = id + 1 > static_cast<int>(AdsHelper::AdNetworkIds::AdMob) ? static_cast<int>(AdsHelper::AdNetworkIds::OrvaneAds)
                                                                     : id + 1;
    // Follows the change of id, so that the order is worked out with the new network in the
    // profile.
    if (auto* ads = AdsHelper::Instance()) ads->UpdateNetworkOrder();
}

void TestingMenuButtons::TestNinjaSkinChange() {
    auto* skins = SkinManager::Instance();
    // The game manager is not used below; the test only makes sure that there is a profile before
    // skins are changed.
    if (!skins || !Game()) return;
    // Here the group is passed as its own argument and is not part of the name, unlike the part
    // names built in openBasicCarsLevelsHelmets.
    skins->ChangeCustomSkinGroup("Upgradedmotocross2Skin", SkinGroups::Car, CarID::motocross2, true, nullptr, true);
    skins->ChangeCustomSkinGroup("UpgradedsportscarSkin", SkinGroups::Helmet, CarID::sportscar, true, nullptr, true);
}

// Switches the container and leaves this component's own object alone, so the same command can
// bring the contents back.
void TestingMenuButtons::toggleDebugMenu() {
    if (AllContainer) AllContainer->SetActive(!AllContainer->ActiveSelf());
}

// Switches off the page's own object, in a debug build only. OnFrame then stops too, so something
// outside the page has to activate it again.
void TestingMenuButtons::hideDebugMenu() {
    if (IsDebugBuild()) Owner().SetActive(false);
}

}  // namespace kelto
