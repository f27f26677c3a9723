#pragma once
#include <memory>

namespace kelto {

struct Image;

struct TextureOptions {
    bool smooth = true;   // bilinear filtering; off for pixel-exact tests and pixel art
    bool repeat = false;  // wraps coordinates outside 0..1, for terrain fills; atlas pages never repeat
};

/// Pixels on the graphics card, premultiplied. Needs the window's context while it lives.
class Texture {
public:
    /// Four-channel images are taken as premultiplied already; one-channel images stay one channel.
    static std::shared_ptr<Texture> Create(const Image& image, TextureOptions options = {});
    /// An empty texture of a size, for drawing into.
    static std::shared_ptr<Texture> CreateBlank(int width, int height, TextureOptions options = {});
    /// Only the factories above can name the key.
    struct Key {
    private:
        Key() = default;
        friend class Texture;
    };
    explicit Texture(Key) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces the pixels; the size may change.
    void Update(const Image& image);
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool SingleChannel() const { return _singleChannel; }
    unsigned Id() const { return _id; }

private:
    void Setup(TextureOptions options);

    unsigned _id = 0;
    int _width = 0, _height = 0;
    bool _singleChannel = false;
};

}  // namespace kelto
