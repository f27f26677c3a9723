/*
 * Drives the boot. `OnStart` plugs the hooks and starts one routine that walks a fixed table of
 * manager steps, waits for each and records its time. After the last step the routine applies the
 * A/B test, subscribes to scene loads and loads the first menu and the additive scenes. From then
 * on each scene load starts a routine that initialises the menu objects, one kind after another.
 * `initialMenu` links the parts: it may be replaced from outside, by the A/B test or by
 * `LoadInitialScene`, up to the moment it is loaded.
 */
#include "startup/manager_loader.h"

#include <fmt/format.h>

#include <functional>

#include "characters/mascot/new_bobblehead_manager.h"
#include "characters/skins/skin_manager.h"
#include "core/audio/audio_manager.h"
#include "core/data/content_observer.h"
#include "core/data/nb_database.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/game_services.h"
#include "core/game/message_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "core/remote/ab_test_manager.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "core/scenes/menu_initializable.h"
#include "core/scenes/scene_controller.h"
#include "core/scenes/scene_loads.h"
#include "core/time/time_manager.h"
#include "core/utilities/debug.h"
#include "economy/boosters/booster_manager.h"
#include "economy/offers/offer_manager.h"
#include "economy/store/iap_manager.h"
#include "engine/base/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/input/input_manager.h"
#include "menus/tutorial/tutorial_manager.h"
#include "progression/leaderboards/kelto_leaderboard_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_v2.h"
#include "services/recording/recording_manager.h"
#include "startup/floor_plugs.h"
#include "startup/match_plugs.h"
#include "startup/match_result_consumers.h"
#include "tournament/content_provider.h"
#include "tournament/prizes/tournament_prize_manager.h"
#include "tournament/seasons/tournament_rank_manager.h"
#include "tournament/seasons/tournament_season_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/themes/theme_manager.h"

namespace kelto {
namespace {

/// A manager's step: its start-up routine, started on its own object. None when the manager is missing, which is
/// a fault of the boot scene; the start-up goes on without it.
using StartStep = std::function<RoutineHandle()>;

// A missing manager is logged under its registered type name, or under a general phrase when the
// type is not registered. The empty handle that comes back is awaited by the start-up loop like
// any other.
template <class M>
RoutineHandle StartInit() {
    auto* manager = M::Instance();
    if (!manager) {
        const TypeInfo* type = TypeInfo::Find(typeid(M));
        Log::Fault(fmt::format("the boot scene has no {}", type ? type->Name() : "manager of a start-up step"));
        return {};
    }
    return manager->Start(manager->Init());
}

// Written out by hand because this helper's routine is called `Initialize`, while the template
// calls `Init`.
RoutineHandle StartAdsHelper() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) {
        Log::Fault("the boot scene has no AdsHelper");
        return {};
    }
    return ads->Start(ads->Initialize());
}

/// The leaderboards run only where the loader's object, one of its active children or the game manager's object
/// carries them.
KeltoLeaderboardManager* FindLeaderboards(const SceneObject& loader) {
    // The loader's own tree is searched first and wins when both places carry leaderboards.
    if (auto* found = loader.GetInChildren<KeltoLeaderboardManager>()) return found;
    if (auto* game = GameManager::Instance()) return game->Owner().GetInChildren<KeltoLeaderboardManager>();
    return nullptr;
}

// An empty `start` tells the start-up loop to find the manager itself; `key` labels the step's
// entry in the loading times.
struct Step {
    const char* key;
    StartStep start;
};

