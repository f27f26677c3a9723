/*
 * Builds objects, data assets and scenes from the files in test-content and compares them with
 * what those files should yield. Tally is both the component that content fills and the witness:
 * its OnCreate writes to one shared list, from which the scene test reads the order of creation.
 * The content folder and the scene builder are process-wide settings, so the fixture sets them
 * before each test and empties the list.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {

enum class TallyMode { Slow, Fast };
KELTO_ENUM(TallyMode, Slow, Fast);

struct TallyTuning : DataAsset {
    std::vector<float> speeds;
    Color colour;
    static void Describe(Type<TallyTuning>& type) {
        type.Field("speeds", &TallyTuning::speeds).Field("colour", &TallyTuning::colour);
    }
};
KELTO_DATA(TallyTuning);

/// Records what the engine did to it, in one list for all tallies.
struct Tally : Component {
    // Static, so it outlives every Tally and every scene; without the clear in SetUp, events of an
    // earlier test would be compared too.
    static inline std::vector<std::string> events;
    int start = 0;
    TallyMode mode = TallyMode::Slow;
    Ref<SceneObject> label;
    // The content key is "friend"; the member needs the underscore because that word is a C++
    // keyword.
    Ref<Tally> friend_;
    const TallyTuning* tuning = nullptr;
    // Reads the reference at the moment of creation, so the event text shows whether it was
    // already resolved: "create First sees Second" when set, plain "create Second" when empty.
    void OnCreate() override {
        events.push_back("create " + Owner().Name() + (friend_ ? " sees " + friend_->Owner().Name() : ""));
    }
    static void Describe(Type<Tally>& type) {
        type.Field("start", &Tally::start)
            .Field("mode", &Tally::mode)
            .Field("label", &Tally::label)
            .Field("friend", &Tally::friend_)
            .Field("tuning", &Tally::tuning);
    }
};
KELTO_COMPONENT(Tally);

namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetContentFolder("test-content");
        World::SetSceneBuilder(Assets::BuildScene);
        Tally::events.clear();
    }
};

TEST_F(AssetsTest, ATemplateLikeAnotherOverridesItAndCopiesRemapInnerReferences) {
    SceneObject* big = Assets::Instantiate("Test/BigCounter", {10, 0});
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Name(), "BigCounter(Clone)");
    EXPECT_EQ(big->Tag(), "Counter");
    EXPECT_EQ(big->LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(big->Position(), (Vec3{10, 0, 0}));
    Tally* tally = big->Get<Tally>();
    ASSERT_NE(tally, nullptr);
    EXPECT_EQ(tally->start, 7);
    EXPECT_EQ(tally->mode, TallyMode::Fast);
    EXPECT_EQ(tally->label.Get(), big->Find("Label"));  // the copy's own child, not the prototype's
    ASSERT_NE(big->Find("Extra"), nullptr);
    EXPECT_FALSE(big->Find("Extra")->ActiveSelf());
    // Two copies are independent, and live copies copy too.
    SceneObject& again = World::Instantiate(*big);
    EXPECT_EQ(again.Get<Tally>()->label.Get(), again.Find("Label"));
    EXPECT_EQ(World::FindObjectsOfType<Tally>().size(), 2u);  // the prototypes are not found
}

TEST_F(AssetsTest, AChildMadeLikeATemplateResolvesItsReferencesFromItself) {
    SceneObject* shelf = Assets::Instantiate("Test/Shelf");
    ASSERT_NE(shelf, nullptr);
    // Both copies have a child named Label, so comparing each reference with the copy's own child
    // catches one that points into its sibling.
    for (const char* side : {"Left", "Right"}) {
        SceneObject* counter = shelf->Find(side);
        ASSERT_NE(counter, nullptr) << side;
        EXPECT_EQ(counter->Get<Tally>()->label.Get(), counter->Find("Label")) << side;
    }
    EXPECT_EQ(shelf->Find("Right")->Get<Tally>()->start, 5);
}

TEST_F(AssetsTest, DataAssetsLoadOnceByName) {
    const auto* tuning = Assets::Load<TallyTuning>("Test/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->speeds, (std::vector<float>{1, 2.5f, 4}));
    EXPECT_EQ(tuning->colour, Color::Bytes(0xff, 0x4d, 0x5e));
    // Compares pointers, not contents: the second load must return the very same object.
    EXPECT_EQ(tuning, Assets::Load<TallyTuning>("Test/Tuning"));
    EXPECT_EQ(Assets::LoadData("Test/Missing"), nullptr);
    // The missing asset gives null instead of an exception, and accounts for the one fault
    // expected here.
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(AssetsTest, ASceneAndItsOverlaysExistBeforeTheFirstOnCreate) {
    World::LoadScene("TestMain");
    EXPECT_EQ(World::Find("First"), nullptr);  // a load never happens inside the call that asks
    World::Frame(1.f / 60);
    ASSERT_NE(World::Find("Overlay"), nullptr);
    // First already sees Second although Second's own OnCreate comes later, and the overlay's
    // reference reaches into the main scene. Creating objects one by one as they are read would
    // lose the first of these.
    EXPECT_EQ(Tally::events,
              (std::vector<std::string>{"create First sees Second", "create Second", "create Overlay sees First"}));
    EXPECT_EQ(World::Find("Second")->Get<Tally>()->tuning, Assets::Load<TallyTuning>("Test/Tuning"));
    // A single load replaces every scene.
    World::LoadScene("TestOverlay");
    // The load is carried out by this frame; before it, First would still be found.
    World::Frame(1.f / 60);
    EXPECT_EQ(World::Find("First"), nullptr);
    EXPECT_NE(World::Find("Overlay"), nullptr);
}

TEST_F(AssetsTest, TheCheckNamesEveryErrorWithItsFileAndLine) {
    EXPECT_EQ(Assets::CheckAll(), std::vector<std::string>{});
    const ContentNode bad = ContentNode::Parse(
        "Tally: {start: many, colour: 3, mode: Sideways}\nNoSuchThing: {}\nchildren: {A: {layer: Nowhere}}\n", "bad.yaml");
    std::vector<std::string> errors;
    try {
        Assets::Build(bad, "Bad");
    } catch (const ContentError& error) {
        errors.push_back(error.what());
    }
    ASSERT_EQ(errors.size(), 1u);  // outside the check, the first error stops the build
    EXPECT_EQ(errors[0], "bad.yaml:1: 'many' is not a whole number");
}

// Checks stay added for the rest of the run, so this comes after the tests that want the engine's own alone.
TEST_F(AssetsTest, TheCheckRunsTheChecksAddedAfterItsOwnAndSurvivesOneThatThrows) {
    Assets::AddCheck("words", [] { return std::vector<std::string>{"words.txt:3: a bad word"}; });
    Assets::AddCheck("sums", []() -> std::vector<std::string> { throw std::runtime_error("cannot be read"); });
    // Results come in the order the checks were added. A returned string is kept as it is, while
    // an exception becomes the check's name and its message, hence "sums: cannot be read".
    EXPECT_EQ(Assets::CheckAll(), (std::vector<std::string>{"words.txt:3: a bad word", "sums: cannot be read"}));
}

}  // namespace
}  // namespace kelto
