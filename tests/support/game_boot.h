#pragma once
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ballgames/scene/football_scene.h"
#include "core/audio/audio_manager.h"
#include "core/game/game_manager.h"
#include "core/scenes/scene_controller.h"
#include "core/time/time_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/clock.h"
#include "engine/platform/paths.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/sntp_responder.h"
#include "engine/scene/world.h"
#include "match/scene/match_state.h"
#include "support/temporary_folder.h"

namespace kelto::testing {

/// The game's own boot on the real content, saving to a real temporary folder, with a silent sound system and
/// trusted time from a time server on loopback, or a silent one.
struct GameBoot {
    static constexpr float Frame = 1.f / 60;

    TemporaryFolder data;
    std::unique_ptr<AudioSystem> audio;
    std::unique_ptr<SntpResponder> server;
    bool online = false;

    /// `date`: what the time server says, when online.
    explicit GameBoot(bool online = false, const char* date = "2026-06-01T12:00:00") {
        Paths::SetDataFolder(data.Path());
        Assets::SetContentFolder("content");
        World::SetSceneBuilder(Assets::BuildScene);
        // Layer names and gravity are content, as the application reads them.
        if (const auto* physics = Assets::Load<PhysicsSettings2D>("Physics")) physics->Apply();
        AudioOptions options;
        options.output = AudioOutput::Silent;
        audio = std::make_unique<AudioSystem>(options);
        AudioManager::UseAudioSystem(audio.get());
        // Offline is a server that never answers: with none set the device's clock would be trusted.
        server = std::make_unique<SntpResponder>(*ParseDateTime(date));
        server->SetSilent(!online);
        this->online = online;
        RemoteSettings::OverrideString(TimeManager::ServerSetting, fmt::format("127.0.0.1:{}", server->Port()));
    }
    ~GameBoot() {
        World::Clear();
        AudioManager::UseAudioSystem(nullptr);
    }

    /// Boots to the menu, and with a time server until the time is trusted.
    GameManager& ToMenu() {
        World::LoadSceneNow("Boot");
        for (int i = 0; i < 600 && !(InMenu() && (!online || GameManager::Instance()->IsOnline())); ++i) {
            World::Frame(Frame);
            if (online) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return *GameManager::Instance();
    }
    /// Frames, with a little real time for workers, until `done` or about `seconds` of real time.
    template <class Done>
    bool RunUntil(Done done, double seconds = 5) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            World::Frame(Frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    /// A real match, not the menus' demo one, as a launcher sets it up; the computer drives the sides asked for.
    static void SetMatch(GameMode mode, int level, int p1Car, int p2Car, bool p1AI = false, bool p2AI = false) {
        MatchSettings& match = GameManager::Instance()->matchSettings;
        match.gameMode = mode;
        match.demoMode = false;
        match.level = level;
        match.p1Car = p1Car;
        match.p2Car = p2Car;
        match.p1AIOn = p1AI;
        match.p2AIOn = p2AI;
    }
    /// Loads the match scene for the match settings already set and plays frames until the match has started
    /// and the scene change's cover has lifted, as the match interface waits for it; none if that takes too long.
    static FootballScene* LoadMatch() {
        World::LoadSceneNow("Game");
        FootballScene* scene = nullptr;
        for (int i = 0; i < 600 && !(scene && scene->Started() && !SceneController::Instance()->IsTransitioning());
             ++i) {
            World::Frame(Frame);
            scene = dynamic_cast<FootballScene*>(BaseScene::Find());
        }
        return scene && scene->Started() ? scene : nullptr;
    }
    static bool InMenu() { return World::ActiveScene() && World::ActiveScene()->Name() == "Menu"; }
};

}  // namespace kelto::testing
