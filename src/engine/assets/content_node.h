#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelto {

/// Content that is wrong: an unknown type, field, reference or asset. The message names the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One node of a content file, parsed once: a scalar, a list, or a map that keeps its keys in file order.
struct ContentNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string scalar;
    std::vector<ContentNode> items;
    std::vector<std::pair<std::string, ContentNode>> fields;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Parses YAML text; `file` names it in messages.
    static ContentNode Parse(std::string_view text, const std::string& file);
    static ContentNode ParseFile(const std::string& path, const std::string& name);
    static ContentNode Scalar(std::string value);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    const ContentNode* Find(std::string_view key) const;
    ContentNode* Find(std::string_view key);
    /// "scenes/Game.yaml:12".
    std::string Where() const;
    /// A `ContentError` naming this node's place.
    [[noreturn]] void Fail(std::string_view message) const;

    const std::string& AsString() const;
    float AsFloat() const;
    double AsDouble() const;
    int AsInt() const;
    int64_t AsInt64() const;
    bool AsBool() const;

    /// This node with `overlay` laid over it: maps merge key by key (recursively), anything else is replaced.
    void Merge(const ContentNode& overlay);
    /// Back to YAML, for messages and the driver.
    std::string ToText() const;
};

}  // namespace kelto
