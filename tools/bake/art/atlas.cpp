#include "atlas.h"

#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>

#include "../bake_error.h"
#include "../parallel.h"
#include "../run_command.h"
#include "svg_picture.h"

namespace kelto::bake {
namespace {

constexpr int pageLimit = 2048;  // pixels; every phone's GPU takes this size
constexpr int padding = 2;  // pixels around each sprite, filled with its edge, so filtering never reaches a neighbour

struct Placement {
    int page = 0;
    int x = 0;  // of the sprite proper, inside its padding; from the page's top left
    int y = 0;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Packs the rectangles into a target of that size; true when all of them found a place.
bool PackInto(std::vector<stbrp_rect>& rects, int width, int height, std::vector<stbrp_node>& nodes) {
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// The pixels of a page holding these packed rectangles, which shrinks to them in steps of 4 pixels.
long PageArea(const std::vector<stbrp_rect>& rects) {
    int width = 0, height = 0;
    for (const auto& rect : rects) {
        width = std::max(width, (rect.x + rect.w + 3) / 4 * 4);
        height = std::max(height, (rect.y + rect.h + 3) / 4 * 4);
    }
    return static_cast<long>(width) * height;
}

// Places every listed picture on the first page with room for it, from page `pageCount` on. Pages are filled in
// turn: what does not fit goes to the next. The last page takes the shape of least area: a page costs its whole
// area in memory once anything on it is drawn, and packed into the full width a few pictures, or one tall one
// beside wide ones, would leave most of it empty.
void Pack(const std::vector<SvgPicture>& pictures, const std::vector<std::size_t>& listed,
          std::vector<Placement>& placements, int& pageCount) {
    std::vector<stbrp_rect> waiting;
    int widest = 0;
    for (std::size_t i : listed) {
        const auto& picture = pictures[i];
        if (picture.width + 2 * padding > pageLimit || picture.height + 2 * padding > pageLimit) {
            throw BakeError(picture.source, "is " + std::to_string(picture.width) + " x " +
                                                std::to_string(picture.height) + " pixels, more than a page holds");
        }
        waiting.push_back({static_cast<int>(i), picture.width + 2 * padding, picture.height + 2 * padding, 0, 0, 0});
        widest = std::max(widest, picture.width + 2 * padding);
    }
    std::vector<stbrp_node> nodes(pageLimit);
    for (; !waiting.empty(); ++pageCount) {
        if (PackInto(waiting, pageLimit, pageLimit, nodes)) {
            std::vector<stbrp_rect> best = waiting, trial = waiting;
            for (int width = (widest + 3) / 4 * 4; width < pageLimit; width += 4) {
                if (PackInto(trial, width, pageLimit, nodes) && PageArea(trial) < PageArea(best)) best = trial;
            }
            waiting = std::move(best);
        }
        std::vector<stbrp_rect> left;
        for (const auto& rect : waiting) {
            if (rect.was_packed) {
                placements[rect.id] = {pageCount, rect.x + padding, rect.y + padding};
            } else {
                left.push_back(rect);
            }
        }
        waiting = std::move(left);
    }
}

// Every picture's place. Each set of pictures that share pages (each list of `together`, then with `perFolder`
// each first sub-folder's, then the rest) starts a page of its own.
std::vector<Placement> PackAll(const std::vector<SvgPicture>& pictures, const PageSets& sets, int& pageCount) {
    std::map<std::string, std::size_t> listedIn;
    for (std::size_t set = 0; set < sets.together.size(); ++set)
        for (const std::string& name : sets.together[set]) listedIn.emplace(name, set);
    std::map<std::pair<std::size_t, std::string>, std::vector<std::size_t>> grouped;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string& name = pictures[i].name;
        const auto slash = name.find('/');
        if (auto listed = listedIn.find(name); listed != listedIn.end()) {
            grouped[{listed->second, std::string()}].push_back(i);
            listedIn.erase(listed);
        } else {
            const bool own = sets.perFolder && slash != std::string::npos;
            grouped[{sets.together.size(), own ? name.substr(0, slash) : std::string()}].push_back(i);
        }
    }
    if (!listedIn.empty())
        throw BakeError(sets.source, "puts " + listedIn.begin()->first + " on a page, but no picture makes it");
    std::vector<Placement> placements(pictures.size());
    pageCount = 0;
    for (const auto& [set, listed] : grouped) Pack(pictures, listed, placements, pageCount);
    return placements;
}

// Copies a picture into its page and repeats its outermost pixels across the padding.
void Blit(const SvgPicture& picture, const Placement& at, Page& page) {
    for (int y = -padding; y < picture.height + padding; ++y) {
        const int fromY = std::clamp(y, 0, picture.height - 1);
        for (int x = -padding; x < picture.width + padding; ++x) {
            const int fromX = std::clamp(x, 0, picture.width - 1);
            const auto* from = &picture.rgba[(static_cast<std::size_t>(fromY) * picture.width + fromX) * 4];
            auto* to = &page.rgba[(static_cast<std::size_t>(at.y + y) * page.width + at.x + x) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

std::vector<Page> Draw(const std::vector<SvgPicture>& pictures, const std::vector<Placement>& placements,
                       int pageCount) {
    std::vector<Page> pages(pageCount);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Pages shrink to what they hold, in steps of 4 pixels.
        auto& page = pages[placements[i].page];
        page.width = std::max(page.width, (placements[i].x + pictures[i].width + padding + 3) / 4 * 4);
        page.height = std::max(page.height, (placements[i].y + pictures[i].height + padding + 3) / 4 * 4);
    }
    for (auto& page : pages) page.rgba.assign(static_cast<std::size_t>(page.width) * page.height * 4, 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) Blit(pictures[i], placements[i], pages[placements[i].page]);
    return pages;
}

void WritePng(const Page& page, const std::filesystem::path& target, const std::filesystem::path& scratch) {
    if (!stbi_write_png(scratch.c_str(), page.width, page.height, 4, page.rgba.data(), page.width * 4)) {
        throw BakeError(target, "cannot be written");
    }
    MoveIntoPlace(scratch, target);
}

void RemoveOldPages(const std::string& group, int pageCount, const std::filesystem::path& outFolder) {
    const std::regex pageName(std::regex_replace(group, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                              R"(-(\d+)\.png)");
    for (const auto& entry : std::filesystem::directory_iterator(outFolder)) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, pageName) && std::stoi(match[1].str()) >= pageCount) {
            std::filesystem::remove(entry.path());
        }
    }
}

// Whether every pixel covers what is under it, so the game may draw the picture without blending. The padding
// repeats the edge, so filtering at the border stays opaque too.
bool Opaque(const SvgPicture& picture) {
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        if (picture.rgba[i] != 255) return false;
    }
    return !picture.rgba.empty();
}

// How many pixel rows at the picture's foot are fully opaque: what stands on the ground hides what is behind it
// there.
int OpaqueRowsAtFoot(const SvgPicture& picture) {
    int rows = 0;
    for (int y = picture.height - 1; y >= 0; --y, ++rows) {
        const auto* row = &picture.rgba[static_cast<std::size_t>(y) * picture.width * 4];
        for (int x = 0; x < picture.width; ++x)
            if (row[x * 4 + 3] != 255) return rows;
    }
    return rows;
}

// A part of a picture, in its pixels from the top left, that draws alike throughout.
struct Part {
    int x, y, width, height;
    bool opaque;  // every pixel covers what is under it; otherwise some are see-through
};

// A large picture with clear or opaque stretches is drawn in parts: opaque ones without blending, see-through ones
// blended, and clear ones not at all. It is cut into cells of `Cell` pixels, each classed by its pixels and the
// ring of one pixel around it, which filtering reads; runs of cells of one class along a row become a part, and a
// part grows down while the row below has the same run. Pictures where that saves little are drawn whole.
std::vector<Part> PictureParts(const SvgPicture& picture) {
    constexpr int Cell = 8;
    constexpr long SmallestPicture = 256 * 256;  // pixels
    constexpr double LeastSaved = 0.2;           // of the picture's pixels, drawn unblended or left out
    constexpr long LeastPixelsAPart = 2048;      // fewer, and the parts cost more to send than they save
    const int width = picture.width, height = picture.height;
    if (static_cast<long>(width) * height < SmallestPicture || picture.rgba.empty()) return {};
    enum Class { Clear, Opaque, SeeThrough };
    auto classOf = [&](int cellX, int cellY) {
        const int x0 = std::max(0, cellX - 1), x1 = std::min(width, cellX + Cell + 1);
        const int y0 = std::max(0, cellY - 1), y1 = std::min(height, cellY + Cell + 1);
        bool anyClear = false, anyOpaque = false;
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* row = &picture.rgba[(static_cast<std::size_t>(y) * width + x0) * 4 + 3];
            for (int x = x0; x < x1; ++x, row += 4) {
                if (*row == 0) {
                    anyClear = true;
                } else if (*row == 255) {
                    anyOpaque = true;
                } else {
                    return SeeThrough;
                }
                if (anyClear && anyOpaque) return SeeThrough;
            }
        }
        return anyOpaque ? Opaque : Clear;
    };
    std::vector<Part> parts;
    // The parts still growing down: those whose last row is the row of cells above.
    std::vector<std::size_t> growing, next;
    for (int y = 0; y < height; y += Cell) {
        const int bottom = std::min(height, y + Cell);
        next.clear();
        for (int x = 0; x < width;) {
            const Class kind = classOf(x, y);
            int end = std::min(width, x + Cell);
            while (end < width && classOf(end, y) == kind) end = std::min(width, end + Cell);
            if (kind != Clear) {
                const bool opaque = kind == Opaque;
                const auto same = std::find_if(growing.begin(), growing.end(), [&](std::size_t at) {
                    return parts[at].x == x && parts[at].width == end - x && parts[at].opaque == opaque;
                });
                if (same != growing.end()) {
                    parts[*same].height = bottom - parts[*same].y;
                    next.push_back(*same);
                } else {
                    parts.push_back({x, y, end - x, bottom - y, opaque});
                    next.push_back(parts.size() - 1);
                }
            }
            x = end;
        }
        std::swap(growing, next);
    }
    long blended = 0;
    for (const Part& part : parts)
        if (!part.opaque) blended += static_cast<long>(part.width) * part.height;
    const double saved = 1 - static_cast<double>(blended) / (static_cast<double>(width) * height);
    if (saved < LeastSaved || static_cast<long>(parts.size()) * LeastPixelsAPart > static_cast<long>(width) * height)
        return {};
    return parts;
}

}  // namespace

void WriteAtlas(const std::string& group, const std::vector<SvgPicture>& pictures, double pixelsPerUnit,
                const PageSets& sets, const std::filesystem::path& outFolder) {
    int pageCount = 0;
    const auto placements = PackAll(pictures, sets, pageCount);
    const auto pages = Draw(pictures, placements, pageCount);

    std::filesystem::create_directories(outFolder);
    TempFolder scratch;
    nlohmann::ordered_json atlas;
    std::vector<std::string> files;
    for (int i = 0; i < pageCount; ++i) files.push_back(group + "-" + std::to_string(i) + ".png");
    // Compressing the pages is most of a large group's bake, so they are written side by side.
    ForEachInParallel(pages.size(),
                      [&](std::size_t i) { WritePng(pages[i], outFolder / files[i], scratch.Path() / files[i]); });
    atlas["pages"] = files;
    atlas["pixelsPerUnit"] = pixelsPerUnit;
    atlas["sprites"] = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& picture = pictures[i];
        atlas["sprites"][picture.name] = {
            {"page", placements[i].page}, {"x", placements[i].x}, {"y", placements[i].y},   {"w", picture.width},
            {"h", picture.height},        {"size", picture.size}, {"pivot", picture.pivot}, {"border", picture.border},
        };
        if (Opaque(picture)) {
            atlas["sprites"][picture.name]["opaque"] = true;
            continue;
        }
        if (const int rows = OpaqueRowsAtFoot(picture); rows > 0) atlas["sprites"][picture.name]["opaqueRows"] = rows;
        if (const auto parts = PictureParts(picture); !parts.empty()) {
            auto& list = atlas["sprites"][picture.name]["parts"] = nlohmann::ordered_json::array();
            for (const Part& part : parts)
                list.push_back({part.x, part.y, part.width, part.height, part.opaque ? 1 : 0});
        }
    }
    const auto json = scratch.Path() / (group + ".json");
    std::ofstream(json) << atlas.dump(1) << "\n";
    MoveIntoPlace(json, outFolder / (group + ".json"));
    RemoveOldPages(group, pageCount, outFolder);
}

}  // namespace kelto::bake
