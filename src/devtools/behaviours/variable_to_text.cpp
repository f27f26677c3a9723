/*
 * Remembers the label's own text at the start, then rewrites the label as that text plus a number
 * whenever the watched number changes.
 */
#include "devtools/behaviours/variable_to_text.h"

#include <fmt/format.h>

#include "core/game/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(VariableToText);

void VariableToText::Describe(Type<VariableToText>& type) {
    type.Field("id", &VariableToText::id).DebugTool();
}

void VariableToText::OnStart() {
    if (auto* label = Owner().Get<Text>()) text = label->text;
}

void VariableToText::OnFrame() {
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    int value = 0;
    if (id == 0) value = game->overrideMatchLength;
    else if (id == 1 && game->HasProfile()) value = game->PlayerData().AIDifficulty;
    else return;
    // Since oml starts at -5, a first value of 0 still counts as a change and gets written, as
    // "Disabled" when id is 0.
    if (value == oml) return;
    oml = value;
    if (auto* label = Owner().Get<Text>())
        label->SetText(id == 0 && value == 0 ? text + " Disabled" : fmt::format("{} {}", text, value));
}

}  // namespace kelto
