/*
 * Times the making of many objects in one go, either copies of a template or objects built in
 * code. Both ways run through `Make`, which keeps a reference to each object, so that `ClearScene`
 * can destroy the results of all runs since the last clearing.
 */
#include "devtools/behaviours/gameobject_test.h"

#include <fmt/format.h>
#include <chrono>

#include "core/utilities/debug.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "engine/ui/event_system.h"
#include "ui/elements/editor_markers.h"

namespace kelto {

KELTO_COMPONENT(GameobjectTest);

void GameobjectTest::Describe(Type<GameobjectTest>& type) {
    type.Field("prefab", &GameobjectTest::prefab)
        .Field("amount", &GameobjectTest::amount)
        .Field("timeText", &GameobjectTest::timeText)
        .Operation("ClearScene", &GameobjectTest::ClearScene)
        .DebugTool();
}

void GameobjectTest::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    if (!input) return;
    // The template is checked here because `Make` dereferences it without a test of its own.
    if (input->GetKeyDown("j") && prefab) Make(true);
    if (input->GetKeyDown("k")) Make(false);
}

void GameobjectTest::Make(bool copies) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The clock's starting point is arbitrary, so the start and end values mean something only
    // against each other.
    Debug::Log(fmt::format("start: {:.6f}", std::chrono::duration<double>(start.time_since_epoch()).count()));
    for (int i = 0; i < amount; ++i) {
        SceneObject* made = nullptr;
        if (copies) {
            made = &Assets::Instantiate(*prefab, {100, 100, 0});
        } else {
            made = &SceneObject::Create("GameObject");
            made->SetPosition({100, 100, 0});
            made->Add<GameObjectComponentToAdd>();
        }
        objects.emplace_back(*made);
    }
    // Taken before the results are logged and shown, so that this work does not count.
    const auto end = Clock::now();
    const double elapsed = std::chrono::duration<double>(end - start).count();
    Debug::Log(fmt::format("end: {:.6f}", std::chrono::duration<double>(end.time_since_epoch()).count()));
    Debug::Log(fmt::format("elapsed: {:.6f}", elapsed));
    if (timeText) timeText->SetText(fmt::format("elapsed time: {:.6f}", elapsed));
}

void GameobjectTest::ClearScene() {
    std::vector<Ref<SceneObject>> made;
    // Empties the member before anything is destroyed, so the loop runs over a list that nothing
    // else can change.
    made.swap(objects);
    // An object that has gone in the meantime is passed over.
    for (const Ref<SceneObject>& object : made)
        if (object) SceneObject::Destroy(*object);
}

}  // namespace kelto
