/*
 * Indexes the listed sprites by name when the component awakes and answers lookups from that
 * index. The index points into spriteReferences, so after any change to that vector BuildRegistry
 * must run again before the next lookup.
 */
#include "core/data/asset_manager.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(AssetManager);

void AssetManager::Describe(Type<AssetManager>& type) {
    type.Field("spriteReferences", &AssetManager::spriteReferences);
}

void AssetManager::BuildRegistry() {
    spritesDictionary.clear();
    spritesDictionary.reserve(spriteReferences.size());
    // Iterates by reference, because the address stored must be that of the vector's element, not
    // of a copy.
    for (const Sprite& sprite : spriteReferences) {
        if (!spritesDictionary.emplace(sprite.name, &sprite).second)
            Log::Error("ERROR!: dictionary already has entry for " + sprite.name);
    }
}

const Sprite* AssetManager::GetSprite(const std::string& spriteName, bool mayReturnNull) const {
    auto found = spritesDictionary.find(spriteName);
    if (found != spritesDictionary.end()) return found->second;
    if (mayReturnNull) return nullptr;
    throw std::out_of_range("No sprite is registered as " + spriteName);
}

}  // namespace kelto
