/*
 * Checks small helpers one at a time: text formatting and rotation, an object pool, a priority
 * queue, image sizes read from headers, and a text writer. The pool and the writer work on scene
 * objects, and the writer's typing moves on as frames are stepped by hand; the others are given
 * plain values, bytes in memory or a temporary file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/render/text_style.h"
#include "engine/ui/text_target.h"
#include "core/utilities/dynamic_game_object_pool.h"
#include "core/utilities/image_helper.h"
#include "core/utilities/nb_extensions.h"
#include "core/utilities/priority_queue.h"
#include "core/utilities/writer.h"
#include "engine/platform/clock.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"

namespace kelto {
namespace {

TEST(NBExtensions, WritesDurationsColoursAndTurnsVectors) {
    // 3725 s is 1 h, 2 min and 5 s. Hours run on past a day: 25 h and 61 s give 25 and do not
    // start over.
    for (auto [seconds, text] : {std::pair{3725, "01:02:05"}, {25 * 3600 + 61, "25:01:01"}, {0, "00:00:00"}})
        EXPECT_EQ(NBExtensions::ToSimpleTimeString(seconds), text);
    EXPECT_EQ(NBExtensions::ToSimpleTimeString(59.9f), "00:00:59");
    EXPECT_EQ(NBExtensions::ToColored("hi", "red"), "<color=red>hi</color>");
    // A positive angle turns counter-clockwise, from the x axis to the y axis.
    const Vec2 turned = NBExtensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

TEST(DynamicGameObjectPool, GrowsByOneWhenAskedForNoneAndHandsOutEntriesUnderAnInactiveParent) {
    SceneObject& seed = SceneObject::Create("Splash");
    SceneObject& parent = SceneObject::Create("Pool");
    // Two entries to begin with and a growth of 0, which still has to give a third entry when both
    // are out.
    Utils::DynamicGameObjectPool pool(&seed, 2, 0, &parent);
    SceneObject* first = pool.AcquireObject();
    SceneObject* second = pool.AcquireObject();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    SceneObject* third = pool.AcquireObject();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_TRUE(third->ActiveInHierarchy());
    first->SetActive(false);
    EXPECT_EQ(pool.AcquireObject(), first);  // given back by deactivating it
    parent.SetActive(false);
    // The last call handed `first` out again, but with the parent off no entry is active in the
    // hierarchy, so the search ends at the first one.
    EXPECT_EQ(pool.AcquireObject(), first);  // its parent is off, so it counts as free

    // Without a seed there is nothing to copy, so the pool stays empty and hands out null.
    Utils::DynamicGameObjectPool empty(nullptr, 3, 2);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.AcquireObject(), nullptr);
}

TEST(PriorityQueue, GivesTheEarliestDateFirstAndFailsWhenEmpty) {
    NBUtils::PriorityQueue<DateTicks, std::string> queue;
    for (int day : {3, 1, 2}) queue.Add({*TicksFromCalendar({2026, 5, day}), "May " + std::to_string(day)});
    EXPECT_EQ(queue.Peek().second, "May 1");
    for (const char* expected : {"May 1", "May 2", "May 3"}) EXPECT_EQ(queue.DequeueValue(), expected);
    try {
        queue.DequeueValue();
        FAIL() << "an empty queue gave a value";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Priority queue is empty");
    }
    // A larger heap keeps its order through every removal.
    for (int i : {9, 4, 7, 1, 8, 2, 6, 3, 5, 0}) queue.Add({i, std::to_string(i)});
    for (int i = 0; i < 10; ++i) EXPECT_EQ(queue.Dequeue().first, i);
}

std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (int b : bytes) text.push_back(static_cast<char>(b));
    return text;
}

TEST(ImageHelper, ReadsTheSizeFromTheHeaderOfEachFormat) {
    // Each of the four headers says 640 x 480, in hex 0x0280 x 0x01E0. PNG stores them as
    // big-endian 32-bit numbers after the IHDR tag.
    const std::string png = Bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0,    13,
                                   'I',  'H', 'D', 'R', 0,    0,    0x02, 0x80, 0, 0, 0x01, 0xE0});
    // GIF has 16-bit little-endian sizes right after its six-byte signature.
    const std::string gif = "GIF89a" + Bytes({0x80, 0x02, 0xE0, 0x01});
    // BMP has 32-bit little-endian sizes from byte 18, hence the 16 bytes of filler after BM.
    const std::string bmp = "BM" + std::string(16, '\0') + Bytes({0x80, 0x02, 0, 0, 0xE0, 0x01, 0, 0});
    // JPEG keeps its size in the frame segment (0xC0), so the 0xE0 segment before it has to be
    // stepped over by its length of 4, which counts its own two bytes. Height comes before width.
    const std::string jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 17, 8, 0x01, 0xE0, 0x02, 0x80});
    for (const auto& [name, bytes] : {std::pair{"png", png}, {"gif", gif}, {"bmp", bmp}, {"jpeg", jpeg}}) {
        std::istringstream in(bytes);
        EXPECT_EQ(NBUtils::ImageHelper::GetDimensions(in), (NBUtils::Size{640, 480})) << name;
    }
    testing::TemporaryFolder folder;
    std::ofstream(folder / "a.png", std::ios::binary) << png;
    EXPECT_EQ(NBUtils::ImageHelper::GetDimensions(folder / "a.png"), (NBUtils::Size{640, 480}));
    std::ofstream(folder / "a.txt") << "plain text, no picture";
    EXPECT_THROW(NBUtils::ImageHelper::GetDimensions(folder / "a.txt"), NBUtils::UnknownImageFormat);
}

/// Stands in for the canvas's text element.
struct ShownText : Component, TextTarget {
    std::string text = "before";
    void SetText(std::string_view value) override { text = value; }
    const std::string& GetText() const override { return text; }
    void SetFont(FontFace) override {}
    FontFace GetFont() const override { return FontFace::Body; }
};

TEST(Writer, TypesOneCharacterAStepWithTheRestTransparentThenCallsBack) {
    SceneObject& object = SceneObject::Create("Bubble");
    auto& shown = object.Add<ShownText>();
    auto& writer = object.Add<Writer>();
    int done = 0;
    writer.WriteText("", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(writer.IsWriting());
    EXPECT_EQ(shown.text, "before");

    object.SetActive(false);
    writer.WriteText("abc", [&] { ++done; });
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(writer.IsWriting());
    // The first character shows at once, before a frame has passed; an alpha of 00 hides the rest.
    EXPECT_EQ(shown.text, "a<color=#ffffff00>bc</color>");
    World::Frame(0.1f);
    EXPECT_EQ(shown.text, "ab<color=#ffffff00>c</color>");
    World::Frame(0.1f);
    // The last character is out, but the end is a step of its own: the callback comes one frame
    // later.
    EXPECT_EQ(shown.text, "abc<color=#ffffff00></color>");
    EXPECT_EQ(done, 1);
    World::Frame(0.1f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(writer.IsWriting());

    writer.WriteText("later", [&] { ++done; });
    writer.SkipWriting();
    EXPECT_EQ(shown.text, "later");
    // A long frame would bring the callback if typing still went on; the count stays at 2.
    World::Frame(1);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(writer.IsWriting());  // a skip leaves it as it was
}

}  // namespace
}  // namespace kelto
