/*
 * Tests the menu background, which cross-fades between a front and a back set of sprites, and the
 * scaler that stretches a panel to its canvas. The background tests build an event manager, a
 * theme manager and the script from inline content, ask for sports or load themes, and run frames
 * to watch the fade. After a change the front set holds the new background and the back set the
 * one before, until the fade ends and the back is switched off. An event's theme overrides the
 * sport asked for.
 */
#include "menus/screens/menu_background.h"

#include <gtest/gtest.h>

#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/content_node.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "menus/screens/ui_scaling.h"
#include "ui/themes/theme_manager.h"

namespace kelto {
namespace {

constexpr float Frame = 1.f / 60;

// Adds half a frame before cutting to an int, so the count is rounded: 0.2 seconds gives 12 frames
// even if the division lands slightly below 12.
void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) World::Frame(Frame);
}

class BackgroundTest : public ::testing::Test {
protected:
    // The content folder comes first, since the theme is loaded from it. The event and theme
    // managers are built before the script, which depends on both: the theme decides the
    // background and the event announces its change.
    void SetUp() override {
        Assets::SetContentFolder("test-content");
        World::Frame(Frame);
        Build("NBKeltoEventManager: {}");
        themes = Build("ThemeManager: {defaultThemeData: Themes/default}").Get<ThemeManager>();
        script = Build(R"(
MenuBackgroundScript:
  Backgrounds:
    - {sType: Football, Background: a/football}
    - {sType: Icehockey, Background: a/hockey}
    - {sType: Golf, Background: a/golf}
  SpecialBackgrounds:
    - {eType: Halloween, Background: a/halloween}
  FrontUI: {Background: F/B, ArenaLeft: F/L, ArenaRight: F/R, ArenaRepeatable: F/M}
  BackUI: {Background: B/B, ArenaLeft: B/L, ArenaRight: B/R, ArenaRepeatable: B/M}
children:
  F: {children: {B: {SpriteRenderer: {}}, L: {SpriteRenderer: {}}, R: {SpriteRenderer: {}}, M: {SpriteRenderer: {}}}}
  B: {children: {B: {SpriteRenderer: {}}, L: {SpriteRenderer: {}}, R: {SpriteRenderer: {}}, M: {SpriteRenderer: {}}}}
)")
                     .Get<MenuBackgroundScript>();
    }
    static SceneObject& Build(std::string_view yaml) {
        return Assets::Build(ContentNode::Parse(yaml, "background.yaml"), "Background");
    }
    // "none" stands for a front set that has not been given a background yet.
    std::string Shown() const { return script->Front().SB ? script->Front().SB->Background : "none"; }
    // The left arena sprite is read as the measure of how far the front set has faded in.
    float FrontAlpha() const { return script->Front().ArenaLeft->color.a; }
    bool BackOn() const { return script->Back().ArenaLeft->Enabled(); }

    ThemeManager* themes = nullptr;
    MenuBackgroundScript* script = nullptr;
};

TEST_F(BackgroundTest, TheFirstBackgroundIsThereAtOnceAndAskingAgainOrForNoneChangesNothing) {
    EXPECT_EQ(MenuBackgroundScript::Instance(), script);
    script->SetBackground(KeltoType::Football, SpecialEventType::None);
    EXPECT_EQ(Shown(), "a/football");
    EXPECT_FLOAT_EQ(FrontAlpha(), 1);
    EXPECT_FALSE(BackOn());
    script->SetBackground(KeltoType::Football, SpecialEventType::None);
    // Volleyball has no entry among the backgrounds built above, so the shown one stays and the
    // change is not counted.
    script->SetBackground(KeltoType::Volleyball, SpecialEventType::None);
    // The event argument takes no part: only the loaded theme's event does.
    script->SetBackground(KeltoType::Football, SpecialEventType::Halloween);
    EXPECT_EQ(script->BackgroundsChanged(), 1);
    EXPECT_EQ(Shown(), "a/football");
}

