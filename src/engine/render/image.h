#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kelto {

/// Pixels in memory, rows from the top. Four channels (red, green, blue, alpha) or one (a coverage or distance map).
struct Image {
    int width = 0, height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    static Image Blank(int width, int height, int channels = 4);
    /// Reads a PNG (or any format the decoder knows) as four channels; empty after logging an error.
    static Image Load(const std::string& path);
    /// The same without logging, for worker threads: empty, with the reason in `error`, when it fails.
    static Image Read(const std::string& path, std::string& error);
    /// Decodes a picture held in memory, such as a download, as four channels; empty, with the reason in `error`,
    /// when it is unreadable or has more than `maxPixels` pixels (its size is read from the header first).
    static Image Decode(const std::string& bytes, std::string& error, long maxPixels = 4096L * 4096L);
    /// Reads only a picture file's size, from its header; false after logging an error.
    static bool ReadSize(const std::string& path, int& width, int& height);
    /// Writes a PNG; straight alpha is what viewers expect, so premultiplied pixels are first divided back.
    bool WritePng(const std::string& path, bool premultiplied = true) const;

    bool Empty() const { return width == 0 || height == 0; }
    std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * channels; }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * channels;
    }
    /// Multiplies colour by alpha, as every texture of the engine holds it.
    void Premultiply();
};

/// A picture file read a band of rows at a time, four channels premultiplied, the pixels `Image::Read` gives: a
/// big page goes to the card band by band instead of being held whole beside the card's copy.
class ImageRows {
public:
    ImageRows();
    ~ImageRows();
    ImageRows(const ImageRows&) = delete;
    ImageRows& operator=(const ImageRows&) = delete;

    /// Opens a PNG of eight bits a channel, not interlaced, in the usual colour space. False, with nothing logged,
    /// for any other file (`Image::Read` takes it whole) and for one that does not open; `error` then says why.
    bool Open(const std::string& path, std::string& error);
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Rows read so far.
    int Row() const { return _row; }
    /// Reads up to `count` more rows into `band` (its width the picture's, its height the rows read): false, with
    /// the reason in `error`, when the file goes bad on the way. A band of no rows after the last one.
    bool Next(int count, Image& band, std::string& error);

private:
    struct Png;
    std::unique_ptr<Png> _png;
    int _width = 0, _height = 0, _row = 0;
};

}  // namespace kelto
