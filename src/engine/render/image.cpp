/*
 * Reads pictures from files or memory into four channels of eight bits, whole or, through
 * ImageRows, band by band, and writes PNG files. Files with the PNG signature go to libpng and
 * others to stb_image. Read, Decode and ImageRows hand the reason for a failure back in `error`,
 * while Load, ReadSize and WritePng log it. ImageRows needs a successful Open, after which Next
 * moves down the picture until a band has height 0. Its bands are premultiplied; Read and Decode
 * leave colours as decoded.
 */
#include "engine/render/image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/log.h"

namespace kelto {

Image Image::Blank(int width, int height, int channels) {
    Image image{width, height, channels};
    // The cast comes first so that the product is computed in size_t: 40000 by 20000 by 4 is
    // beyond a 32-bit int.
    image.pixels.assign(static_cast<std::size_t>(width) * height * channels, 0);
    return image;
}

Image Image::Load(const std::string& path) {
    std::string error;
    Image image = Read(path, error);
    if (image.Empty()) Log::Error(fmt::format("Cannot read the picture {}: {}", path, error));
    return image;
}

namespace {

/// Decodes a PNG file straight into the pixels kept, as four channels: no second copy of the picture is made on the
/// way, as a decoder that hands back its own buffer makes. False when it is not a PNG, or not a readable one.
bool ReadPng(const std::string& path, Image& image, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = png.message;
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE and the finishing read, which both take the bytes per
    // pixel from it.
    png.format = PNG_FORMAT_RGBA;
    image = Image{static_cast<int>(png.width), static_cast<int>(png.height), 4};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means rows packed without gaps. On failure the partly filled image is
    // emptied, so that no half picture gets out.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        image = {};
        return false;
    }
    return true;
}

bool IsPng(const std::string& path) {
    unsigned char signature[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const bool read = std::fread(signature, 1, sizeof signature, file) == sizeof signature;
    std::fclose(file);
    return read && png_sig_cmp(signature, 0, sizeof signature) == 0;
}

}  // namespace

Image Image::Read(const std::string& path, std::string& error) {
    // The first bytes decide, not the file's extension. A PNG that libpng rejects is not tried
    // again with stb_image.
    if (IsPng(path)) {
        Image image;
        if (!ReadPng(path, image, error)) return {};
        return image;
    }
    int width = 0, height = 0, found = 0;
    // The last argument asks for four channels whatever the file holds; `found` only reports the
    // file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &found, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unreadable";
        return {};
    }
    Image image{width, height, 4};
    image.pixels.assign(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return image;
}

Image Image::Decode(const std::string& bytes, std::string& error, long maxPixels) {
    // stb_image takes the length as an int, so longer input is refused before the cast below could
    // change its value.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "no picture";
        return {};
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, found = 0;
    // Reads the size without decoding the pixels, so a picture over the limit is refused before
    // memory for it is taken: 5000 by 4000 is 20,000,000 and fails a limit of 16,000,000.
    if (!stbi_info_from_memory(data, length, &width, &height, &found)) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unreadable";
        return {};
    }
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > maxPixels) {
        error = fmt::format("{}x{} is larger than {} pixels", width, height, maxPixels);
        return {};
    }
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &found, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unreadable";
        return {};
    }
    Image image{width, height, 4};
    image.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

bool Image::ReadSize(const std::string& path, int& width, int& height) {
    int found = 0;
    if (stbi_info(path.c_str(), &width, &height, &found) && width > 0 && height > 0) return true;
    Log::Error(fmt::format("Cannot read the picture {}: {}", path, stbi_failure_reason()));
    return false;
}

bool Image::WritePng(const std::string& path, bool premultiplied) const {
    Image out = *this;
    if (premultiplied && channels == 4) {
        for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
            int alpha = out.pixels[i + 3];
            // Alpha 0 would divide by zero, and 255 changes nothing. Otherwise colour 64 at alpha
            // 128 becomes 127. A colour above its alpha, such as 200 at 100, would give 510 and is
            // held at 255.
            if (alpha == 0 || alpha == 255) continue;
            for (int c = 0; c < 3; ++c)
                out.pixels[i + c] = static_cast<std::uint8_t>(std::min(255, out.pixels[i + c] * 255 / alpha));
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, channels, out.pixels.data(), width * channels)) {
        Log::Error(fmt::format("Cannot write the picture {}", path));
        return false;
    }
    return true;
}

struct ImageRows::Png {
    png_structp read = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    // OnPngError writes here through the pointer given to libpng, so the size must match its 256
    // and the struct must stay at one address while reading.
    char message[256] = {};

