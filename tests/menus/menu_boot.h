#pragma once
#include "characters/mascot/new_bobblehead_ui_script.h"
#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "engine/scene/world.h"
#include "match/input/input_manager.h"
#include "menus/screens/menu_handler.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "ui/dialogs/dialog_manager.h"

namespace kelto::testing {

/// The game booted to its menu scene, with the handler's first screen shown and idle.
struct MenuBoot : GameBoot {
    MenuHandler* handler = BootToMenus();
    GameManager& game = *GameManager::Instance();
    PlayerDataObject& profile = game.PlayerData();

    MenuBoot() { Settle(); }
    MenuHandler* BootToMenus() {
        ToMenu();
        return World::FindObjectOfType<MenuHandler>();
    }
    /// Frames until no screen switch runs, at most about two seconds of them.
    bool Settle() {
        for (int i = 0; i < 120; ++i) {
            if (handler->TransitioningTo() == Menus::Null && handler->TransitioningFrom() == Menus::Null) return true;
            World::Frame(Frame);
        }
        return false;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Frame(Frame);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame + 0.5f)); }
    static void BackKey() { InputManager::Instance()->OnKeyDown(InputManager::Keys::AndroidBackButton); }
    static DialogManager& Dialogs() { return *DialogManager::Instance(); }
    /// The profile past the first-time flow, and the flow's bubble gone from the mascot.
    void PastTheFirstTimeFlow() {
        GameManager::Instance()->PlayerData().gamePhase = GamePhase::EverythingOpen;
        GameManager::Instance()->PlayerData().FirstTimeFlowDone = true;
        if (NewBobbleheadUIScript* mascot = NewBobbleheadUIScript::Find()) mascot->HideMessages();
        Seconds(1);
    }
};

}  // namespace kelto::testing
