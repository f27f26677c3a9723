/*
 * Runs the whole content check as one call: it points the asset system at the content folder,
 * applies the physics settings, adds three further checks, then runs everything and turns the
 * errors into an exit code.
 */
#include "startup/content_check.h"

#include <cstdio>

#include "characters/skins/skin_anchor_check.h"
#include "core/localization/language_rules.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/paths.h"
#include "progression/tree/tree_content_check.h"

namespace kelto {

int CheckAllContent() {
    Assets::SetContentFolder(Paths::ContentFolder().string());
    // Layer names are content, and templates name layers.
    if (const auto* physics = dynamic_cast<const PhysicsSettings2D*>(Assets::LoadData("Physics", false)))
        physics->Apply();
    // Added before `CheckAll`, whose list of errors is the only thing printed and counted below.
    AddLanguageRulesToContentCheck();
    AddSkinAnchorsToContentCheck();
    AddTreesToContentCheck();
    const auto errors = Assets::CheckAll();
    for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    std::fprintf(stderr, "content check: %zu error%s\n", errors.size(), errors.size() == 1 ? "" : "s");
    return errors.empty() ? 0 : 1;
}

}  // namespace kelto
