#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "core/utilities/singleton_base.h"
#include "engine/render/sprite.h"

namespace kelto {

/// Sprites that game code asks for by name, listed in the boot scene.
class AssetManager : public SingletonBase<AssetManager> {
public:
    static void Describe(Type<AssetManager>& type);

    /// The sprite of that name. An unknown name gives none when allowed, and is otherwise the caller's error
    /// (std::out_of_range).
    const Sprite* GetSprite(const std::string& spriteName, bool mayReturnNull) const;
    /// Registers `spriteReferences` by name; the first of two with one name stays, and the second is logged.
    void BuildRegistry();

    std::vector<Sprite> spriteReferences;

private:
    void OnAwake() override { BuildRegistry(); }

    std::unordered_map<std::string, const Sprite*> spritesDictionary;
};

}  // namespace kelto
