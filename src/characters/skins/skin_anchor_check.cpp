/*
 * Registers a content check that compares the part keys used by the skin groups with the anchors
 * on each car template. The keys are collected first, since every template is held against the
 * full set.
 */
#include "characters/skins/skin_anchor_check.h"

#include <fmt/format.h>

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "characters/skins/skin_set.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "match/car/car_skin_anchors.h"

namespace kelto {

void AddSkinAnchorsToContentCheck() {
    Assets::AddCheck("skin anchors", [] {
        // A set, so a key shared by several groups is reported once per template.
        std::set<std::string> keys;
        // Data of other kinds fails the cast and is passed over.
        for (const std::string& name : Assets::DataIn(""))
            if (const auto* groups = dynamic_cast<const SkinGroup*>(Assets::LoadData(name, false)))
                for (const auto& type : groups->skinGroupTypes) keys.insert(type.partKeys.begin(), type.partKeys.end());
        std::vector<std::string> errors;
        for (const std::string& name : Assets::TemplatesIn("")) {
            const Template* found = Assets::FindTemplate(name);
            const CarSkinAnchors* anchors = nullptr;
            try {
                if (found) anchors = found->Prototype().Get<CarSkinAnchors>();
            } catch (const std::exception&) {
                continue;  // the template's own errors are reported by the engine's check
            }
            // Templates without the component are not dressed and need no anchors.
            if (!anchors) continue;
            const auto byName = anchors->GetAnchorsAsDictionary();
            for (const std::string& key : keys) {
                auto anchor = byName.find(key);
                // A missing anchor and one that points at nothing get different messages. With
                // keys a and b, a template whose a is empty and which has no b yields two errors.
                if (anchor == byName.end())
                    errors.push_back(fmt::format("templates/{}.yaml: CarSkinAnchors has no anchor '{}', which the skin "
                                                 "groups dress",
                                                 name, key));
                else if (!anchor->second)
                    errors.push_back(
                        fmt::format("templates/{}.yaml: the anchor '{}' of CarSkinAnchors names no point", name, key));
            }
        }
        return errors;
    });
}

}  // namespace kelto