    ~Png() {
        if (read) png_destroy_read_struct(&read, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
};

namespace {

// libpng reports a fault by jumping back to where reading began, after this keeps its words.
void OnPngError(png_structp png, png_const_charp message) {
    std::snprintf(static_cast<char*>(png_get_error_ptr(png)), 256, "%s", message);
    // A libpng error handler must not return; the jump lands in the setjmp of BeginRows or
    // ReadRows, whichever is running.
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Rows can be read in bands, Whole is a picture left to Image::Read, and Fault means that libpng
// gave up.
enum class Opened { Rows, Whole, Fault };

// Reads the header and sets the reader to hand back four channels of eight bits: the pixels the simplified reader of
// `Image::Read` gives for the same file. Only plain values live here, as the fault's jump skips destructors.
Opened BeginRows(png_structp read, png_infop info, std::FILE* file, int& width, int& height) {
    if (setjmp(png_jmpbuf(read))) return Opened::Fault;
    png_init_io(read, file);
    // Open has already consumed the eight signature bytes, and libpng would otherwise expect them
    // next.
    png_set_sig_bytes(read, 8);
    png_read_info(read, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(read, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    // Sixteen bits a channel, interlacing and a gamma of the file's own each take a conversion of the whole
    // picture that is left to the simplified reader.
    if (depth > 8 || interlace != PNG_INTERLACE_NONE || w == 0 || h == 0) return Opened::Whole;
    png_fixed_point gamma = 0;
    // An sRGB chunk settles the question before gAMA is looked at. Without one, a stated gamma
    // from 45005 to 45905 is accepted, and so is a file that states none.
    if (!png_get_valid(read, info, PNG_INFO_sRGB) && png_get_gAMA_fixed(read, info, &gamma) &&
        (gamma < 45455 - 450 || gamma > 45455 + 450))
        return Opened::Whole;
    // The steps below bring the file's layouts to RGBA. A 1-bit grey picture without transparency,
    // for example, widens to 8 bits, gains alpha 255 and has its grey repeated as red, green and
    // blue.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(read);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(read);
    if (png_get_valid(read, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(read);
    else if (!(colour & PNG_COLOR_MASK_ALPHA)) png_set_add_alpha(read, 0xff, PNG_FILLER_AFTER);
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(read);
    // Comes after the conversions are chosen, so that the row size checked next includes them.
    // ReadRows relies on exactly four bytes a pixel; longer rows would overrun its buffer.
    png_read_update_info(read, info);
    if (png_get_rowbytes(read, info) != static_cast<png_size_t>(w) * 4) return Opened::Whole;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return Opened::Rows;
}

bool ReadRows(png_structp read, std::uint8_t* out, int width, int count) {
    // The jump target is set anew because the one from BeginRows died when that function returned.
    if (setjmp(png_jmpbuf(read))) return false;
    for (int row = 0; row < count; ++row) png_read_row(read, out + static_cast<std::size_t>(row) * width * 4, nullptr);
    return true;
}

}  // namespace

ImageRows::ImageRows() = default;
ImageRows::~ImageRows() = default;

bool ImageRows::Open(const std::string& path, std::string& error) {
    _png = std::make_unique<Png>();
    // Opening again on the same object starts over: the earlier reader and its file are released
    // above.
    _width = _height = _row = 0;
    Png& png = *_png;
    png.file = std::fopen(path.c_str(), "rb");
    unsigned char signature[8] = {};
    if (!png.file || std::fread(signature, 1, sizeof signature, png.file) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        error = png.file ? "not a PNG" : "cannot open it";
        _png.reset();
        return false;
    }
    png.read = png_create_read_struct(PNG_LIBPNG_VER_STRING, png.message, OnPngError, OnPngWarning);
    if (png.read) png.info = png_create_info_struct(png.read);
    const Opened opened =
        png.info ? BeginRows(png.read, png.info, png.file, _width, _height) : Opened::Fault;
    if (opened == Opened::Rows) return true;
    error = opened == Opened::Whole ? "not read in bands" : png.message[0] ? png.message : "out of memory";
    _png.reset();
    _width = _height = 0;
    return false;
}

bool ImageRows::Next(int count, Image& band, std::string& error) {
    // Clamped to the rows left: a height of 100 read in bands of 32 gives 32, 32, 32 and 4, then
    // height 0 with true, which marks the end.
    count = _png ? std::clamp(count, 0, _height - _row) : 0;
    band.width = _width;
    band.height = count;
    band.channels = 4;
    band.pixels.resize(static_cast<std::size_t>(_width) * count * 4);
    if (count == 0) return true;
    if (!ReadRows(_png->read, band.pixels.data(), _width, count)) {
        error = _png->message;
        // The reader cannot go on after a fault. Callers should stop at the first false, since
        // later calls return true with an empty band.
        _png.reset();
        band.height = 0;
        return false;
    }
    _row += count;
    band.Premultiply();
    return true;
}

void Image::Premultiply() {
    if (channels != 4) return;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        int alpha = pixels[i + 3];
        // Adding 127 rounds to the nearest value instead of down: 201 at alpha 128 gives 101,
        // where plain division gives 100.
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
}

}  // namespace kelto
