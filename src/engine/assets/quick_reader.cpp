#include "engine/assets/quick_reader.h"

#include <cstdint>

namespace kelto {
namespace {

/// Thrown for anything outside the plain shapes this reader knows; the full reader then reads the text.
struct Declined {};

bool IsSpace(char c) {
    return c == ' ';
}

bool EndsLine(char c) {
    return c == '\n' || c == '\r';
}

/// Block structure, flow lists and maps, plain and quoted scalars, and comments: what content files are made of.
/// Anchors, tags, block scalars, scalars over several lines, tabs and several documents are declined.
class Reader {
public:
    Reader(std::string_view text, const std::shared_ptr<const std::string>& file) : _text(text), _file(file) {}

    ContentNode Document() {
        if (_text.starts_with("\xEF\xBB\xBF")) _pos = _lineStart = 3;
        if (!ContentLine()) return Node(ContentNode::Kind::Null, 0);
        ContentNode root = Block(Column(), -1);
        if (!AtEnd()) throw Declined{};
        return root;
    }

private:
    // Places.

    bool AtEnd() const { return _pos >= _text.size(); }
    char At(size_t i) const { return i < _text.size() ? _text[i] : '\n'; }
    char Here() const { return At(_pos); }
    int Column() const { return static_cast<int>(_pos - _lineStart); }

    ContentNode Node(ContentNode::Kind kind, int line) const {
        ContentNode node;
        node.kind = kind;
        node.file = _file;
        node.line = line;
        return node;
    }

    /// Past the end of this line, then past blank and comment lines, to the first character of the next content
    /// line; false at the end of the text.
    bool NextContentLine() {
        while (!AtEnd() && !EndsLine(Here())) ++_pos;
        if (!AtEnd() && Here() == '\r') ++_pos;
        if (!AtEnd() && Here() == '\n') {
            ++_pos;
            ++_line;
        }
        return ContentLine();
    }

    /// From the start of a line, past blank and comment lines to the first character of content.
    bool ContentLine() {
        for (;;) {
            _lineStart = _pos;
            while (!AtEnd() && IsSpace(Here())) ++_pos;
            if (AtEnd()) return false;
            if (Here() == '\t') throw Declined{};
            if (Here() == '#' || EndsLine(Here())) {
                while (!AtEnd() && !EndsLine(Here())) ++_pos;
                if (!AtEnd() && Here() == '\r') ++_pos;
                if (!AtEnd() && Here() == '\n') {
                    ++_pos;
                    ++_line;
                }
                continue;
            }
            if (Column() == 0 && (_text.substr(_pos, 3) == "---" || _text.substr(_pos, 3) == "...")) throw Declined{};
            return true;
        }
    }

    /// Skips spaces to the end of the line, a comment included; anything else there is declined.
    void RestOfLineEmpty() {
        while (IsSpace(Here()) && !AtEnd()) ++_pos;
        if (Here() == '\t') throw Declined{};
        if (Here() == '#' || EndsLine(Here()) || AtEnd()) return;
        throw Declined{};
    }

    bool SequenceEntry() const { return Here() == '-' && (IsSpace(At(_pos + 1)) || EndsLine(At(_pos + 1))); }

