/*
 * Turns a baked atlas description in JSON into named sprites and keeps them in one map for lookup.
 * `LoadGroup` makes the page textures first, in the order listed, because each sprite entry names
 * its page by index. `ReadSprite` then turns pixel rectangles into fractions of the page, and
 * throws on an entry it cannot use; `LoadGroup` catches that, logs it and returns false. Sprites
 * share ownership of their page, and a later sprite of the same name replaces the earlier one.
 */
#include "engine/render/sprite_library.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace kelto {
namespace {

using Json = nlohmann::json;

// A missing value arrives as null and gives `otherwise`, as does an array of another length; a
// pair holding text throws instead.
Vec2 ReadPair(const Json& value, Vec2 otherwise) {
    if (!value.is_array() || value.size() != 2) return otherwise;
    return {value[0].get<float>(), value[1].get<float>()};
}

Sprite ReadSprite(const Json& entry, const std::vector<std::shared_ptr<Texture>>& pages) {
    int page = entry.at("page").get<int>();
    // Checked here since indexing the vector does not check; a negative index is refused too.
    if (page < 0 || page >= static_cast<int>(pages.size())) throw std::out_of_range("no such page");
    const auto& texture = pages[page];
    float x = entry.at("x").get<float>(), y = entry.at("y").get<float>();
    float w = entry.at("w").get<float>(), h = entry.at("h").get<float>();
    float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    Sprite sprite;
    sprite.texture = texture;
    // Pixel rows count from the page's top; v does too, so the sprite's bottom is its larger v.
    sprite.uv = {{x / width, (y + h) / height}, {(x + w) / width, y / height}};
    // Without a size, four pixels make a unit: 64 by 32 pixels give 16 by 8 units.
    sprite.size = ReadPair(entry.value("size", Json()), {w / 4, h / 4});
    sprite.pivot = ReadPair(entry.value("pivot", Json()), {0.5f, 0.5f});
    // In the order left, bottom, right, top; any other shape leaves the sprite without a border.
    if (auto border = entry.value("border", Json()); border.is_array() && border.size() == 4) {
        sprite.border = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(),
                         border[3].get<float>()};
    }
    sprite.opaque = entry.value("opaque", false);
    sprite.opaqueRows = entry.value("opaqueRows", 0);
    // Parts are pixels of the picture from its top left: x, y, width, height, and 1 where opaque.
    if (const auto parts = entry.value("parts", Json()); parts.is_array() && !parts.empty() && w > 0 && h > 0) {
        auto list = std::make_shared<std::vector<SpritePart>>();
        for (const auto& part : parts) {
            if (!part.is_array() || part.size() != 5) throw std::invalid_argument("a part is not five numbers");
            const float px = part[0].get<float>(), py = part[1].get<float>();
            const float pw = part[2].get<float>(), ph = part[3].get<float>();
            // Turned from y down to y up: in a picture 100 high, a part at y 0 and 25 high covers
            // 0.75 to 1.
            list->push_back({{{px / w, 1 - (py + ph) / h}, {(px + pw) / w, 1 - py / h}}, part[4].get<int>() != 0});
        }
        sprite.parts = std::move(list);
    }
    return sprite;
}

}  // namespace

bool SpriteLibrary::LoadGroup(const std::string& folder, const std::string& group) {
    std::string path = folder + "/" + group + ".json";
    std::ifstream file(path);
    if (!file) {
        Log::Error(fmt::format("Cannot open the atlas {}", path));
        return false;
    }
    try {
        Json atlas = Json::parse(file);
        std::vector<std::shared_ptr<Texture>> pages;
        for (const auto& page : atlas.at("pages")) {
            std::string name = page.get<std::string>();
            // A page is a file beside the atlas, never a path that leaves its folder.
            if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "..") {
                Log::Error(fmt::format("{}: the page {} is not a file name", path, name));
                return false;
            }
            // Only the picture's size is read here; its pixels wait until the texture is uploaded.
            auto texture = Texture::FromFile(folder + "/" + name);
            if (!texture) return false;
            pages.push_back(std::move(texture));
        }
        for (const auto& [name, entry] : atlas.at("sprites").items()) {
            // Read in full before the map is touched, so a bad entry leaves an earlier sprite of
            // that name as it was.
            Sprite sprite = ReadSprite(entry, pages);
            sprite.name = group + "/" + name;
            _sprites[sprite.name] = std::move(sprite);
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} is malformed: {}", path, error.what()));
        return false;
    }
    return true;
}

void SpriteLibrary::Add(const std::string& name, Sprite sprite) {
    sprite.name = name;
    // Assigned in place, so a pointer `Find` gave for this name now sees the new sprite.
    _sprites[name] = std::move(sprite);
}

// Adding other sprites does not move this one, as map nodes stay put.
const Sprite* SpriteLibrary::Find(std::string_view name) const {
    auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace kelto
