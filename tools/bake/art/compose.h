#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kelto::bake {

/// A picture drawn from others: its name and the SVG text that stacks them.
struct ComposedPicture {
    std::string name;
    std::string svg;
};

/// Reads a group's compose.yaml. `pictures` maps a name to a view box, an optional pivot and layers drawn in
/// order; a layer is `svg:` (a file below content/art) or `picture:` (another composed picture), placed with its
/// pivot `at` a point of the view box (y down, as in SVG) and an optional `scale`. `sets` make many pictures from
/// one recipe: `each` is a list of maps from a placeholder to its values; the lists of one map go together, and
/// the maps give every combination. `{placeholder}` fills in names, files and pictures.
std::vector<ComposedPicture> ComposePictures(const std::filesystem::path& composeFile,
                                             const std::filesystem::path& artFolder);

}  // namespace kelto::bake