    /// Whether the line from here holds `key:` followed by a space or the line's end.
    bool MapEntry() const {
        size_t i = _pos;
        const char first = At(i);
        if (first == '"' || first == '\'') {
            for (++i; !EndsLine(At(i)); ++i) {
                if (first == '"' && At(i) == '\\') {
                    ++i;
                    continue;
                }
                if (At(i) == first) {
                    if (first == '\'' && At(i + 1) == '\'') {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            if (At(i) != first) return false;
            for (++i; IsSpace(At(i)); ++i) {
            }
            return At(i) == ':' && (IsSpace(At(i + 1)) || EndsLine(At(i + 1)));
        }
        if (first == '[' || first == '{') return false;
        for (; !EndsLine(At(i)); ++i) {
            if (At(i) == '#' && i > _pos && IsSpace(At(i - 1))) return false;
            if (At(i) == ':' && (IsSpace(At(i + 1)) || EndsLine(At(i + 1)))) return true;
        }
        return false;
    }

    // Block nodes: each starts at the first character of its content, at `column`, and ends on the first
    // character of the next content line (or at the end), for the caller to look at its column.

    ContentNode Block(int column, int parentIndent) {
        if (SequenceEntry()) return Sequence(column);
        if (MapEntry()) return Map(column);
        ContentNode value = Inline();
        RestOfLineEmpty();
        // A line further in than the parent continues a plain scalar over several lines.
        if (NextContentLine() && Column() > parentIndent) throw Declined{};
        return value;
    }

    ContentNode Sequence(int column) {
        ContentNode list = Node(ContentNode::Kind::List, _line);
        for (;;) {
            ++_pos;  // the dash
            while (IsSpace(Here()) && !AtEnd()) ++_pos;
            if (Here() == '\t') throw Declined{};
            if (Here() == '#' || EndsLine(Here()) || AtEnd()) {
                // An empty item stands where the next thing begins, as the YAML reader places it.
                if (NextContentLine() && Column() > column)
                    list.items.push_back(Block(Column(), column));
                else
                    list.items.push_back(Node(ContentNode::Kind::Null, _line));
            } else {
                list.items.push_back(Block(Column(), column));
            }
            // A key of the map that held the list may follow at the list's own column.
            if (AtEnd() || Column() < column || (Column() == column && !SequenceEntry())) return list;
            if (Column() > column) throw Declined{};
        }
    }

    ContentNode Map(int column) {
        ContentNode map = Node(ContentNode::Kind::Map, _line);
        for (;;) {
            std::string key = Key();
            for (const auto& [existing, value] : map.fields)
                if (existing == key) throw Declined{};  // the full reader says so, with its place
            ++_pos;  // the colon
            while (IsSpace(Here()) && !AtEnd()) ++_pos;
            if (Here() == '\t') throw Declined{};
            if (Here() == '#' || EndsLine(Here()) || AtEnd()) {
                const bool more = NextContentLine();
                if (more && Column() > column)
                    map.fields.emplace_back(std::move(key), Block(Column(), column));
                else if (more && Column() == column && SequenceEntry())
                    map.fields.emplace_back(std::move(key), Sequence(column));
                else
                    map.fields.emplace_back(std::move(key), Node(ContentNode::Kind::Null, _line));
            } else {
                if (SequenceEntry() || MapEntry()) throw Declined{};
                ContentNode value = Inline();
                RestOfLineEmpty();
                map.fields.emplace_back(std::move(key), std::move(value));
                if (NextContentLine() && Column() > column) throw Declined{};
            }
            if (AtEnd() || Column() < column) return map;
            if (Column() > column || !MapEntry()) throw Declined{};
        }
    }

    /// A block map's key, up to its colon.
    std::string Key() {
        if (Here() == '"' || Here() == '\'') {
            std::string key = Quoted();
            while (IsSpace(Here())) ++_pos;
            if (Here() != ':') throw Declined{};
            return key;
        }
        if (StartsSpecially(Here()) || Here() == '-' || Here() == '?') {
            // "- x" and "? x" are not keys, and other indicators begin what this reader declines
            if (!(Here() == '-' && !IsSpace(At(_pos + 1)) && !EndsLine(At(_pos + 1)))) throw Declined{};
        }
        const size_t start = _pos;
        while (!(Here() == ':' && (IsSpace(At(_pos + 1)) || EndsLine(At(_pos + 1))))) ++_pos;
        size_t end = _pos;
        while (end > start && IsSpace(_text[end - 1])) --end;
        if (end == start) throw Declined{};
        return std::string(_text.substr(start, end - start));
    }

    static bool StartsSpecially(char c) {
        switch (c) {
            case '&':
            case '*':
            case '!':
            case '|':
            case '>':
            case '%':
            case '@':
            case '`':
            case ',':
            case ']':
            case '}':
            case '#':
            case ':': return true;
            default: return false;
        }
    }

    // Values on one line: a flow list or map, a quoted scalar or a plain one.

    ContentNode Inline() {
        const char c = Here();
        if (c == '[' || c == '{') return Flow();
        if (c == '"' || c == '\'') {
            const int line = _line;
            ContentNode node = Node(ContentNode::Kind::Scalar, line);
            node.scalar = Quoted();
            return node;
        }
        if (StartsSpecially(c) || ((c == '?' || c == '-') && (IsSpace(At(_pos + 1)) || EndsLine(At(_pos + 1)))))
            throw Declined{};
        const size_t start = _pos;
        while (!EndsLine(Here()) && !AtEnd()) {
            if (Here() == '#' && IsSpace(At(_pos - 1))) break;
            if (Here() == ':' && (IsSpace(At(_pos + 1)) || EndsLine(At(_pos + 1)))) throw Declined{};
            if (Here() == '\t') throw Declined{};
            ++_pos;
        }
        size_t end = _pos;
        while (end > start && IsSpace(_text[end - 1])) --end;
        return Plain(_text.substr(start, end - start), _line);
    }

    ContentNode Plain(std::string_view text, int line) const {
        if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL")
            return Node(ContentNode::Kind::Null, line);
        ContentNode node = Node(ContentNode::Kind::Scalar, line);
        node.scalar = std::string(text);
        return node;
    }

    /// A quoted scalar on one line; the position ends past its closing quote.
    std::string Quoted() {
        const char quote = Here();
        ++_pos;
        std::string out;
        for (;;) {
            if (AtEnd() || EndsLine(Here())) throw Declined{};
            const char c = Here();
            if (c == quote) {
                if (quote == '\'' && At(_pos + 1) == '\'') {
                    out += '\'';
                    _pos += 2;
                    continue;
                }
                ++_pos;
                return out;
            }
            if (quote == '"' && c == '\\') {
                Escape(out);
                continue;
            }
            out += c;
            ++_pos;
        }
    }

    void Escape(std::string& out) {
        const char c = At(_pos + 1);
        _pos += 2;
        switch (c) {
            case '"': out += '"'; return;
            case '\\': out += '\\'; return;
            case '/': out += '/'; return;
            case 'n': out += '\n'; return;
            case 't': out += '\t'; return;
            case 'r': out += '\r'; return;
            case '0': out += '\0'; return;
            case ' ': out += ' '; return;
            case 'x': return Code(out, 2);
            case 'u': return Code(out, 4);
            case 'U': return Code(out, 8);
            default: throw Declined{};
        }
    }

    void Code(std::string& out, int digits) {
        uint32_t code = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = Here();
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) throw Declined{};
            code = code * 16 + static_cast<uint32_t>(digit);
            ++_pos;
        }
        if (code >= 0xD800 && code <= 0xDFFF) throw Declined{};  // halves of a pair
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x110000) {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            throw Declined{};
        }
    }

