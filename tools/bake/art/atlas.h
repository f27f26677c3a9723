#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kelto::bake {

struct SvgPicture;

/// Which pictures share pages. A page is read whole when any of its pictures is first drawn, so pictures that are
/// shown together belong together.
struct PageSets {
    /// Lists of sprite names (below the group), each keeping to pages of its own.
    std::vector<std::vector<std::string>> together;
    /// The pictures of each first sub-folder share pages only with each other.
    bool perFolder = false;
    /// Where the sets were read, for errors.
    std::filesystem::path source;
};

/// Packs pictures into pages of at most 2048 x 2048 pixels and writes `<group>-<page>.png` and `<group>.json`
/// into `outFolder`, each set of `sets` on pages of its own. Pages left over from an earlier, larger bake are
/// removed.
void WriteAtlas(const std::string& group, const std::vector<SvgPicture>& pictures, double pixelsPerUnit,
                const PageSets& sets, const std::filesystem::path& outFolder);

}  // namespace kelto::bake
