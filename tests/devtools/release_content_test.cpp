#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;

/// Names of the YAML files below `folder`, as content names them ("Debug/TestingMenu").
std::set<std::string> NamesBelow(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml")
            names.insert(fs::relative(entry.path(), folder).replace_extension().generic_string());
    return names;
}

/// Every place in a tree of content that names a developer's tool or the developers' content.
void Collect(const ContentNode& node, const std::set<std::string>& debugNames, std::vector<std::string>& found) {
    if (node.IsScalar() && debugNames.contains(node.scalar)) found.push_back(node.Where() + ": " + node.scalar);
    for (const ContentNode& item : node.items) Collect(item, debugNames, found);
    for (const auto& [key, value] : node.fields) {
        if (const TypeInfo* type = TypeInfo::Find(key); type && type->IsDebugTool())
            found.push_back(value.Where() + ": " + key);
        Collect(value, debugNames, found);
    }
}

// The game as a release build packs it: no scene, template or data asset outside the developers' folder carries a
// developer's tool or names one of their templates or assets. The file scan stands apart from the loader's own rule.
TEST(ReleaseContent, NamesNoDeveloperToolNorTheDevelopersContent) {
    const fs::path content = "content";
    std::set<std::string> debugNames = NamesBelow(content / "debug/templates");
    for (const std::string& name : NamesBelow(content / "debug/data")) debugNames.insert(name);
    ASSERT_TRUE(debugNames.contains("Debug/TestingMenu"));
    int tools = 0;
    for (const TypeInfo* type : TypeInfo::All()) tools += type->IsDebugTool();
    EXPECT_GE(tools, 10);

    std::vector<std::string> found;
    int files = 0;
    for (const char* kind : {"scenes", "templates", "data"})
        for (const std::string& name : NamesBelow(content / kind)) {
            const std::string relative = std::string(kind) + "/" + name + ".yaml";
            Collect(ContentNode::ParseFile((content / relative).string(), relative), debugNames, found);
            ++files;
        }
    EXPECT_GT(files, 100);
    EXPECT_EQ(found, std::vector<std::string>{});

    // The scan finds what it looks for: the developers' own files are full of both.
    std::vector<std::string> inDebug;
    Collect(ContentNode::ParseFile((content / "debug/templates/Debug/TestingMenu.yaml").string(), "TestingMenu.yaml"),
            debugNames, inDebug);
    EXPECT_GT(inDebug.size(), 5u);
}

}  // namespace
}  // namespace kelto