    // Flow collections, which may run over several lines.

    /// Spaces, line ends and comments inside a flow collection.
    void FlowSpace() {
        for (;;) {
            if (AtEnd()) throw Declined{};
            const char c = Here();
            if (IsSpace(c)) {
                ++_pos;
            } else if (c == '\r') {
                ++_pos;
            } else if (c == '\n') {
                ++_pos;
                ++_line;
                _lineStart = _pos;
            } else if (c == '#' && (_pos == _lineStart || IsSpace(At(_pos - 1)) || EndsLine(At(_pos - 1)))) {
                while (!AtEnd() && !EndsLine(Here())) ++_pos;
            } else if (c == '\t') {
                throw Declined{};
            } else {
                return;
            }
        }
    }

    ContentNode Flow() {
        const bool isMap = Here() == '{';
        const char close = isMap ? '}' : ']';
        ContentNode node = Node(isMap ? ContentNode::Kind::Map : ContentNode::Kind::List, _line);
        ++_pos;
        FlowSpace();
        if (Here() == close) {
            ++_pos;
            return node;
        }
        for (;;) {
            if (isMap) {
                ContentNode key = FlowScalar(true);
                if (!key.IsScalar()) throw Declined{};
                FlowSpace();
                if (Here() != ':') throw Declined{};
                ++_pos;
                FlowSpace();
                for (const auto& [existing, value] : node.fields)
                    if (existing == key.scalar) throw Declined{};
                if (Here() == ',' || Here() == close)
                    node.fields.emplace_back(std::move(key.scalar), Node(ContentNode::Kind::Null, _line));
                else
                    node.fields.emplace_back(std::move(key.scalar), FlowValue());
            } else {
                node.items.push_back(FlowValue());
            }
            FlowSpace();
            if (Here() == close) {
                ++_pos;
                return node;
            }
            if (Here() != ',') throw Declined{};
            ++_pos;
            FlowSpace();
            if (Here() == close) {
                ++_pos;
                return node;
            }
        }
    }

