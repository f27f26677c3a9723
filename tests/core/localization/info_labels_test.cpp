/*
 * Runs the version and device labels against a plain text holder and reads what they write. Both
 * start with pieces still pending and complete their text later, so the tests run frames or refill
 * by hand before they look again.
 */
#include "core/localization/info_labels.h"

#include <gtest/gtest.h>

#include "engine/base/build_flags.h"
#include "engine/render/text_style.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_target.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

/// Stands in for the canvas's text element.
struct ShownText : Component, TextTarget {
    std::string text;
    void SetText(std::string_view value) override { text = value; }
    const std::string& GetText() const override { return text; }
    // The face is dropped, since these tests read only the text.
    void SetFont(FontFace) override {}
    FontFace GetFont() const override { return FontFace::Body; }
};

TEST(InfoLabels, TheVersionSheetGainsTheStoreVersionOnceItIsKnown) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    SceneObject& label = SceneObject::Create("Versions");
    auto& shown = label.Add<ShownText>();
    label.Add<VersionNumberLabel>();
    World::Frame(testing::GameBoot::Frame);
    // Outside a debug build the label removes its whole object, so no text is left to check and
    // the test ends here.
    if (!IsDebugBuild()) {
        World::Frame(testing::GameBoot::Frame);
        EXPECT_EQ(World::Find("Versions"), nullptr);
        return;
    }
    EXPECT_EQ(shown.text, "Versions: \nPlayerData: 2.19.0\nBundle: 2.19.0\nStore: ");
    game.vkStoreInfo.currentStoreVersion = "2.20.0";
    World::Frame(testing::GameBoot::Frame);
    // The first version found stays: the later 2.21.0 does not replace 2.20.0 in the text.
    game.vkStoreInfo.currentStoreVersion = "2.21.0";
    World::Frame(testing::GameBoot::Frame);
    EXPECT_EQ(shown.text, "Versions: \nPlayerData: 2.19.0\nBundle: 2.19.0\nStore: 2.20.0");
}

TEST(InfoLabels, TheVersionReadsAsPlayersSeeItAndTheSupportLabelWaitsForBothIds) {
    testing::GameBoot boot;
    boot.ToMenu();
    EXPECT_EQ(VersionLabel::Text(), "v 2.19.0");

    SceneObject& support = SceneObject::Create("Support");
    auto& shown = support.Add<ShownText>();
    auto& info = support.Add<DeviceInfoLabel>();
    int filled = 0;
    info.OnDataFill.Add(info, [&] { ++filled; });
    // The ad id reads "empty" until it arrives, and this waits for that id alone.
    boot.RunUntil([&] { return info.adId != "empty"; }, 1);
    // No messaging id is given: it stays at loading.
    EXPECT_FALSE(info.HasDeviceAllInfo());
    EXPECT_EQ(filled, 0);
    // Kept as a copy, since a reference would follow the label's next write and compare equal to
    // itself.
    const std::string loading = shown.text;

    info.firebaseId = "f-1";
    // With both ids known, the refill rewrites the text and raises the event once.
    info.FillDeviceInfo();
    EXPECT_TRUE(info.HasDeviceAllInfo());
    EXPECT_EQ(filled, 1);
    EXPECT_NE(shown.text, loading);
    EXPECT_NE(shown.text.find("platform: Linux\n"), std::string::npos);
    EXPECT_NE(shown.text.find("firebase_id: f-1"), std::string::npos);
}

}  // namespace
}  // namespace kelto
