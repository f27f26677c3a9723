#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/components/draw_values.h"
#include "engine/render/sprite.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

/// A sprite field names it, "group/name". With the game running it comes from the application's library; without
/// one (tests, the content check) the name is looked up in the baked atlas index, so a missing sprite is still an
/// error, and the sprite read has its name and size but no picture.
template <>
struct FieldCodec<Sprite> : PlainCodec<Sprite> {
    static void Read(Sprite& v, const ContentNode& n, ReadContext& context);
    static std::string Show(const Sprite& v) { return v.name.empty() ? "none" : v.name; }
};

class RenderTexture;

/// A picture that a camera draws into and content names as a sprite. Declared when the camera's content is read, so
/// that any object of the same file can show it; made at once while the game runs (none in tests and the content
/// check, where only the name and size are known). Declaring a name again gives the same texture.
std::shared_ptr<RenderTexture> DeclareRenderTargetSprite(const std::string& name, int width, int height, bool opaque,
                                                         float pixelsPerUnit);

/// A sprite by name, as content names it: from the running game's library, or from the atlas index without one
/// (then only its name and size). None when there is no such sprite; the caller decides whether that is a fault.
std::optional<Sprite> FindSprite(const std::string& name);

/// Where the baked atlas index is read from without an application; the baked art folder unless set.
void SetSpriteIndexFolder(std::filesystem::path folder);

/// A list of layer names, or "Everything" / "Nothing".
template <>
struct FieldCodec<LayerMask> : PlainCodec<LayerMask> {
    static void Read(LayerMask& v, const ContentNode& n, ReadContext& context);
    static std::string Show(LayerMask v);
};

template <>
struct FieldCodec<SortingLayer> : PlainCodec<SortingLayer> {
    static void Read(SortingLayer& v, const ContentNode& n, ReadContext& context);
    static std::string Show(SortingLayer v);
};

/// [x, y, width, height].
template <>
struct FieldCodec<Rect> : PlainCodec<Rect> {
    static void Read(Rect& v, const ContentNode& n, ReadContext& context);
    static std::string Show(const Rect& v);
};

/// A list of [fraction, value] keys.
template <>
struct FieldCodec<Curve> : PlainCodec<Curve> {
    static void Read(Curve& v, const ContentNode& n, ReadContext& context);
    static std::string Show(const Curve& v);
};

/// A list of [fraction, colour] keys.
template <>
struct FieldCodec<Gradient> : PlainCodec<Gradient> {
    static void Read(Gradient& v, const ContentNode& n, ReadContext& context);
    static std::string Show(const Gradient& v);
};

template <>
struct FieldCodec<MinMax> : PlainCodec<MinMax> {
    static void Read(MinMax& v, const ContentNode& n, ReadContext& context);
    static std::string Show(MinMax v);
};

template <>
struct FieldCodec<MinMaxColor> : PlainCodec<MinMaxColor> {
    static void Read(MinMaxColor& v, const ContentNode& n, ReadContext& context);
    static std::string Show(MinMaxColor v);
};

}  // namespace kelto
