/*
 * Turns content nodes into drawing values and those values back into text. Sprite names go through
 * FindSprite, which asks the declared camera pictures first, then the running application's
 * library or, without an application, the atlas indexes. Declared pictures and indexes live in
 * function-local statics, so they are shared by all readers and last as long as the process. The
 * readers rely on Fail not returning, since the lines after it use what was just checked.
 */
#include "engine/render/components/draw_codecs.h"

#include <map>

#include "engine/render/render_texture.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/application.h"
#include "engine/platform/paths.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/layers.h"

namespace kelto {
namespace {

/// Baked art bakes at 4 pixels a unit; an atlas entry without a size has that.
constexpr float BakedPixelsPerUnit = 4;

std::optional<std::filesystem::path>& IndexFolderSetting() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

/// The names and sizes of one group's sprites, from its atlas index alone: no picture is loaded.
const std::map<std::string, Vec2, std::less<>>& IndexOf(const std::string& group) {
    // Each group is read once and kept. A map's nodes don't move, so returned references stay
    // valid as more groups are added. A folder set later matters only to groups not yet looked up.
    static std::map<std::string, std::map<std::string, Vec2, std::less<>>, std::less<>> groups;
    if (auto found = groups.find(group); found != groups.end()) return found->second;
    // The entry is made before the checks below, so a refused name or a missing file is remembered
    // too, as an empty group.
    auto& names = groups[group];
    // A group is a file name inside the art folder, never a path out of it.
    if (group.empty() || group.find_first_of("/\\") != std::string::npos || group == "..") return names;
    const auto folder = IndexFolderSetting().value_or(Paths::BakedFolder() / "art");
    std::ifstream file(folder / (group + ".json"));
    if (!file) return names;
    try {
        const auto atlas = nlohmann::json::parse(file);
        for (const auto& [name, entry] : atlas.at("sprites").items()) {
            // An entry of 64 by 32 pixels is 16 by 8 units; an explicit size of two numbers,
            // already in units, replaces that.
            Vec2 size{entry.value("w", 0.f) / BakedPixelsPerUnit, entry.value("h", 0.f) / BakedPixelsPerUnit};
            if (auto given = entry.value("size", nlohmann::json()); given.is_array() && given.size() == 2)
                size = {given[0].get<float>(), given[1].get<float>()};
            names[name] = size;
        }
    } catch (const std::exception&) {
        names.clear();  // a malformed index is the bake's fault, and the library reports it when loading
    }
    return names;
}

// The texture stays null until something can draw; the size is known either way.
struct DeclaredTarget {
    std::shared_ptr<RenderTexture> texture;
    Vec2 size;  // units
};

std::map<std::string, DeclaredTarget, std::less<>>& DeclaredTargets() {
    static std::map<std::string, DeclaredTarget, std::less<>> declared;
    return declared;
}


Color ReadColour(const ContentNode& n, ReadContext& context) {
    Color colour;
    FieldCodec<Color>::Read(colour, n, context);
    return colour;
}

}  // namespace

std::optional<Sprite> FindSprite(const std::string& name) {
    // Declared pictures come first, so their names resolve with or without an application.
    if (auto declared = DeclaredTargets().find(name); declared != DeclaredTargets().end()) {
        if (declared->second.texture) {
            // The pixels per unit are worked back from the width: 256 pixels over 64 units gives
            // 4. A width of 0 units falls back to 1 instead of dividing by it.
            Sprite sprite = declared->second.texture->AsSprite(
                declared->second.size.x > 0 ? declared->second.texture->Width() / declared->second.size.x : 1);
            sprite.name = name;
            return sprite;
        }
        Sprite sprite;
        sprite.name = name;
        sprite.size = declared->second.size;
        return sprite;
    }
    Application* app = Application::Current();
    // With an application its library has the last word: a name it lacks isn't looked up in the
    // index.
    if (app) {
        const Sprite* found = app->Sprites().Find(name);
        return found ? std::optional(*found) : std::nullopt;
    }
    // Only the first slash splits the name: "a/b/c" is the sprite "b/c" of group "a". Without a
    // slash there is no group to look in.
    const size_t slash = name.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto& index = IndexOf(name.substr(0, slash));
    auto found = index.find(std::string_view(name).substr(slash + 1));
    if (found == index.end()) return std::nullopt;
    Sprite sprite;
    sprite.name = name;
    sprite.size = found->second;
    return sprite;
}

void SetSpriteIndexFolder(std::filesystem::path folder) {
    IndexFolderSetting() = std::move(folder);
}

std::shared_ptr<RenderTexture> DeclareRenderTargetSprite(const std::string& name, int width, int height, bool opaque,
                                                         float pixelsPerUnit) {
    DeclaredTarget& declared = DeclaredTargets()[name];
    const Vec2 size{width / pixelsPerUnit, height / pixelsPerUnit};
    Application* app = Application::Current();
    const bool canDraw = app && app->GetRenderer();
    // A name declared before drawing is possible has only a size. A later call with a renderer
    // makes the texture and adds its sprite to the library; after that the same texture is
    // returned and the library isn't touched again.
    if (!declared.texture && canDraw) {
        declared.texture = std::make_shared<RenderTexture>(width, height, opaque);
        Sprite sprite = declared.texture->AsSprite(pixelsPerUnit);
        sprite.name = name;
        app->Sprites().Add(name, sprite);
    }
    // Stored on each call, with or without a renderer, so that FindSprite can answer with the name
    // and size alone.
    declared.size = size;
    return declared.texture;
}

void FieldCodec<Sprite>::Read(Sprite& v, const ContentNode& n, ReadContext& context) {
    // Null or empty text means no sprite, and also resets whatever the field held before.
    if (n.IsNull() || (n.IsScalar() && n.scalar.empty())) return void(v = {});
    if (std::optional<Sprite> found = FindSprite(n.AsString())) return void(v = std::move(*found));
    // A camera's picture may be declared further down the same file; look again once all of it is read.
    Sprite* slot = &v;
    // The node is copied because the deferred call can outlive this one. The sprite is held by
    // address, so it must stay where it is until that call has run.
    const ContentNode node = n;
    context.Defer([slot, node] {
        std::optional<Sprite> found = FindSprite(node.AsString());
        if (!found) node.Fail(fmt::format("there is no sprite '{}'", node.AsString()));
        *slot = std::move(*found);
    });
}

void FieldCodec<LayerMask>::Read(LayerMask& v, const ContentNode& n, ReadContext&) {
    if (n.IsScalar() && n.scalar == "Everything") return void(v.bits = ~0u);
    // An explicit null selects no layers, unlike a default LayerMask, which has all of them.
    if (n.IsNull() || (n.IsScalar() && n.scalar == "Nothing")) return void(v.bits = 0);
    if (!n.IsList()) n.Fail("a list of layer names is expected here");
    v.bits = 0;
    for (const ContentNode& item : n.items) {
        const int layer = Layers::FromName(item.AsString());
        if (layer < 0) item.Fail(fmt::format("there is no layer '{}'", item.AsString()));
        // Layers 0 and 3 give 1 | 8 = 9; a name listed twice sets the same bit again.
        v.bits |= 1u << layer;
    }
}

std::string FieldCodec<LayerMask>::Show(LayerMask v) {
    if (v.bits == ~0u) return "Everything";
    // The text starts with the bracket, so a size above 1 means a name is already there and a
    // comma is due. No bits show as "[]", just as an empty list reads as no layers.
    std::string text = "[";
    for (int layer = 0; layer < 32; ++layer)
        if (v.Has(layer)) text += (text.size() > 1 ? ", " : "") + Layers::Name(layer);
    return text + "]";
}

void FieldCodec<SortingLayer>::Read(SortingLayer& v, const ContentNode& n, ReadContext&) {
    std::optional<int> value = SortingLayers::FromName(n.AsString());
    if (!value) n.Fail(fmt::format("there is no sorting layer '{}'", n.AsString()));
    v.value = *value;
}

std::string FieldCodec<SortingLayer>::Show(SortingLayer v) {
    const std::string& name = SortingLayers::Name(v.value);
    // A value without a layer name shows as its number.
    return name.empty() ? std::to_string(v.value) : name;
}

void FieldCodec<Rect>::Read(Rect& v, const ContentNode& n, ReadContext&) {
    if (!n.IsList() || n.items.size() != 4) n.Fail("[x, y, width, height] is expected here");
    const Vec2 at{n.items[0].AsFloat(), n.items[1].AsFloat()};
    // Content gives a corner and a size, the Rect keeps two corners: [1, 2, 3, 4] becomes min (1,
    // 2) and max (4, 6). Show turns it back into a size.
    v = {at, at + Vec2{n.items[2].AsFloat(), n.items[3].AsFloat()}};
}

std::string FieldCodec<Rect>::Show(const Rect& v) {
    return fmt::format("[{}, {}, {}, {}]", v.min.x, v.min.y, v.Width(), v.Height());
}

void FieldCodec<Curve>::Read(Curve& v, const ContentNode& n, ReadContext&) {
    // Cleared first, so that keys the field already had don't mix with the new ones; null leaves
    // the curve empty, which evaluates to 1.
    v.keys.clear();
    if (n.IsNull()) return;
    if (!n.IsList()) n.Fail("a list of [fraction, value] keys is expected here");
    for (const ContentNode& key : n.items) {
        if (!key.IsList() || key.items.size() != 2) key.Fail("a key is [fraction, value]");
        v.keys.emplace_back(key.items[0].AsFloat(), key.items[1].AsFloat());
        // Evaluate walks the keys in ascending order and depends on this check. Equal fractions
        // pass and make a step: with [0.5, 1] then [0.5, 3], 0.5 itself gives 1 and what follows
        // starts from 3.
        if (v.keys.size() > 1 && v.keys.back().first < v.keys[v.keys.size() - 2].first)
            key.Fail("keys go in order of their fractions");
    }
}

std::string FieldCodec<Curve>::Show(const Curve& v) {
    std::string text = "[";
    for (const auto& [t, value] : v.keys) text += fmt::format("{}[{}, {}]", text.size() > 1 ? ", " : "", t, value);
    return text + "]";
}

void FieldCodec<Gradient>::Read(Gradient& v, const ContentNode& n, ReadContext& context) {
    v.keys.clear();
    if (n.IsNull()) return;
    if (!n.IsList()) n.Fail("a list of [fraction, colour] keys is expected here");
    for (const ContentNode& key : n.items) {
        if (!key.IsList() || key.items.size() != 2) key.Fail("a key is [fraction, colour]");
        v.keys.emplace_back(key.items[0].AsFloat(), ReadColour(key.items[1], context));
        // The new key is already in the list, so it is compared with the one before it; equal
        // fractions make a hard change of colour.
        if (v.keys.size() > 1 && v.keys.back().first < v.keys[v.keys.size() - 2].first)
            key.Fail("keys go in order of their fractions");
    }
}

std::string FieldCodec<Gradient>::Show(const Gradient& v) {
    std::string text = "[";
    for (const auto& [t, colour] : v.keys)
        text += fmt::format("{}[{}, {}]", text.size() > 1 ? ", " : "", t, FieldCodec<Color>::Show(colour));
    return text + "]";
}

void FieldCodec<MinMax>::Read(MinMax& v, const ContentNode& n, ReadContext&) {
    if (n.IsList()) {
        if (n.items.size() != 2) n.Fail("a number or [low, high] is expected here");
        v = {n.items[0].AsFloat(), n.items[1].AsFloat()};
        return;
    }
    // A single number fills both ends, and Pick then returns it without using a random number.
    v.min = v.max = n.AsFloat();
}

std::string FieldCodec<MinMax>::Show(MinMax v) {
    return v.min == v.max ? fmt::format("{}", v.min) : fmt::format("[{}, {}]", v.min, v.max);
}

void FieldCodec<MinMaxColor>::Read(MinMaxColor& v, const ContentNode& n, ReadContext& context) {
    // [r, g, b, a] is one colour; a list of colours (texts or lists) is two.
    const bool pair = n.IsList() && !n.items.empty() && (n.items[0].IsList() || n.items[0].AsString().starts_with("#"));
    // [1, 0, 0, 1] starts with a number, so it is one colour; ["#ff0000", "#ffff00"] and a list of
    // lists are pairs.
    if (!pair) return void(v.min = v.max = ReadColour(n, context));
    if (n.items.size() != 2) n.Fail("a colour or two colours are expected here");
    v = {ReadColour(n.items[0], context), ReadColour(n.items[1], context)};
}

std::string FieldCodec<MinMaxColor>::Show(MinMaxColor v) {
    // Equal ends collapse to one colour, which reads back into both ends.
    if (v.min == v.max) return FieldCodec<Color>::Show(v.min);
    return fmt::format("[{}, {}]", FieldCodec<Color>::Show(v.min), FieldCodec<Color>::Show(v.max));
}

}  // namespace kelto