    ContentNode FlowValue() {
        if (Here() == '[' || Here() == '{') return Flow();
        ContentNode value = FlowScalar(false);
        FlowSpace();
        // "[a: b]" is a map of one pair inside a list: not read here.
        if (Here() == ':') throw Declined{};
        return value;
    }

    /// A scalar inside a flow collection: quoted, or plain up to a comma, a bracket, a brace or a key's colon.
    ContentNode FlowScalar(bool key) {
        const int line = _line;
        if (Here() == '"' || Here() == '\'') {
            ContentNode node = Node(ContentNode::Kind::Scalar, line);
            node.scalar = Quoted();
            return node;
        }
        const char c = Here();
        if (StartsSpecially(c) || c == '[' || c == '{' ||
            ((c == '?' || c == '-') && (IsSpace(At(_pos + 1)) || EndsLine(At(_pos + 1)))))
            throw Declined{};
        const size_t start = _pos;
        for (;;) {
            const char h = Here();
            if (AtEnd() || EndsLine(h)) break;
            if (h == ',' || h == '[' || h == ']' || h == '{' || h == '}') break;
            if (h == '#' && IsSpace(At(_pos - 1))) break;
            if (h == ':') {
                const char next = At(_pos + 1);
                if (IsSpace(next) || EndsLine(next) || next == ',' || next == '[' || next == ']' || next == '{' ||
                    next == '}')
                    break;
            }
            if (h == '\t') throw Declined{};
            ++_pos;
        }
        size_t end = _pos;
        while (end > start && IsSpace(_text[end - 1])) --end;
        const std::string_view text = _text.substr(start, end - start);
        // A plain scalar that reaches the line's end may go on on the next line: only one that stops at a
        // comma, a closing bracket or a colon is known to be whole.
        if (EndsLine(Here()) || AtEnd() || Here() == '#') {
            const size_t at = _pos;
            const int lineWas = _line;
            const size_t lineStartWas = _lineStart;
            FlowSpace();
            const char next = Here();
            if (next != ',' && next != ']' && next != '}' && !(key && next == ':')) throw Declined{};
            _pos = at;
            _line = lineWas;
            _lineStart = lineStartWas;
        }
        if (text.empty()) throw Declined{};
        return Plain(text, line);
    }

    std::string_view _text;
    std::shared_ptr<const std::string> _file;
    size_t _pos = 0;
    size_t _lineStart = 0;
    int _line = 1;
};

}  // namespace

std::optional<ContentNode> QuickRead(std::string_view text, const std::shared_ptr<const std::string>& file) {
    try {
        return Reader(text, file).Document();
    } catch (const Declined&) {
        return std::nullopt;
    }
}

}  // namespace kelto
