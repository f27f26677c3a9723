#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kelto::bake {

/// One SVG drawn to pixels, with what the game needs to place it.
struct SvgPicture {
    std::string name;  // path below the group folder, without ".svg", palettes filled in
    std::filesystem::path source;
    std::array<double, 2> size{};           // world units: the viewBox's width and height
    std::array<double, 2> pivot{0.5, 0.5};  // fractions of the size, y up from the bottom
    std::array<double, 4> border{};         // nine-slice insets in units: left, bottom, right, top
    int width = 0;                          // pixels
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight (not premultiplied) alpha, rows from the top
};

/// Draws the SVG text at `pixelsPerUnit`. Its root needs a viewBox; `data-pivot="x y"` and `data-border="l b r t"`
/// are read from it too.
SvgPicture DrawSvg(const std::string& svg, const std::string& name, const std::filesystem::path& source,
                   double pixelsPerUnit);

}  // namespace kelto::bake
