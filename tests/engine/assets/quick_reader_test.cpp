/*
 * Checks the quick reader against the ordinary YAML reader. One test feeds both the same small
 * texts and compares the trees they build, another lists texts the quick reader must decline, and
 * the last walks the content folders on disk. Difference is the shared yardstick: it descends two
 * trees together and names the first place they part. An empty optional from QuickRead means "left
 * to the other reader", which is a valid answer and not an error.
 */
#include "engine/assets/quick_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kelto {
namespace {

namespace fs = std::filesystem;

/// Where two trees first differ, or "" when they are alike: kinds, texts, keys in order and lines.
std::string Difference(const ContentNode& a, const ContentNode& b, const std::string& at = "") {
    // `at` grows on the way down, as in ".list[2].key", and is empty only at the top, where a
    // message needs a name.
    const std::string here = at.empty() ? "the root" : at;
    if (a.kind != b.kind) return here + ": another kind";
    if (a.line != b.line) return here + ": line " + std::to_string(a.line) + " against " + std::to_string(b.line);
    if (a.scalar != b.scalar) return here + ": '" + a.scalar + "' against '" + b.scalar + "'";
    if (a.items.size() != b.items.size()) return here + ": another number of items";
    if (a.fields.size() != b.fields.size()) return here + ": another number of fields";
    // Sizes were compared above, so one index serves both trees. The first difference found deeper
    // down is passed up unchanged, already carrying its full path.
    for (size_t i = 0; i < a.items.size(); ++i)
        if (std::string d = Difference(a.items[i], b.items[i], at + "[" + std::to_string(i) + "]"); !d.empty())
            return d;
    // Fields are compared by position, so the same keys in another order count as a difference.
    for (size_t i = 0; i < a.fields.size(); ++i) {
        if (a.fields[i].first != b.fields[i].first)
            return here + ": key '" + a.fields[i].first + "' against '" + b.fields[i].first + "'";
        if (std::string d = Difference(a.fields[i].second, b.fields[i].second, at + "." + a.fields[i].first);
            !d.empty())
            return d;
    }
    return "";
}

// The shared name matches the one given to ReadYaml below, so both readers work under the same
// file name.
std::optional<ContentNode> Quick(const std::string& text) {
    return QuickRead(text, std::make_shared<const std::string>("test.yaml"));
}

TEST(QuickReader, ReadsPlainContentAsTheYamlReaderDoes) {
    // Besides plain maps and lists these hold the edges: no text at all, no newline at the end,
    // CRLF line ends, '#' inside a value, empty items, and flow lists over several lines.
    const std::vector<std::string> cases = {
        "",
        "# only a comment\n",
        "name: Car\nspeed: 3.5\n",
        "a:\n  b:\n    c: 1\n  d: two words  # and a comment\ne: 3",
        "list:\n- 1\n- two\nafter: x\n",
        "list:\n  - a\n  -\n  - [1, 2]\n",
        "- key: 1\n  other: 2\n- - nested\n  - deeper\n-\n",
        "empty:\nnull1: ~\nnull2: null\nnext: 1\n",
        "colour: #ff0000\nurl: http://a.b/c#d\ntime: 12:30\n",
        "quoted: \"a \\\"b\\\" \\\\ \\n \\u00e9 \\t\"\nsingle: 'it''s # not a comment'\n\"key with: colon\": 1\n",
        "flow: {a: 1, b: [x, y, {c: d}], e: 'f, g', h: }\n",
        "flow: [\n  1,   # the first\n  [2, 3],\n  {k: v},\n]\nnext: 1\n",
        "points: [[18.0, 0.0], [16.6, -4.4]]\ntext: \"Привет, мир\"\n",
        "'single key': v\nkey : spaced\n",
        "Text: {text: Play, font: Heading, size: 40}\nchildren:\n  Icon:\n    Image: {sprite: ui/icon}\n",
        "a: 1\r\nb:\r\n  - 2\r\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::optional<ContentNode> quick = Quick(text);
        // Must be an ASSERT, since the next line dereferences the optional. A declined text
        // therefore ends the test, and the cases after it are not tried.
        ASSERT_TRUE(quick) << "declined";
        EXPECT_EQ(Difference(*quick, ReadYaml(text, "test.yaml")), "");
    }
}

TEST(QuickReader, LeavesWhatItDoesNotKnowToTheYamlReader) {
    // Some of these are valid YAML beyond what the quick reader takes on, such as anchors and
    // block scalars; others are mistakes, such as a key given twice. It declines both alike and
    // leaves the verdict to the full reader.
    const std::vector<std::string> cases = {
        "a: &anchor {x: 1}\nb: *anchor\n",
        "text: |\n  two\n  lines\n",
        "text: >\n  folded\n",
        "text: a plain scalar\n  going on\n",
        "text: \"quoted\n  over lines\"\n",
        "flow: [a\n  b]\n",
        "a: 1\na: 2\n",
        "a: !tag x\n",
        "\ta: 1\n",
        "---\na: 1\n",
        "a: b: c\n",
        "a: [1, 2]]\n",
        "  a: 1\nb: 2\n",
        "? complex\n: key\n",
        "list: [a: b]\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Quick(text));
    }
    // What it leaves is read, or reported, as before.
    EXPECT_EQ(ContentNode::Parse("a: &x 1\nb: *x\n", "test.yaml").Find("b")->scalar, "1");
    // Parse must still report the mistake: declining a text may not turn into accepting it.
    EXPECT_THROW(ContentNode::Parse("a: 1\na: 2\n", "test.yaml"), ContentError);
    EXPECT_THROW(ContentNode::Parse("a: [1, 2]]\n", "test.yaml"), ContentError);
}

// Every content file: the quick reader reads it as the YAML reader does, or leaves it to it, and it leaves few.
TEST(QuickReader, ReadsTheGamesContentAsTheYamlReaderDoes) {
    int read = 0, left = 0;
    for (const char* folder : {"content", "test-content"}) {
        // The folder names are relative, so the test has to run from the directory that holds
        // both.
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // The extension must match exactly; a ".yml" file would be passed over and not
            // counted.
            if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
            // Binary mode keeps line ends as they are on disk, so CRLF files reach the readers
            // unaltered.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string name = entry.path().generic_string();
            std::optional<ContentNode> quick = QuickRead(text.str(), std::make_shared<const std::string>(name));
            if (!quick) {
                ++left;
                continue;
            }
            ++read;
            EXPECT_EQ(Difference(*quick, ReadYaml(text.str(), name)), "") << name;
        }
    }
    // Guards against passing on nothing: with hardly any files found, the comparisons above would
    // prove little.
    EXPECT_GT(read, 500);
    // Fewer than one file left for each fifty read. With 600 read, 11 left pass (550 < 600) and 12
    // fail (600 is not below 600).
    EXPECT_LT(left * 50, read) << left << " files left to the YAML reader";
}

}  // namespace
}  // namespace kelto
