#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_style.h"

namespace kelto {

class Canvas;
class Fonts;
class Graphic;
class SceneObject;
class SpriteLibrary;
struct Image;

/// What a graphic needs to add its items: where it is, how faded, and what clips it.
struct UiDraw {
    DrawList* list = nullptr;
    SpriteLibrary* sprites = nullptr;
    Fonts* fonts = nullptr;
    Matrix transform;  // the graphic's object to canvas space
    Rect rect;         // the graphic's rectangle in its object's space
    float alpha = 1;
    std::optional<Rect> clip;  // canvas space
    int maskDepth = 0;         // masks above: items show only where all of them wrote
    int order = 0;             // items of a frame, in drawing order

    /// The state of the next item, drawn at `local` (a point of the object's space) in the graphic's object.
    DrawState Next(Vec2 local = {});
    /// The sprite of a name; a fault, and none, when there is no such sprite.
    const Sprite* FindSprite(const std::string& name) const;
    /// A plain white sprite of one unit, for rectangles of colour.
    static const Sprite& White();
};

/// A graphic as a canvas shows it this frame.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    float alpha = 1;  // the canvas groups' product
    std::optional<Rect> clip;
    int maskDepth = 0;
    bool masking = false;  // the shape of a mask: writes the stencil
    bool visible = true;   // a mask's own graphic may be hidden
    bool blocksRaycasts = true;
    bool interactable = true;
};

/// A canvas that draws apart, with the graphics it shows, in drawing order.
struct CanvasPass {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    std::vector<ShownGraphic> graphics;
};

namespace canvas_frame {

/// Registers the layout, event and drawing steps of the frame, once.
void Install();
/// Lays out every canvas: roots take the screen, children follow their anchors and layout groups. Every frame that
/// is drawn does; an undrawn one leaves it to the next `Passes`.
void LayOut();
/// Every canvas that draws apart, in drawing order, bottom first, laid out.
std::vector<CanvasPass> Passes();
/// Draws the passes over the cameras; nothing without an application.
void Draw();
/// Lays out an offscreen root canvas at `width` by `height` units and draws it into a picture of as many pixels;
/// none without a renderer.
std::optional<Image> Picture(Canvas& canvas, int width, int height);
/// The forms every text draws Han characters in, from now on.
void SetHanForms(HanForms forms);
/// Glyphs made ahead of the texts that will need them: see `Text::MakeGlyphsAhead`.
int MakeGlyphs(std::string_view text, FontFace face, int most);
/// Whether a point of canvas space lands on a shown graphic.
bool Hits(const ShownGraphic& shown, Vec2 point);

}  // namespace canvas_frame
}  // namespace kelto
