/*
 * Checks that content under debug/ exists only in a debug build, and that release files may not
 * refer to it even there. The components cover a marked tool, a type derived from it and an
 * ordinary type that holds a template. The fixture starts each test as a release build, and the
 * tests switch the flag themselves when they need the debug content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/build_flags.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {

/// A developer's tool: what the debug content alone may carry.
struct DevProbe : Component {
    std::string note;
    static void Describe(Type<DevProbe>& type) { type.Field("note", &DevProbe::note).DebugTool(); }
};
KELTO_COMPONENT(DevProbe);

/// A tool made from another: a tool too.
struct DerivedProbe : DevProbe {
    using DescribedBase = DevProbe;
    // Adds nothing, not even the tool mark: that has to come from DescribedBase, and the
    // DerivedProbe case below fails if it does not.
    static void Describe(Type<DerivedProbe>&) {}
};
KELTO_COMPONENT(DerivedProbe);

/// Release code that names a template.
struct TemplateNamer : Component {
    const Template* what = nullptr;
    static void Describe(Type<TemplateNamer>& type) { type.Field("what", &TemplateNamer::what); }
};
KELTO_COMPONENT(TemplateNamer);

namespace {

class DebugContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next line overwrites it, since TearDown puts this value back for
        // the tests that follow.
        wasDebug = IsDebugBuild();
        SetDebugBuild(false);
        Assets::SetContentFolder("test-content");
    }
    void TearDown() override { SetDebugBuild(wasDebug); }

    /// The first error of building `text` as the file `file`, or "" when it builds.
    static std::string BuildError(const std::string& text, const std::string& file) {
        try {
            SceneObject& built = Assets::Build(ContentNode::Parse(text, file), "Probe");
            // Removes the object at once, so that the many builds of one test do not pile up in
            // the world.
            SceneObject::DestroyImmediately(built);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
    bool wasDebug = false;
};

TEST_F(DebugContentTest, AReleaseBuildNeverSeesTheDevelopersContent) {
    EXPECT_EQ(Assets::FindTemplate("Test/DevPanel"), nullptr);
    // Listing is a separate way to reach a template, so it must hide the name as well as the
    // lookup does.
    for (const std::string& name : Assets::TemplatesIn("Test/")) EXPECT_NE(name, "Test/DevPanel");
    EXPECT_FALSE(Assets::IsDebugContent("Test/DevPanel", false));

    SetDebugBuild(true);
    SceneObject* panel = Assets::Instantiate("Test/DevPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Get<DevProbe>(), nullptr);
    EXPECT_EQ(panel->Get<DevProbe>()->note, "panel");
    EXPECT_TRUE(Assets::IsDebugContent("Test/DevPanel", false));
    // A debug file under a release name is reported and hidden: the release template is the one found.
    EXPECT_FALSE(Assets::IsDebugContent("Test/Counter", false));
    EXPECT_EQ(Assets::CheckAll(), std::vector<std::string>{
                                      "debug/templates/Test/Counter.yaml:1: templates/Test/Counter.yaml has that name already"});
}

TEST_F(DebugContentTest, OnlyTheDebugContentCarriesNamesOrIsLikeTheDevelopersTools) {
    // Needed for the names to resolve at all; in a release build the refusal would be "there is no
    // template" instead, as the end of this test shows.
    SetDebugBuild(true);
    struct Case {
        std::string text, error;  // "" builds
    };
    // Errors are fragments to search for. The cases reach a tool directly, by derivation, through
    // `like`, through a field's value and in a nested child; the last names a release template and
    // must build.
    const std::vector<Case> cases = {
        {"DevProbe: {}\n", "DevProbe is a developer's tool, which only the debug content may carry"},
        {"DerivedProbe: {}\n", "DerivedProbe is a developer's tool"},
        {"like: Test/DevPanel\n", "'Test/DevPanel' is the developers' content, which only the debug content may name"},
        {"TemplateNamer: {what: Test/DevPanel}\n", "'Test/DevPanel' is the developers' content"},
        {"children: {Deep: {DevProbe: {}}}\n", "DevProbe is a developer's tool"},
        {"TemplateNamer: {what: Test/Counter}\n", ""},
    };
    for (const Case& c : cases) {
        const std::string release = BuildError(c.text, "templates/Test/Release.yaml");
        // The empty case needs its own branch: find("") succeeds at position 0 in any string, so
        // the search would pass whatever error came back.
        if (c.error.empty()) EXPECT_EQ(release, "") << c.text;
        else EXPECT_NE(release.find(c.error), std::string::npos) << c.text << " gave: " << release;
        // The same text must build once its file name lies under debug/; the path given to the
        // parser is the only difference.
        EXPECT_EQ(BuildError(c.text, "debug/templates/Test/Dev.yaml"), "") << c.text;
    }
    // In a release build the names do not exist at all.
    SetDebugBuild(false);
    EXPECT_NE(BuildError("like: Test/DevPanel\n", "templates/Test/Release.yaml").find("there is no template"),
              std::string::npos);
}

}  // namespace
}  // namespace kelto
