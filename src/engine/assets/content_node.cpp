/*
 * Turns YAML text into a tree of nodes and reads typed values back out of it. Text goes first to
 * the quick reader and, when that declines, to yaml-cpp, whose nodes are copied recursively into
 * the same tree. Nodes from a parse carry a shared file name and a line, so a failed conversion or
 * lookup can throw a `ContentError` that names its place.
 */
#include "engine/assets/content_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/assets/quick_reader.h"

namespace kelto {
namespace {

ContentNode Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    ContentNode out;
    out.file = file;
    // yaml-cpp counts lines from 0, messages count from 1.
    out.line = node.Mark().line + 1;
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            out.kind = ContentNode::Kind::Scalar;
            out.scalar = node.Scalar();
            break;
        case YAML::NodeType::Sequence:
            out.kind = ContentNode::Kind::List;
            for (const auto& item : node) out.items.push_back(Convert(item, file));
            break;
        case YAML::NodeType::Map:
            out.kind = ContentNode::Kind::Map;
            for (const auto& pair : node) {
                std::string key = pair.first.Scalar();
                // yaml-cpp keeps both pairs of a repeated key, so the repeat is caught here. The
                // error carries the map's own line, as `out` is the map.
                for (const auto& [existing, value] : out.fields)
                    if (existing == key) out.Fail(fmt::format("'{}' is given twice", key));
                out.fields.emplace_back(std::move(key), Convert(pair.second, file));
            }
            break;
        default: out.kind = ContentNode::Kind::Null; break;
    }
    return out;
}

// The whole text must be one number in the range of `N`: "12abc" stops early and fails, as does
// "3.5" read as an int, and "3000000000" fits an int64_t but not a 32-bit int.
template <class N>
N ParseNumber(const ContentNode& node, const char* what) {
    if (!node.IsScalar()) node.Fail(fmt::format("{} is expected here", what));
    const std::string& text = node.scalar;
    N value{};
    // `from_chars` takes no leading plus, so it is stepped over.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) node.Fail(fmt::format("'{}' is not {}", text, what));
    return value;
}

}  // namespace

ContentNode ContentNode::Parse(std::string_view text, const std::string& file) {
    auto name = std::make_shared<const std::string>(file);
    // An empty result means the text was declined, not that it is wrong; the full reader then
    // starts again from the beginning and reports any error.
    if (std::optional<ContentNode> quick = QuickRead(text, name)) return std::move(*quick);
    return ReadYaml(text, file);
}

ContentNode ReadYaml(std::string_view text, const std::string& file) {
    auto name = std::make_shared<const std::string>(file);
    try {
        // A `ContentError` thrown by `Convert` passes the catch below untouched, as it already
        // names its place.
        return Convert(YAML::Load(std::string(text)), name);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

// `path` is opened, while `name` is what messages show. An empty file gives a Null node.
ContentNode ContentNode::ParseFile(const std::string& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(fmt::format("{}: cannot be read", name));
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), name);
}

ContentNode ContentNode::Scalar(std::string value) {
    ContentNode node;
    node.kind = Kind::Scalar;
    node.scalar = std::move(value);
    return node;
}

const ContentNode* ContentNode::Find(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
}

// The pointer leads into `fields`, so adding a field may invalidate it.
ContentNode* ContentNode::Find(std::string_view key) {
    for (auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
}

std::string ContentNode::Where() const {
    // A node built by `Scalar` has no file and reads "content:0".
    return fmt::format("{}:{}", file ? *file : std::string("content"), line);
}

void ContentNode::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

const std::string& ContentNode::AsString() const {
    if (!IsScalar()) Fail("a text is expected here");
    return scalar;
}

float ContentNode::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double ContentNode::AsDouble() const {
    // `from_chars` does not know YAML's dotted spelling, so infinities are matched first.
    if (IsScalar() && (scalar == "inf" || scalar == ".inf")) return std::numeric_limits<double>::infinity();
    if (IsScalar() && (scalar == "-inf" || scalar == "-.inf")) return -std::numeric_limits<double>::infinity();
    return ParseNumber<double>(*this, "a number");
}

int ContentNode::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

int64_t ContentNode::AsInt64() const {
    return ParseNumber<int64_t>(*this, "a whole number");
}

bool ContentNode::AsBool() const {
    if (IsScalar()) {
        if (scalar == "true" || scalar == "yes" || scalar == "on" || scalar == "1") return true;
        if (scalar == "false" || scalar == "no" || scalar == "off" || scalar == "0") return false;
    }
    Fail("true or false is expected here");
}

// {a: 1, b: {c: 2}} under {b: {d: 3}, e: 4} becomes {a: 1, b: {c: 2, d: 3}, e: 4}. Existing keys
// keep their position and new ones go to the end; values taken from the overlay keep its file and
// line for messages.
void ContentNode::Merge(const ContentNode& overlay) {
    if (!IsMap() || !overlay.IsMap()) {
        *this = overlay;
        return;
    }
    for (const auto& [key, value] : overlay.fields) {
        if (ContentNode* mine = Find(key)) mine->Merge(value);
        else fields.emplace_back(key, value);
    }
}

std::string ContentNode::ToText() const {
    switch (kind) {
        case Kind::Null: return "~";
        case Kind::Scalar: return scalar;
        case Kind::List: {
            std::string text = "[";
            for (size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i].ToText();
            return text + "]";
        }
        case Kind::Map: {
            std::string text = "{";
            for (size_t i = 0; i < fields.size(); ++i)
                text += (i ? ", " : "") + fields[i].first + ": " + fields[i].second.ToText();
            return text + "}";
        }
    }
    return {};
}

}  // namespace kelto
