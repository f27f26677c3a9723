/*
 * Bakes one art group from its folder to atlas pages. The .svg files are found and sorted, each
 * name is expanded into its palette variants, and pictures stacked by compose.yaml are added, all
 * as one flat list of jobs. Name clashes are caught while that list is built, before anything is
 * drawn. Only then does the drawing run in parallel, each job filling its own slot, and the
 * finished pixels go to the atlas writer together.
 */
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "../bake_commands.h"
#include "../bake_error.h"
#include "../parallel.h"
#include "atlas.h"
#include "compose.h"
#include "palettes.h"
#include "svg_picture.h"

namespace kelto::bake {
namespace {

constexpr double defaultPixelsPerUnit = 4;

// A group's bake.yaml: `pixelsPerUnit: 1` bakes its pictures coarser, as backdrops are; `pagePerFolder: true` keeps
// each sub-folder's pictures on pages of their own, so that a scene showing one folder draws from one page; `pages`
// is a list of lists of sprite names, each list kept to pages of its own.
struct GroupSettings {
    double pixelsPerUnit = defaultPixelsPerUnit;
    PageSets pages;
};

// A group without a bake.yaml gets the defaults. An unknown key is an error, so a misspelt setting
// cannot be silently ignored.
GroupSettings ReadGroupSettings(const std::filesystem::path& groupFolder) {
    const auto file = groupFolder / "bake.yaml";
    GroupSettings group;
    group.pages.source = file;
    if (!std::filesystem::exists(file)) return group;
    try {
        const YAML::Node settings = YAML::LoadFile(file.string());
        for (const auto& setting : settings) {
            const std::string& key = setting.first.Scalar();
            if (key == "pixelsPerUnit")
                group.pixelsPerUnit = setting.second.as<double>();
            else if (key == "pagePerFolder")
                group.pages.perFolder = setting.second.as<bool>();
            else if (key == "pages")
                group.pages.together = setting.second.as<std::vector<std::vector<std::string>>>();
            else
                throw BakeError(file, "has no setting " + key);
        }
        // Written as a negated comparison so that a NaN, which YAML spells .nan, is refused along
        // with zero and negative values.
        if (!(group.pixelsPerUnit > 0)) throw BakeError(file, "pixelsPerUnit must be above 0");
        return group;
    } catch (const YAML::Exception& error) {
        // Only the YAML library's errors are wrapped here, such as a value of the wrong type; a
        // BakeError thrown above passes through unchanged.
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
    const GroupSettings settings = ReadGroupSettings(groupFolder);
    const double pixelsPerUnit = settings.pixelsPerUnit;
    const Palettes palettes = palettesFile ? Palettes::Load(*palettesFile) : Palettes{};

    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(groupFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") sources.push_back(entry.path());
    }
    // Directory iteration has no promised order. Sorting keeps the job order stable between runs
    // and machines, and with it which of two clashing files is reported.
    std::sort(sources.begin(), sources.end());

    // Every picture to draw, with its palette variant; names must not clash.
    struct Job {
        std::filesystem::path source;
        Palettes::Variant variant;
        std::string composed;  // the SVG text of a composed picture; empty for a file's
    };
    std::vector<Job> jobs;
    std::map<std::string, std::filesystem::path> named;
    for (const auto& source : sources) {
        // A file cars/taxi-{team}.svg below the group becomes "cars/taxi-{team}", with forward
        // slashes on every platform; Expand then turns it into names such as "cars/taxi-blue".
        const std::string name = std::filesystem::relative(source, groupFolder).replace_extension().generic_string();
        for (auto& variant : palettes.Expand(name, source)) {
            // emplace leaves an existing entry alone, so on a clash `earlier` is the source that
            // claimed the name first.
            const auto [earlier, isNew] = named.emplace(variant.name, source);
            if (!isNew) {
                throw BakeError(source,
                                "makes the sprite " + variant.name + ", as " + earlier->second.string() + " does");
            }
            jobs.push_back({source, std::move(variant), {}});
        }
    }
    // Pictures stacked from others, which may live in other groups.
    const auto composeFile = groupFolder / "compose.yaml";
    if (std::filesystem::exists(composeFile)) {
        // These names go through the same map as those of the files, so a composed picture cannot
        // take a file's sprite name either. Layer paths start at the parent folder, which is how
        // they reach other groups.
        for (auto& picture : ComposePictures(composeFile, groupFolder.parent_path())) {
            const auto [earlier, isNew] = named.emplace(picture.name, composeFile);
            if (!isNew)
                throw BakeError(composeFile,
                                "makes the sprite " + picture.name + ", as " + earlier->second.string() + " does");
            // The colours stay empty because any recolouring was already applied layer by layer
            // while composing.
            jobs.push_back({composeFile, {picture.name, {}}, std::move(picture.svg)});
        }
    }

    // Sized up front, so the workers assign to separate elements without a lock, and the pictures
    // keep the job order whichever finishes first.
    std::vector<SvgPicture> pictures(jobs.size());
    ForEachInParallel(jobs.size(), [&](std::size_t i) {
        const auto& job = jobs[i];
        const std::string svg = job.composed.empty() ? ReadWhole(job.source) : job.composed;
        pictures[i] = DrawSvg(Recolour(svg, job.variant.colours), job.variant.name, job.source, pixelsPerUnit);
    });
    WriteAtlas(group, pictures, pixelsPerUnit, settings.pages, outFolder);
}

}  // namespace kelto::bake