TEST_F(BackgroundTest, ChangesInQuickSuccessionLeaveOnlyTheLastFadeToFinish) {
    script->SetBackground(KeltoType::Football, SpecialEventType::None);
    script->SetBackground(KeltoType::Icehockey, SpecialEventType::None);
    RunSeconds(0.2f);
    script->SetBackground(KeltoType::Golf, SpecialEventType::None);
    RunSeconds(0.1f);
    // Football comes back 0.3 seconds after the first fade began, while golf is still fading in.
    // Golf moves to the back at once, and hockey is no longer in either set.
    script->SetBackground(KeltoType::Football, SpecialEventType::None);
    EXPECT_TRUE(BackOn());
    EXPECT_EQ(script->Back().SB->Background, "a/golf");
    // Half a second into the last fade the front must be partly in. Had an earlier fade kept
    // running, it could have pushed the alpha out of this range. The 0.6 seconds that follow are
    // enough to finish.
    RunSeconds(0.5f);
    EXPECT_GT(FrontAlpha(), 0.3f);
    EXPECT_LT(FrontAlpha(), 0.8f);
    // The old big picture stays opaque under the new one.
    EXPECT_FLOAT_EQ(script->Back().Background->color.a, 1);
    RunSeconds(0.6f);
    EXPECT_EQ(Shown(), "a/football");
    EXPECT_FLOAT_EQ(FrontAlpha(), 1);
    EXPECT_FALSE(BackOn());
}

TEST_F(BackgroundTest, DuringAnEventsThemeEverySportShowsTheEventsBackground) {
    themes->LoadTheme("halloween");
    script->SetBackground(KeltoType::Golf, SpecialEventType::None);
    EXPECT_EQ(Shown(), "a/halloween");
    // Loading a theme directly does not change the picture by itself here; the next SetBackground
    // looks at the theme and goes back to the sport's own background.
    themes->LoadTheme("default");
    script->SetBackground(KeltoType::Golf, SpecialEventType::None);
    EXPECT_EQ(Shown(), "a/golf");
    // Told of an event's theme, it turns to the event's background by itself.
    themes->LoadTheme("halloween");
    // No SetBackground follows the load this time, so the event alone has to bring the change.
    NBKeltoEventManager::AddGenericEvent(NBUIEvents::ThemeChanged);
    EXPECT_EQ(Shown(), "a/halloween");
}

TEST(UIScaler, ItStretchesToTheCanvasOnlyAlongTheAxesAskedFor) {
    Assets::SetContentFolder("test-content");
    Canvas::SetScreenSize({1280, 720});
    World::Frame(Frame);
    // An axis not asked for keeps its size from the content: with only fillWidth the panel becomes
    // as wide as the canvas and stays 20 high.
    for (auto [fields, width, height] : {std::tuple{"{}", false, false},
                                         {"{fillWidth: true}", true, false},
                                         {"{fillHeight: true}", false, true},
                                         {"{fillWidth: true, fillHeight: true}", true, true}}) {
        const std::string yaml = std::string(
                                     "Canvas: {}\nchildren:\n  Panel: {RectTransform: {sizeDelta: [10, 20]}, "
                                     "UIScaler: ") +
                                 fields + "}";
        SceneObject& canvas = Assets::Build(ContentNode::Parse(yaml, "scaler.yaml"), "Canvas");
        const Vec2 size = canvas.Get<Canvas>()->Size();
        ASSERT_NEAR(size.y, 255, 0.01f);
        SceneObject& panel = *canvas.Find("Panel");
        EXPECT_EQ(panel.Get<RectTransform>()->sizeDelta, (Vec2{width ? size.x : 10, height ? size.y : 20})) << fields;
        EXPECT_EQ(panel.Get<UIScaler>()->CanvasSize(), size) << fields;
        // Removed at once, so that the next row does not run beside this row's canvas.
        SceneObject::DestroyImmediately(canvas);
    }
}

}  // namespace
}  // namespace kelto
