#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kelto::bake {

/// Colour replacements, lower-case "#rrggbb" to "#rrggbb".
using Recolouring = std::map<std::string, std::string>;

/// Named palettes, each an ordered list of variants: `team: {blue: {}, red: {"#2f8cff": "#ff4d5e"}}`.
class Palettes {
public:
    static Palettes Load(const std::filesystem::path& file);

    struct Variant {
        std::string name;  // the sprite name with every {palette} filled in
        Recolouring colours;
    };
    /// Every variant a sprite name stands for: one per palette entry for each `{palette}` in it, or itself.
    std::vector<Variant> Expand(const std::string& spriteName, const std::filesystem::path& source) const;

private:
    std::map<std::string, std::vector<std::pair<std::string, Recolouring>>> _palettes;
};

/// The SVG text with its colours replaced in fill, stroke, stop-color and the other colour attributes, in style
/// attributes and in style elements. Hex digits compare case-insensitively; all replacements happen at once.
std::string Recolour(const std::string& svg, const Recolouring& colours);

}  // namespace kelto::bake
