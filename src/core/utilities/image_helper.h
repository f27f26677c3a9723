#pragma once
#include <filesystem>
#include <istream>
#include <span>
#include <stdexcept>

namespace kelto::NBUtils {

/// The width and height of a picture, in pixels.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

/// An image file's format is not one it knows.
struct UnknownImageFormat : std::invalid_argument {
    explicit UnknownImageFormat(const char* parameter)
        : std::invalid_argument(std::string(Message) + " (" + parameter + ")") {}
    static constexpr const char* Message = "Could not recognize image format.";
};

/// Reads the size of a picture from its header: bitmap, GIF, PNG or JPEG.
namespace ImageHelper {

/// Throws `UnknownImageFormat` for another format; errors of the file itself pass through.
Size GetDimensions(const std::filesystem::path& path);
Size GetDimensions(std::istream& binaryReader);
bool StartsWith(std::span<const unsigned char> thisBytes, std::span<const unsigned char> thatBytes);

}  // namespace ImageHelper
}  // namespace kelto::NBUtils
