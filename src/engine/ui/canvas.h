#pragma once
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
struct Image;

/// The root of a screen of UI, drawn over the world cameras in canvas units. A canvas inside another one draws with
/// its parent unless it overrides the sorting, and then it draws by its own order.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);
    ~Canvas() override;

    /// The canvas's size in units: the reference size scaled onto the window, keeping the matched side.
    Vec2 Size() const;
    /// Window pixels to a unit.
    float Scale() const;
    Vec2 PixelsToUnits(Vec2 pixels) const { return pixels / Scale(); }
    Vec2 UnitsToPixels(Vec2 units) const { return units * Scale(); }
    /// The outermost canvas this one belongs to; itself for a root.
    const Canvas& RootCanvas() const;
    bool IsRoot() const;
    /// Draws and hit tests apart from its parent, by its own order.
    bool SortsApart() const { return IsRoot() || overrideSorting; }

    /// The units the game is designed in for a window of this shape: 454 x 255, or 408 x 306 on squarer ones.
    static Vec2 ReferenceSize(Vec2 window);
    /// The window's size in pixels; a set size (for tests and runs without a window) wins over the window's.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);
    /// The canvases enabled on active objects, in no set order: what the frame lays out, hit tests and draws
    /// without searching the scene.
    static const std::vector<Canvas*>& AllEnabled();

    /// An offscreen root's picture, `width` by `height` pixels of a unit each, laid out at that size: premultiplied,
    /// rows from the top, transparent where nothing is drawn. None without a graphics card to draw on, or for a
    /// canvas that is not an active offscreen root.
    std::optional<Image> Snapshot(int width, int height);

    int sortOrder = 0;             // higher draws later, over lower
    bool overrideSorting = false;  // a nested canvas with its own order
    float match = 1;               // 0 keeps the reference width on the window, 1 its height; between blends them
    /// A root drawn only into the pictures `Snapshot` takes: never in the window, and it takes no touches.
    bool offscreen = false;

private:
    std::optional<Vec2> _pictureSize;  // an offscreen root's size while its picture is taken
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kelto
