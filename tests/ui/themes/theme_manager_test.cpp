/*
 * Checks which theme a manager ends up with for a given name, and how themed pieces in the scene
 * take their look from it. The fixture builds its objects from YAML text with the content folder
 * set to test-content. A test drives the manager through LoadTheme, or through Init and Start,
 * then reads back the event type, the sprites and the number of bundles opened. Pieces already in
 * the scene change only on the ThemeChanged event, so a load has to come before the announcement.
 */
#include "ui/themes/theme_manager.h"

#include <gtest/gtest.h>

#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/content_node.h"
#include "engine/platform/remote_settings.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "ui/themes/themed_components.h"

namespace kelto {
namespace {

using Theme = ThemeDataScriptableObject;
constexpr float Frame = 1.f / 60;

class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetContentFolder("test-content");
        World::Frame(Frame);
        Build("NBKeltoEventManager: {}");
        manager = Build("ThemeManager: {defaultThemeData: Themes/default}").Get<ThemeManager>();
    }
    static SceneObject& Build(std::string_view yaml) {
        return Assets::Build(ContentNode::Parse(yaml, "themes.yaml"), "Themes");
    }
    // Points at the component on the object built in SetUp; the fixture does not delete it.
    ThemeManager* manager = nullptr;
};

TEST_F(ThemeTest, ANameChoosesAShippedThemeAndAnythingElseGivesTheDefault) {
    struct Case {
        const char* name;
        SpecialEventType expected;
    };
    for (const Case& c :
         {Case{"halloween", SpecialEventType::Halloween}, Case{"default", SpecialEventType::None},
          Case{"missing", SpecialEventType::None}, Case{"renamed", SpecialEventType::None},
          // The name comes from the network: one that leads elsewhere is refused unread.
          Case{"../Themes/halloween", SpecialEventType::None}, Case{"halloween/../halloween", SpecialEventType::None},
          Case{"Themes/halloween", SpecialEventType::None}, Case{"Nested/winter", SpecialEventType::None},
          Case{"", SpecialEventType::None}}) {
        // A season theme is put on before each name, so None afterwards shows that the name
        // brought the default back and not merely that nothing was loaded.
        manager->LoadTheme("halloween");
        manager->LoadTheme(c.name);
        EXPECT_EQ(manager->GetThemeEventType(), c.expected) << c.name;
    }
    // Letters, digits, an underscore and a hyphen pass; a space is enough to refuse a name.
    EXPECT_TRUE(ThemeManager::IsPlainThemeName("new_year-2027"));
    EXPECT_FALSE(ThemeManager::IsPlainThemeName("a b"));
}

TEST_F(ThemeTest, TheStartUpLoadsTheRemoteThemeAndTheDefaultNeedsNoBundle) {
    for (auto [remote, expected, bundles] : {std::tuple{"", SpecialEventType::None, 0},
                                             {"halloween", SpecialEventType::Halloween, 1},
                                             {"../../secret", SpecialEventType::None, 0}}) {
        // The override must be in place before Init and Start, which take the theme name from this
        // setting.
        RemoteSettings::OverrideString(ThemeManager::ThemeSetting, remote);
        // Each row gets its own manager, so a bundle opened for one row does not count in the
        // next.
        auto& fresh = *Build("ThemeManager: {defaultThemeData: Themes/default}").Get<ThemeManager>();
        fresh.Start(fresh.Init());
        EXPECT_EQ(fresh.GetThemeEventType(), expected) << remote;
        EXPECT_EQ(fresh.BundlesOpened(), bundles) << remote;
        SceneObject::DestroyImmediately(fresh.Owner());
    }
}

TEST_F(ThemeTest, ASeasonThemesWhatItHasAndTheDefaultFillsTheRestKeyByKey) {
    EXPECT_EQ(manager->GetSprite(Theme::ThemedSprites::SeasonHeader), "plain/ribbon") << "before any load";
    manager->LoadTheme("halloween");
    manager->LoadTheme("halloween");
    EXPECT_EQ(manager->BundlesOpened(), 1) << "a theme is opened once";
    // Three outcomes of a lookup: the season has the ribbon itself, it lacks the panel and so the
    // default's is given, and a key that neither theme has gives nullopt.
    EXPECT_EQ(manager->GetSprite(Theme::ThemedSprites::SeasonHeader), "spooky/ribbon");
    EXPECT_EQ(manager->GetSprite(Theme::ThemedSprites::InfoBoxBG), "plain/panel");
    EXPECT_EQ(manager->GetSprite(Theme::ThemedSprites::PrizeBarFill), std::nullopt);
    EXPECT_EQ(manager->GetLevelGraphic(Theme::ThemedLevelGraphics::Level_1_MidPiece), "plain/mid");
    EXPECT_NE(manager->GetThemedGameObject(Theme::ThemedObjects::Effects1), nullptr);
}

TEST_F(ThemeTest, ThemedPiecesDressThemselvesWhenEnabledAndWhenTheThemeIsAnnounced) {
    SceneObject& header = Build("{Image: {sprite: x/y}, ThemedSpriteChanger: {spriteType: SeasonHeader}}");
    SceneObject& missing = Build("{Image: {sprite: x/y}, ThemedSpriteChanger: {spriteType: PrizeBarFill}}");
    SceneObject& effect = Build("ThemedGameObjectChanger: {objectType: Effects1}");
    EXPECT_EQ(header.Get<UiImage>()->sprite, "plain/ribbon");
    // The image is switched off, so its placeholder sprite x/y does not stay on screen.
    EXPECT_FALSE(missing.Get<UiImage>()->Enabled()) << "no theme has it";

    manager->LoadTheme("halloween");
    EXPECT_EQ(header.Get<UiImage>()->sprite, "plain/ribbon") << "a reload alone announces nothing";
    NBKeltoEventManager::AddGenericEvent(NBUIEvents::ThemeChanged);
    EXPECT_EQ(header.Get<UiImage>()->sprite, "spooky/ribbon");

    // Enabled again, the effect is made anew and the old one goes.
    Ref<SceneObject> first(effect.Get<ThemedGameObjectChanger>()->CurrentObject());
    // Without this check the later test that the first effect is gone would also pass if none had
    // ever been made.
    ASSERT_TRUE(first);
    effect.SetActive(false);
    effect.SetActive(true);
    World::Frame(Frame);
    EXPECT_FALSE(first);
    EXPECT_NE(effect.Get<ThemedGameObjectChanger>()->CurrentObject(), nullptr);
}

}  // namespace
}  // namespace kelto
