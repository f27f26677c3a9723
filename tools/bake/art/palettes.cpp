/*
 * Turns sprite names with {palette} placeholders into named colour variants, and swaps colours in
 * SVG text. Load reads and checks the palettes, lower-casing every colour; Expand pairs each
 * filled-in name with its replacements; Recolour later applies such a map to a picture. Lower case
 * is the shared rule: text is lowered before each lookup, so the keys of a map must be lower-case
 * to match.
 */
#include "palettes.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <regex>

#include "../bake_error.h"

namespace kelto::bake {
namespace {

// Takes unsigned char because std::tolower is undefined for negative values, which a plain char
// may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Accepts exactly six hex digits. Colours need quotes in YAML, where a # after a space starts a
// comment: an unquoted value arrives as null and is refused here. The mark counts lines from 0,
// hence the + 1.
std::string Colour(const YAML::Node& node, const std::filesystem::path& file) {
    static const std::regex hex("#[0-9a-fA-F]{6}");
    const std::string text = node.Scalar();
    if (!node.IsScalar() || !std::regex_match(text, hex)) {
        throw BakeError(
            file, "line " + std::to_string(node.Mark().line + 1) + ": a colour is written #rrggbb, not '" + text + "'");
    }
    return Lower(text);
}

// Replaces every #rrggbb in `text` found in `colours`, in one pass so that a replacement is never replaced again.
std::string ReplaceHex(const std::string& text, const Recolouring& colours) {
    // The lookahead skips longer runs of digits, so an eight-digit #2f8cff80 is left alone rather
    // than having its first six digits swapped.
    static const std::regex hex("#[0-9a-fA-F]{6}(?![0-9a-fA-F])");
    std::string result;
    auto last = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), hex), end; match != end; ++match) {
        result.append(last, (*match)[0].first);
        const auto found = colours.find(Lower(match->str()));
        result += found == colours.end() ? match->str() : found->second;
        last = (*match)[0].second;
    }
    result.append(last, text.cend());
    return result;
}

}  // namespace

Palettes Palettes::Load(const std::filesystem::path& file) {
    Palettes palettes;
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& error) {
        throw BakeError(file, error.what());
    }
    if (!root.IsMap()) throw BakeError(file, "should map palette names to their variants");
    for (const auto& palette : root) {
        auto& variants = palettes._palettes[palette.first.Scalar()];
        if (!palette.second.IsMap())
            throw BakeError(file, palette.first.Scalar() + " should map variant names to colours");
        for (const auto& variant : palette.second) {
            Recolouring colours;
            if (!variant.second.IsMap())
                throw BakeError(file, variant.first.Scalar() + " should map colours to colours");
            for (const auto& swap : variant.second) colours[Colour(swap.first, file)] = Colour(swap.second, file);
            // A vector keeps the variants in file order, which Expand follows.
            variants.emplace_back(variant.first.Scalar(), std::move(colours));
        }
        // With no variants Expand would return an empty list, and the sprites naming this palette
        // would vanish without an error.
        if (variants.empty()) throw BakeError(file, palette.first.Scalar() + " has no variants");
    }
    return palettes;
}

std::vector<Palettes::Variant> Palettes::Expand(const std::string& spriteName,
                                                const std::filesystem::path& source) const {
    static const std::regex placeholder(R"(\{([^{}]*)\})");
    std::smatch match;
    // A name with no placeholder left stands for itself; this ends the recursion below.
    if (!std::regex_search(spriteName, match, placeholder)) return {{spriteName, {}}};

    const auto palette = _palettes.find(match[1].str());
    if (palette == _palettes.end())
        throw BakeError(source, "names the palette {" + match[1].str() + "}, which palettes.yaml lacks");
    std::vector<Variant> expanded;
    for (const auto& [variantName, colours] : palette->second) {
        // Fills only the first placeholder and leaves the rest to the recursive call.
        // "{team}/{size}" with two teams and three sizes gives six names, grouped by team.
        const std::string filled = match.prefix().str() + variantName + match.suffix().str();
        for (auto variant : Expand(filled, source)) {
            // The recursive result already holds the colours of the later placeholders. insert
            // keeps those, so where two palettes replace the same colour, the later placeholder
            // wins.
            variant.colours.insert(colours.begin(), colours.end());
            expanded.push_back(std::move(variant));
        }
    }
    return expanded;
}

std::string Recolour(const std::string& svg, const Recolouring& colours) {
    if (colours.empty()) return svg;
    // Only places that carry colours are matched, so an href="#aabbcc" that points at an element
    // keeps its id.
    static const std::regex coloured(
        R"(((?:fill|stroke|stop-color|flood-color|lighting-color|color|style)\s*=\s*)("[^"]*"|'[^']*')|<style[^>]*>[^<]*</style>)");
    std::string result;
    auto last = svg.cbegin();
    for (std::sregex_iterator match(svg.begin(), svg.end(), coloured), end; match != end; ++match) {
        result.append(last, (*match)[0].first);
        result += ReplaceHex(match->str(), colours);
        last = (*match)[0].second;
    }
    result.append(last, svg.cend());
    return result;
}

}  // namespace kelto::bake
