/*
 * Turns content nodes into vectors, colours and object references, and gives numeric access to
 * single parts of a value. Plain values are read at once, while references wait as fixups in the
 * `ReadContext` until `RunDeferred` resolves them through `FindPath`. Failures there pass through
 * `Report`, which either throws or gathers them.
 */
#include "engine/scene/field_codecs.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace kelto {

void ReadContext::RunDeferred() {
    // Fixups may add fixups (a struct inside a list of references); run until none are left.
    while (!_deferred.empty()) {
        // The batch is taken out first, since a fixup that calls `Defer` grows `_deferred` and
        // would invalidate a loop running over it.
        auto batch = std::exchange(_deferred, {});
        for (auto& fixup : batch) {
            try {
                fixup();
            } catch (const ContentError& error) {
                // Without `gatherErrors` this throws again and the rest of the batch is dropped;
                // with it, the next fixup still runs.
                Report(error);
            }
        }
    }
}

void ReadContext::Report(const ContentError& error) {
    if (!gatherErrors) throw error;
    errors.emplace_back(error.what());
}

// An absolute path ignores `from`; a relative one gives null when `from` is null or the steps up
// run past a root.
SceneObject* ReadContext::FindPath(SceneObject* from, const std::string& path) const {
    if (path == ".") return from;
    if (path.starts_with("/")) {
        // "/Arena/Gate/Left" splits into the root name "Arena" and the path "Gate/Left" that is
        // searched below it.
        const std::string_view rest = std::string_view(path).substr(1);
        const size_t slash = rest.find('/');
        const std::string_view first = rest.substr(0, slash);
        // The scene being read comes before the loaded ones, so its root wins when names are
        // equal. The first root of that name decides, even if the rest of the path is not found
        // below it.
        std::vector<SceneObject*> roots = sceneRoots;
        for (SceneObject* root : World::Roots()) roots.push_back(root);
        for (SceneObject* root : roots)
            if (root->Name() == first)
                return slash == std::string_view::npos ? root : root->Find(rest.substr(slash + 1));
        return nullptr;
    }
    // "../" steps up to the parent: an object made `like` a template reaches its siblings.
    std::string_view rest = path;
    // "../../Door" goes up two parents and then looks for "Door" there.
    while (from && rest.starts_with("../")) {
        from = from->Parent();
        rest.remove_prefix(3);
    }
    if (from && rest == "..") return from->Parent();
    return from ? from->Find(rest) : nullptr;
}

void FieldCodec<Vec2>::Read(Vec2& v, const ContentNode& n, ReadContext&) {
    if (!n.IsList() || n.items.size() != 2) n.Fail("a pair [x, y] is expected here");
    v = {n.items[0].AsFloat(), n.items[1].AsFloat()};
}

void FieldCodec<Vec3>::Read(Vec3& v, const ContentNode& n, ReadContext&) {
    if (!n.IsList() || n.items.size() < 2 || n.items.size() > 3) n.Fail("[x, y] or [x, y, z] is expected here");
    // A pair leaves z at 0.
    v = {n.items[0].AsFloat(), n.items[1].AsFloat(), n.items.size() == 3 ? n.items[2].AsFloat() : 0.f};
}

void FieldCodec<Color>::Read(Color& v, const ContentNode& n, ReadContext&) {
    if (n.IsList()) {
        if (n.items.size() < 3 || n.items.size() > 4) n.Fail("[r, g, b] or [r, g, b, a] is expected here");
        // List parts are taken as given, without clamping; a missing alpha means opaque.
        v = {n.items[0].AsFloat(), n.items[1].AsFloat(), n.items[2].AsFloat(),
             n.items.size() == 4 ? n.items[3].AsFloat() : 1.f};
        return;
    }
    const std::string& text = n.AsString();
    auto hex = [&](size_t at) {
        const int high = std::isxdigit(static_cast<unsigned char>(text[at])) ? std::stoi(text.substr(at, 2), nullptr, 16) : -1;
        return high;
    };
    // The length and digit checks must stay ahead of the `hex` calls, which read pairs at fixed
    // positions. "#ff8000" passes 255, 128 and 0, with 255 for the alpha it lacks.
    if (text.size() != 7 && text.size() != 9) n.Fail("a colour is \"#rrggbb\" or \"#rrggbbaa\"");
    if (text[0] != '#') n.Fail("a colour starts with #");
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) n.Fail("a colour has hexadecimal digits");
    v = Color::Bytes(hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 255);
}

// Alpha is written even when opaque, so the text has the nine characters that `Read` accepts. A
// part of 0.5 becomes 127.5, rounds to 128 and shows as 80.
std::string FieldCodec<Color>::Show(Color v) {
    auto byte = [](float f) { return static_cast<int>(std::lround(Clamp01(f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(v.r), byte(v.g), byte(v.b), byte(v.a));
}

// Each part is named by a letter and reached through a captureless accessor, so that a channel is two plain calls.
#define KELTO_PART(Value, letter)                                                   \
    if (part == #letter)                                                           \
        return ValueChannel<Value>{[](const Value& v) { return v.letter; },         \
                                   [](Value& v, float n) { v.letter = n; }}

// Unlike the codecs of single numbers, which take only an empty part name, these need a letter; an
// empty or unknown name gives no channel.
std::optional<ValueChannel<Vec2>> FieldCodec<Vec2>::Channel(std::string_view part) {
    KELTO_PART(Vec2, x);
    KELTO_PART(Vec2, y);
    return std::nullopt;
}

std::optional<ValueChannel<Vec3>> FieldCodec<Vec3>::Channel(std::string_view part) {
    KELTO_PART(Vec3, x);
    KELTO_PART(Vec3, y);
    KELTO_PART(Vec3, z);
    return std::nullopt;
}

std::optional<ValueChannel<Color>> FieldCodec<Color>::Channel(std::string_view part) {
    KELTO_PART(Color, r);
    KELTO_PART(Color, g);
    KELTO_PART(Color, b);
    KELTO_PART(Color, a);
    return std::nullopt;
}
#undef KELTO_PART

}  // namespace kelto
