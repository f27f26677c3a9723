#include "characters/skins/character_thumbnail.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/skins/skin_manager.h"
#include "core/game/game_manager.h"
#include "core/game/thumbnail_request.h"
#include "engine/assets/assets.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "match/car/car_skin_anchors.h"

namespace kelto {

namespace {

// Parts not yet owned or not part of the prize show in this grey.
const Color Darkened{0.25f, 0.25f, 0.25f, 1};

Quat MirroredRotation(Quat q) {
    return {q.x, -q.y, -q.z, q.w};
}

// Every active transform of a subtree, the root first, depth first.
void ActiveSubtree(SceneObject& root, std::vector<SceneObject*>& into) {
    if (!root.ActiveSelf()) return;
    into.push_back(&root);
    for (SceneObject* child : root.Children()) ActiveSubtree(*child, into);
}

// The red side faces the other way: parts flip, props only move, turrets keep their place.
void MirrorForTheRedSide(SceneObject& model) {
    for (SceneObject* part : model.Children()) {
        if (part->HasTag("DontFlip")) continue;
        const Vec3 scale = part->LocalScale();
        if (!part->HasTag("Prop")) {
            part->SetLocalScale({-scale.x, scale.y, 1});
            part->SetLocalRotation(MirroredRotation(part->LocalRotation()));
        }
        const Vec3 at = part->LocalPosition();
        part->SetLocalPosition({-at.x, at.y, at.z});
        for (SceneObject* piece : part->Children()) {
            std::vector<SceneObject*> subtree;
            ActiveSubtree(*piece, subtree);
            for (SceneObject* t : subtree) {
                const Vec3 own = t->LocalScale();
                // The y of the part, not of the piece: the pieces take the part's proportions.
                t->SetLocalScale({-own.x, part->LocalScale().y, 1});
                t->SetLocalRotation(MirroredRotation(t->LocalRotation()));
                if (!t->HasTag("Turret")) {
                    const Vec3 p = t->LocalPosition();
                    t->SetLocalPosition({-p.x, p.y, p.z});
                }
            }
        }
    }
}

std::vector<SpriteRenderer*> RenderersOf(const CarSkinAnchors& anchors, SkinGroups group) {
    std::vector<SpriteRenderer*> renderers;
    for (SceneObject* part : anchors.PartsOf(group))
        for (auto* renderer : GameManager::GetAllComponentRecursively<SpriteRenderer>(*part))
            renderers.push_back(renderer);
    return renderers;
}

void Darken(const CarSkinAnchors& anchors, SkinGroups group) {
    for (SpriteRenderer* renderer : RenderersOf(anchors, group)) renderer->color = Darkened;
}

bool Lists(const std::vector<SkinGroups>& groups, SkinGroups group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace

SceneObject* MakeCharacterThumbnail(const ThumbnailRequest& r) {
    SceneObject* model = Assets::Instantiate(fmt::format("CarThumbnailsGenerated/Car{}", r.id));
    if (!model) return nullptr;
    if (!r.blue) MirrorForTheRedSide(*model);
    auto* anchors = model->Get<CarSkinAnchors>();
    SkinManager* skins = SkinManager::Instance();
    const CarID character = static_cast<CarID>(r.id);
    if (anchors && skins) {
        std::optional<KeltoCustomOutfit> outfit = r.outfitToLoad;
        if (!outfit && !r.skinID.empty()) outfit = skins->GetOutfitBySkinID(r.skinID, character, r.blue);
        if (outfit) {
            skins->LoadOutfit(*outfit, *anchors);
            // Here the list names the groups to grey out: the prize machine greys all but the prize.
            if (r.giveTheseUpgrades && r.darken)
                for (SkinGroups group : *r.giveTheseUpgrades) Darken(*anchors, group);
        } else if (r.giveTheseUpgrades) {
            // Here the list names the groups shown upgraded; the others grey out when asked.
            KeltoCustomOutfit upgraded = skins->GetCustomOufit(character, r.blue);
            const std::string set =
                "Upgraded" + std::string(r.blue ? "" : "Red") + EnumName(upgraded.character) + "Skin";
            if (!upgraded.SkinsetGroupToSkinsetID) upgraded.SkinsetGroupToSkinsetID.emplace();
            for (SkinGroups group : *r.giveTheseUpgrades) upgraded.SkinsetGroupToSkinsetID->Set(group, set);
            skins->LoadOutfit(upgraded, *anchors);
            if (r.darken)
                for (SkinGroups group : {SkinGroups::Car, SkinGroups::Effects, SkinGroups::Helmet})
                    if (!Lists(*r.giveTheseUpgrades, group)) Darken(*anchors, group);
        } else {
            skins->LoadCustomOutfit(*anchors, r.id, r.blue);
        }
    }
    const int layer = Layers::FromName(r.sortingLayerName);
    const std::optional<int> sortingLayer = SortingLayers::FromName(r.sortingLayerName);
    for (SpriteRenderer* renderer : GameManager::GetAllComponentRecursively<SpriteRenderer>(*model)) {
        if (layer >= 0) renderer->Owner().SetLayer(layer);
        if (sortingLayer) renderer->sortingLayer.value = *sortingLayer;
        renderer->sortingOrder += r.sortingOrder;
        renderer->maskInteraction = r.visibleInsideMask ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
        // A character not yet owned shows greyed whole.
        if (!r.giveTheseUpgrades && r.darken) renderer->color = Darkened;
    }
    return model;
}

}  // namespace kelto
