/*
 * Draws an icon twice: once at one pixel a unit to learn its size, then at the scale that gives
 * the wanted width. The PNG reaches its final name only when it is complete.
 */
#include <stb_image_write.h>

#include <fstream>
#include <sstream>

#include "../art/svg_picture.h"
#include "../bake_commands.h"
#include "../bake_error.h"

namespace kelto::bake {

void BakeIcon(const std::filesystem::path& svgFile, const std::filesystem::path& png, int size) {
    std::ifstream in(svgFile, std::ios::binary);
    if (!in) throw BakeError(svgFile, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // The icon's viewBox is square; its width in units sets the scale.
    SvgPicture probe = DrawSvg(text.str(), "icon", svgFile, 1);
    if (probe.size[0] <= 0 || probe.size[0] != probe.size[1]) throw BakeError(svgFile, "the icon must be square");
    // An icon 32 units wide baked at size 256 is drawn at 8 pixels a unit.
    const SvgPicture picture = DrawSvg(text.str(), "icon", svgFile, size / probe.size[0]);
    std::filesystem::create_directories(png.parent_path());
    // The scratch file lies beside the target, so the rename stays within one folder.
    const auto scratch = std::filesystem::path(png).concat(".part");
    if (!stbi_write_png(scratch.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4))
        throw BakeError(png, "cannot be written");
    std::filesystem::rename(scratch, png);
}

}  // namespace kelto::bake
