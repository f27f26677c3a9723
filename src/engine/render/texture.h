#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace kelto {

struct Image;
class ImageRows;

struct TextureOptions {
    bool smooth = true;   // bilinear filtering; off for pixel-exact tests and pixel art
    bool repeat = false;  // wraps coordinates outside 0..1, for terrain fills; atlas pages never repeat
    /// Made blank for drawing into, a picture that is only ever opaque: 16 bits a pixel without alpha, half the
    /// memory, where a pixel keeps 5 or 6 bits of each colour.
    bool opaque16 = false;
};

/// Pixels on the graphics card, premultiplied. Needs the window's context while it lives.
class Texture {
public:
    /// Four-channel images are taken as premultiplied already; one-channel images stay one channel.
    static std::shared_ptr<Texture> Create(const Image& image, TextureOptions options = {});
    /// A picture file, read, premultiplied and sent to the card only when first drawn: the game's atlas pages add up
    /// to far more memory, and far more time to decode, than any one scene shows. The size is read from the file's
    /// header at once; none, after logging an error, when that fails.
    static std::shared_ptr<Texture> FromFile(const std::string& path, TextureOptions options = {});
    /// Reads the pixels of every texture among these that is still only a file, decoding the files side by side
    /// on worker threads: a scene's first frame often needs several pages at once.
    static void LoadFiles(std::span<const Texture* const> textures);
    /// Starts reading the pixels of every texture among these that is still only a file, on a worker each, and
    /// returns at once; the first draw then only waits for what is not read yet and sends it to the card. For pages
    /// a scene will show, read while an earlier one runs.
    static void ReadAhead(std::span<const Texture* const> textures);
    /// An empty texture of a size, for drawing into.
    static std::shared_ptr<Texture> CreateBlank(int width, int height, TextureOptions options = {});
    /// Counts a drawn frame, for `ReleaseUndrawnFiles`; the renderer calls it as each frame starts.
    static void StartFrame() { ++_frame; }
    /// Gives back the pixels of every texture made from a file that has not been drawn since this frame started:
    /// it becomes a file again, read when next drawn. After a scene load, what the new scene's first frame did not
    /// draw goes, so that the pages of the screen left behind do not stay for the rest of the run. Pixels read ahead
    /// and not drawn go too, once read, unless they were asked for in this frame. The bytes given back.
    static std::size_t ReleaseUndrawnFiles();
    /// The same for the textures made from a file that are not among these either: before a frame reads the pages
    /// it needs, those of the scene left behind go, instead of staying beside the new ones as they are read.
    static std::size_t ReleaseFilesExcept(std::span<const Texture* const> kept);
    /// Only the factories above can name the key.
    struct Key {
    private:
        Key() = default;
        friend class Texture;
    };
    explicit Texture(Key);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces the pixels; the size may change.
    void Update(const Image& image);
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool SingleChannel() const { return _singleChannel; }
    /// Whether it is one white, opaque pixel: what draws from it shows its vertices' colours alone.
    bool White() const { return _white; }
    /// The card's name for it; the first call reads the pixels of a texture made from a file.
    unsigned Id() const {
        if (_file) Upload();
        _drawn = _frame;
        return _id;
    }
    /// Whether its pixels are on the card.
    bool Loaded() const { return !_file; }

private:
    template <typename Keep>
    static std::size_t ReleaseFiles(Keep keep);
    void Setup(TextureOptions options) const;
    void Upload() const;
    void Upload(Image& image, const std::string& error) const;
    // A page read band by band: its storage is made first, each band sent as it is read.
    void UploadRows(ImageRows& rows) const;
    std::string StartRows() const;
    void SendRows(const Image& band, int row) const;
    void Clear() const;

    mutable unsigned _id = 0;
    mutable std::unique_ptr<std::string> _file;  // the picture not read yet
    std::shared_ptr<const std::string> _source;  // the file it was made from, while its pixels are the file's
    mutable std::uint64_t _drawn = 0;            // the frame it was last asked for
    static inline std::uint64_t _frame = 1;
    struct Reading;
    mutable std::shared_ptr<Reading> _reading;  // its pixels being read ahead on a worker
    TextureOptions _options;
    int _width = 0, _height = 0;
    bool _singleChannel = false;
    bool _white = false;
};

}  // namespace kelto
