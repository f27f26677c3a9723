#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace kelto {

/// Every sprite the game can name, "<group>/<name>", from the baked atlas pages.
class SpriteLibrary {
public:
    /// Reads `<folder>/<group>.json` and the pages it lists beside it. False, after logging an error that names the
    /// file, when either is missing or malformed; the sprites read before the fault are kept.
    bool LoadGroup(const std::string& folder, const std::string& group);
    /// Adds or replaces one sprite, such as a render texture's picture.
    void Add(const std::string& name, Sprite sprite);
    /// None when no sprite has the name; the caller decides whether that is a fault.
    const Sprite* Find(std::string_view name) const;
    std::size_t Count() const { return _sprites.size(); }

private:
    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace kelto