// The order of the rows is the order of the start. As the loop waits for each routine to end,
// moving a row changes which managers are ready when a later `Init` runs. The table is built on
// the first call and kept.
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps{
        {"NBKeltoEventManger", StartInit<NBKeltoEventManager>},  // the key is misspelt in the logs we compare
        {"NBDatabase", StartInit<NBDatabase>},
        {"DialogManager", StartInit<DialogManager>},
        {"GameManager", StartInit<GameManager>},
        {"TimeManager", StartInit<TimeManager>},
        {"SkinManager", StartInit<SkinManager>},
        {"LocalizationManager", StartInit<LocalizationManager>},
        {"AnalyticsManager", StartInit<AnalyticsManager>},
        {"NewBobbleheadManager", StartInit<NewBobbleheadManager>},
        {"AudioManager", StartInit<AudioManager>},
        {"ContentObserver", StartInit<ContentObserver>},
        {"IAPManager", StartInit<IAPManager>},
        {"ContentProvider", StartInit<ContentProvider>},
        {"KeltoLeaderboardManager", nullptr},  // sought on the loader, below
        {"AdsHelper", StartAdsHelper},
        {"MessageManager", StartInit<MessageManager>},
        {"TournamentPrizeManager", StartInit<TournamentPrizeManager>},
        {"TournamentRankManager", StartInit<TournamentRankManager>},
        {"ResourceManager", StartInit<ResourceManager>},
        {"RecordingManager", StartInit<RecordingManager>},
        {"StatisticsManager", StartInit<StatisticsManager>},
        {"InputManager", StartInit<InputManager>},
        {"TutorialManager", StartInit<TutorialManager>},
        {"NobrechtRemoteSettingsManager", StartInit<NobrechtRemoteSettingsManager>},
        {"TournamentSeasonManager", StartInit<TournamentSeasonManager>},
        {"AnalyticsManagerV2", StartInit<AnalyticsManagerV2>},
        {"ThemeManager", StartInit<ThemeManager>},
        {"BoosterManager", StartInit<BoosterManager>},
        {"SceneController", StartInit<SceneController>},
        {"OfferManager", StartInit<OfferManager>},
    };
    return steps;
}

/// Prints the debug line of a remote settings update.
class RemoteSettingsProbe {
public:
    static void Register() {
        NBKeltoEventManager::AddObserver(
            [] { return std::string("Test"); },
            [](const NBEvent& se) {
                const bool skippable = NobrechtRemoteSettingsManager::GetBool("AB_Skippable_Intersitital", true);
                Log::Info("Event Fired! : " + se.EventName + "Data" + (skippable ? "True" : "False"));
            },
            NBOrvaneEvents::RemoteSettingsUpdated);
    }
};

}  // namespace

KELTO_COMPONENT(ManagerLoader);

void ManagerLoader::Describe(Type<ManagerLoader>& type) {
    type.Field("initialMenu", &ManagerLoader::initialMenu)
        .Field("additiveScenes", &ManagerLoader::_additiveScenes)
        .Field("transitionCanvas", &ManagerLoader::TransitionCanvas);
}

// The hooks and result consumers go in before the routine starts, because its steps run manager
// code that may already call them.
void ManagerLoader::OnStart() {
    PlugTheFloor();
    PlugMatchResultConsumers();
    PlugTheMatch();
    Start(StartUpRoutine());
}

// Takes the handler off the scene-load event, where it was added with this object as its owner.
void ManagerLoader::OnDestroy() {
    SceneLoads::Loaded().Remove(*this);
}

// Measures from the previous record, or from the routine's start for the first step, then moves
// the mark. With the mark at 2.0 and the clock at 2.5 the entry is 0.5, and the next step counts
// from 2.5.
void ManagerLoader::Record(const char* key) {
    const float now = static_cast<float>(Time::Now());
    managerLoadingTimes.emplace_back(key, now - coroutineStarted);
    coroutineStarted = now;
}

