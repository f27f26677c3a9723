#pragma once
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kelto {

class DrawList;
class RenderTexture;
class Window;
struct View;

/// What drawing cost, counted since `BeginFrame`.
struct FrameStats {
    int views = 0;
    int items = 0;
    int hidden = 0;     // items left out because an opaque picture over the whole view came after them
    int outside = 0;    // items left out because they lie wholly outside the view
    int batches = 0;    // runs of items that share a texture and state, drawn together
    int drawCalls = 0;  // the GL draw calls they took: fewer when a clip rectangle hides a batch whole
    int vertices = 0;
    int indices = 0;
};

/// Draws cameras' lists into the window or render textures, batching items that share a texture.
class Renderer {
public:
    /// The window's context must be current, and outlive the renderer.
    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void BeginFrame();
    /// Sorts the list and draws it as the view sees it. Vertices are placed relative to the camera on the CPU, so
    /// that a stage far from the origin draws as steadily as one at it.
    void Draw(const View& view, const DrawList& list);
    /// The draws of this frame wait until `DrawHeld`, so that the pages the whole frame draws from are known before
    /// any is read: the first frame after a scene load first gives back the pages of the scene left behind, which
    /// would otherwise stay beside the new ones while those are read.
    void HoldDraws();
    /// Gives back the pages that none of the held draws uses, then makes the draws in their order. The bytes given
    /// back; none when nothing was held.
    std::size_t DrawHeld();
    const FrameStats& Stats() const { return _stats; }
    /// Whether the last frame showed the texture's picture in the window, directly or through the pictures of other
    /// textures that it showed. A texture never drawn into, or whose pixels have been read, counts as shown.
    bool ShownLastFrame(const RenderTexture& texture) const;
    /// Waits until everything asked has been drawn: for timing, since drawing otherwise runs behind the CPU.
    void Finish();
    /// Sends the card a view into the window held back to see whether the next one veils it: before anything reads
    /// or shows the window, the window calls it.
    void Flush();

private:
    struct Device;
    struct Work;
    void Submit(const Work& work);
    std::unique_ptr<Device> _device;
    Window& _window;
    FrameStats _stats;
    // The textures each target drew from (0 for the window), this frame and the last.
    std::map<unsigned, std::set<unsigned>> _drawnFrom, _lastDrawnFrom;
    struct Held;
    std::vector<Held> _held;
    bool _holding = false;
};

}  // namespace kelto
