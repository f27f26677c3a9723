/*
 * Moves text keys from the profile's pending list to the dialog queue. AddNotice appends a key and
 * asks for a save; CheckNotices later turns the whole list into dialogs, clears it and asks for
 * another save. Both work on the game manager's profile and do nothing without one.
 */
#include "core/game/message_manager.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/dialog_queue.h"
#include "core/game/game_manager.h"
#include "core/localization/localization_manager.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(MessageManager);

void MessageManager::Describe(Type<MessageManager>& type) {
    type.Operation("AddNotice", &MessageManager::AddNotice);
}

namespace {
// The menu screen of the one-player super-soccer tournament.
constexpr int SuperSoccer1PTournament = 17;
}  // namespace

Routine MessageManager::Init() {
    co_await NextFrame();
}

void MessageManager::CheckNotices() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    auto& notices = game->PlayerData().pendingNotices;
    DialogQueue* dialogs = DialogQueue::Current();
    if (!notices || notices->empty() || !dialogs) return;
    LocalizationManager* texts = LocalizationManager::Instance();
    // Without a localization manager the raw key stands in for its text.
    auto text = [texts](const std::string& key) { return texts ? texts->GetString(key) : key; };
    const std::string title = text("notice");
    for (const String& key : *notices) {
        // A null entry gets no dialog but still leaves the list with the clear below.
        if (!key) continue;
        if (*key == "supersoccer_tournament_info_2") {
            dialogs->Notice(DialogQueue::NoticeLook::Season, title, text(*key), [] {
                NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Navigate, SuperSoccer1PTournament);
            });
        } else if (*key == "new_season_started_winter") {
            dialogs->Notice(DialogQueue::NoticeLook::ThemedSeason, title, text(*key), nullptr);
        } else {
            dialogs->Notice(DialogQueue::NoticeLook::Plain, title, text(*key), nullptr);
        }
    }
    // Clearing and saving belong together: without the save, a stored profile could bring the same
    // notices back after a restart.
    notices->clear();
    game->SaveGame();
}

void MessageManager::AddNotice(std::string key) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile() || key.empty()) return;
    auto& notices = game->PlayerData().pendingNotices;
    // The list is optional and made on first need. Keys are not compared, so one added twice gives
    // two dialogs.
    if (!notices) notices.emplace();
    notices->push_back(String(std::move(key)));
    game->SaveGame();
}

}  // namespace kelto