Routine ManagerLoader::StartUpRoutine() {
    if (TransitionCanvas) TransitionCanvas->SetActive(true);
    if (auto* game = GameServices::Current()) game->SetLoadingSocial(true);
    coroutineStarted = static_cast<float>(Time::Now());

    for (const Step& step : Steps()) {
        RoutineHandle running;
        // Only the leaderboards row has no function: its search needs the loader's object, and a
        // `StartStep` takes no argument. When no leaderboards are found, `running` stays empty and
        // the step is still recorded, so the times keep one entry per row.
        if (step.start) {
            running = step.start();
        } else if (auto* leaderboards = FindLeaderboards(Owner())) {
            running = leaderboards->Start(leaderboards->Init());
        }
        co_await running;
        Record(step.key);
    }

    // Comes after every manager step and before the first load, since the test group may name
    // another first scene. An empty name keeps the scene already set.
    if (auto* abTest = ABTestManager::Instance()) {
        abTest->SetABTest();
        if (!abTest->InitialMenu().empty()) SetInitialMenu(abTest->InitialMenu());
    }
    // Subscribed before the first load, so that the first menu's own load event reaches
    // `OnSceneChange` too.
    SubscribeToSceneChange(true);
    LoadInitialScene();
    // Set even when `initialMenu` is empty and nothing was loaded: `PlaySeededMatch` clears the
    // name and then waits for this flag.
    menuInited = true;
    LoadAdditiveScenes();

    if (Debug::isDebugBuild()) {
        RemoteSettingsProbe::Register();
        std::string text = "Manager: LoadingTime\n";
        for (const auto& [key, seconds] : managerLoadingTimes) text += fmt::format("{}: {}\n", key, seconds);
        Debug::Log(text);
    }
}

void ManagerLoader::SubscribeToSceneChange(bool subscribe) {
    SceneLoads::Loaded().Remove(*this);
    if (!subscribe) return;
    // The handler holds a `Ref` and tests it, so a call that comes after the loader is gone does
    // nothing.
    Ref<ManagerLoader> self(this);
    SceneLoads::Loaded().Add(*this, [self](const std::string& scene, bool additive) {
        if (self) self->OnSceneChange(scene, additive);
    });
}

void ManagerLoader::LoadInitialScene() {
    auto* game = GameServices::Current();
    // Only the exact name "Menu" is swapped, so a different scene chosen by the A/B test stays as
    // it is. Without game services there is no flag to ask, and the name stays as well.
    if (initialMenu == "Menu" && game && game->GetFlag("SuperSoccerOnly")) initialMenu = "MainMenu";
    // Straight through the engine: the first menu has no transition and no commercial break.
    if (!initialMenu.empty()) World::LoadScene(initialMenu);
}

void ManagerLoader::LoadAdditiveScenes() {
    for (const auto& scene : _additiveScenes) World::LoadScene(scene, true);
}

// Additive loads count as well: the arguments are ignored, and every load starts a new pass over
// the menu objects then in the world.
void ManagerLoader::OnSceneChange(const std::string&, bool) {
    Start(InitializeMenus());
}

Routine ManagerLoader::InitializeMenus() {
    using Kind = MenuInitializable::Kind;
    // One kind at a time, with each `Init` awaited, so the navigation bar starts only after the
    // menu handler has finished. The search is repeated for each kind because frames may pass
    // during the waits and objects may come or go.
    for (Kind kind : {Kind::MenuHandler, Kind::NavigationBar, Kind::CountUpdater, Kind::BobbleheadUI}) {
        std::vector<Ref<MenuInitializable>> found;
        for (auto* menu : World::FindObjectsOfType<MenuInitializable>())
            if (menu->MenuKind() == kind) found.emplace_back(menu);
        // Count updaters may be several and all are initialised; of any other kind only the first
        // one found is.
        if (kind != Kind::CountUpdater && found.size() > 1) found.resize(1);
        for (const Ref<MenuInitializable>& menu : found) {
            // An earlier `Init` may have taken frames in which this object was destroyed; its
            // `Ref` is then empty.
            if (!menu) continue;
            RoutineHandle running = menu->Start(menu->Init());
            co_await running;
        }
    }
}

}  // namespace kelto
