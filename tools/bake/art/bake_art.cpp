#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../bake_commands.h"
#include "../bake_error.h"
#include "atlas.h"
#include "palettes.h"
#include "svg_picture.h"

namespace kelto::bake {
namespace {

constexpr double defaultPixelsPerUnit = 4;

// A group's bake.yaml: `pixelsPerUnit: 1` bakes its pictures coarser, as backdrops are.
double PixelsPerUnit(const std::filesystem::path& groupFolder) {
    const auto file = groupFolder / "bake.yaml";
    if (!std::filesystem::exists(file)) return defaultPixelsPerUnit;
    try {
        const YAML::Node settings = YAML::LoadFile(file.string());
        double pixelsPerUnit = defaultPixelsPerUnit;
        for (const auto& setting : settings) {
            if (setting.first.Scalar() != "pixelsPerUnit") throw BakeError(file, "has no setting " + setting.first.Scalar());
            pixelsPerUnit = setting.second.as<double>();
        }
        if (!(pixelsPerUnit > 0)) throw BakeError(file, "pixelsPerUnit must be above 0");
        return pixelsPerUnit;
    } catch (const YAML::Exception& error) {
        throw BakeError(file, error.what());
    }
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void BakeArt(const std::filesystem::path& groupFolder, const std::filesystem::path& outFolder,
             const std::optional<std::filesystem::path>& palettesFile) {
    if (!std::filesystem::is_directory(groupFolder)) throw BakeError(groupFolder, "is not a folder");
    const std::string group = groupFolder.filename().string();
    const double pixelsPerUnit = PixelsPerUnit(groupFolder);
    const Palettes palettes = palettesFile ? Palettes::Load(*palettesFile) : Palettes{};

    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(groupFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") sources.push_back(entry.path());
    }
    std::sort(sources.begin(), sources.end());

    std::vector<SvgPicture> pictures;
    for (const auto& source : sources) {
        const std::string svg = ReadWhole(source);
        const std::string name = std::filesystem::relative(source, groupFolder).replace_extension().generic_string();
        for (const auto& variant : palettes.Expand(name, source)) {
            pictures.push_back(DrawSvg(Recolour(svg, variant.colours), variant.name, source, pixelsPerUnit));
        }
    }
    WriteAtlas(group, pictures, pixelsPerUnit, outFolder);
}

}  // namespace kelto::bake
