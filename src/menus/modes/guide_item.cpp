/*
 * Hides a hint's object once its name is in the profile's seen list. Enabling checks the list
 * before it marks, so an automatic hint stays up this time and is switched off when next enabled.
 * Without a profile nothing counts as seen.
 */
#include "menus/modes/guide_item.h"

#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(GuideItem);

void GuideItem::Describe(Type<GuideItem>& type) {
    type.Field("guideName", &GuideItem::guideName).Field("hideAutomatically", &GuideItem::hideAutomatically);
}

bool GuideItem::Seen(const std::string& guideName) {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return false;
    const auto& seen = game->PlayerData().seenGuideItems;
    return seen && seen->Contains(guideName);
}

void GuideItem::MarkSeen(const std::string& guideName) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    auto& seen = game->PlayerData().seenGuideItems;
    // A profile may hold no list yet; the first mark creates it.
    if (!seen) seen.emplace();
    seen->Add(guideName);
}

void GuideItem::OnEnable() {
    if (Seen(guideName)) return Owner().SetActive(false);
    if (hideAutomatically) MarkSeen(guideName);
}

}  // namespace kelto
