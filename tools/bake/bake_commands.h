#pragma once
#include <filesystem>
#include <optional>

namespace kelto::bake {

/// Bakes every SVG below one group folder of content/art into `<group>-<page>.png` pages and `<group>.json`.
void BakeArt(const std::filesystem::path& groupFolder, const std::filesystem::path& outFolder,
             const std::optional<std::filesystem::path>& palettesFile);

/// Draws a square SVG icon into a PNG of `size` pixels a side.
void BakeIcon(const std::filesystem::path& svg, const std::filesystem::path& png, int size);

/// Runs a sox recipe into a 44.1 kHz mono 16-bit WAV.
void BakeSound(const std::filesystem::path& recipe, const std::filesystem::path& wav);

/// Renders an ABC tune through a General MIDI soundfont into a seamless 44.1 kHz stereo Ogg Vorbis loop.
void BakeMusic(const std::filesystem::path& tune, const std::filesystem::path& ogg,
               const std::filesystem::path& soundfont);

}  // namespace kelto::bake
