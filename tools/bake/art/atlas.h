#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kelto::bake {

struct SvgPicture;

/// Packs pictures into pages of at most 2048 x 2048 pixels and writes `<group>-<page>.png` and `<group>.json`
/// into `outFolder`; with `pagePerFolder` the pictures of each first sub-folder share pages only with each other.
/// Pages left over from an earlier, larger bake are removed.
void WriteAtlas(const std::string& group, const std::vector<SvgPicture>& pictures, double pixelsPerUnit,
                bool pagePerFolder, const std::filesystem::path& outFolder);

}  // namespace kelto::bake
