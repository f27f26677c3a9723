#include "engine/render/image.h"

#include <png.h>

#include <cstdio>
#include <limits>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/log.h"

namespace kelto {

Image Image::Blank(int width, int height, int channels) {
    Image image{width, height, channels};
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
    png.format = PNG_FORMAT_RGBA;
    image = Image{static_cast<int>(png.width), static_cast<int>(png.height), 4};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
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
    if (IsPng(path)) {
        Image image;
        if (!ReadPng(path, image, error)) return {};
        return image;
    }
    int width = 0, height = 0, found = 0;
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
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "no picture";
        return {};
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, found = 0;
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

void Image::Premultiply() {
    if (channels != 4) return;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        int alpha = pixels[i + 3];
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
}

}  // namespace kelto
