/*
 * Maps sorting layer names to signed numbers around "Default", which is 0, and back again. Both
 * lookups go through one table, read on first use and again when the content folder changes; edits
 * to the file in the same folder are not picked up.
 */
#include "engine/render/components/sorting_layers.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/base/log.h"

namespace kelto::SortingLayers {
namespace {

constexpr std::string_view FileName = "sorting_layers.yaml";

struct Table {
    std::string folder;  // the content folder it was read from: a new folder reads afresh
    std::vector<std::string> names;
    int defaultAt = 0;
};

const Table& Current() {
    static Table table;
    static bool read = false;
    if (read && table.folder == Assets::ContentFolder()) return table;
    read = true;
    table = {Assets::ContentFolder(), {}, 0};
    const std::filesystem::path path = std::filesystem::path(table.folder) / FileName;
    if (std::filesystem::exists(path)) {
        try {
            ContentNode list = ContentNode::ParseFile(path.string(), std::string(FileName));
            if (!list.IsList()) list.Fail("the sorting layers are a list of names");
            // Names read before a faulty item stay in the table; the error is logged and the
            // lookups go on with those.
            for (const ContentNode& item : list.items) table.names.push_back(item.AsString());
        } catch (const ContentError& error) {
            Log::Fault(error.what());
        }
    }
    auto found = std::find(table.names.begin(), table.names.end(), "Default");
    if (found == table.names.end()) found = table.names.insert(table.names.begin(), "Default");
    // Layers listed before "Default" get negative values: in Back, Default, Front they are -1, 0
    // and 1.
    table.defaultAt = static_cast<int>(found - table.names.begin());
    return table;
}

}  // namespace

// A name listed twice gives the value of its first place.
std::optional<int> FromName(std::string_view name) {
    const Table& table = Current();
    for (size_t i = 0; i < table.names.size(); ++i)
        if (table.names[i] == name) return static_cast<int>(i) - table.defaultAt;
    return std::nullopt;
}

const std::string& Name(int value) {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    const Table& table = Current();
    const int at = value + table.defaultAt;
    return at >= 0 && at < static_cast<int>(table.names.size()) ? table.names[at] : none;
}

}  // namespace kelto::SortingLayers
