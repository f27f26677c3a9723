/*
 * Describes the theme data to the type system and looks up a theme's replacements. A theme holds
 * three lists, for sprites, level graphics and objects, whose entries pair an enum key with what
 * to use for it. The three lookups on Content scan their list from the front and report a missing
 * key through an empty result, so the caller can tell that the theme has nothing for it.
 */
#include "ui/themes/theme_data.h"

#include "engine/assets/asset_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

using Theme = ThemeDataScriptableObject;
using ThemedSprite = Theme::ThemedSprite;
using ThemedLevelGraphic = Theme::ThemedLevelGraphic;
using ThemedGameObject = Theme::ThemedGameObject;

KELTO_DATA(ThemeDataScriptableObject);
KELTO_STRUCT(ThemedSprite);
KELTO_STRUCT(ThemedLevelGraphic);
KELTO_STRUCT(ThemedGameObject);
KELTO_ENUM(SpecialEventType, None, Halloween, Winter, ChineseNewYear);
// The nested enums are given a plain name beside their full type. An enumerator added to one of
// them needs its name in the list here as well.
KELTO_ENUM_AS(ThemedSprites, Theme::ThemedSprites, InfoBoxBG, PrizeBarBG, PrizeBarFill, LeaderboardBG, BoosterButtonBG,
              PrizeBGBig, PrizeBGSmall, InfoBoxExtraArt1, InfoBoxExtraArt2, LeaderboardExtraArt1, LeaderboardExtraArt2,
              SeasonHeader, BobbleheadMessage, BobbleheadPortrait, NoticeMessage, TournamentButtonFrontLayer);
KELTO_ENUM_AS(ThemedLevelGraphics, Theme::ThemedLevelGraphics, Level_1_MidPiece, Level_2_SidePiece, Level_3_MidPiece,
              Level_3_SidePiece, Level_4_MidPiece, Level_4_SidePiece, Level_5_MidPiece);
KELTO_ENUM_AS(ThemedObjects, Theme::ThemedObjects, Effects1);

// The field names drop the leading underscore of the members. Just the id is marked Required, so a
// theme may leave out the lists it has no use for.
void Theme::Describe(Type<Theme>& type) {
    type.Field("id", &Theme::_id, Required)
        .Field("themeEventType", &Theme::_themeEventType)
        .Field("allThemedSprites", &Theme::_allThemedSprites)
        .Field("levelGraphics", &Theme::_levelGraphics)
        .Field("themedObjects", &Theme::_themedObjects);
}

// Both halves are Required, because a key without a sprite, or a sprite without a key, would be of
// no use to the lookup.
void ThemedSprite::Describe(Type<ThemedSprite>& type) {
    type.Field("SpriteType", &ThemedSprite::SpriteType, Required).Field("Sprite", &ThemedSprite::Sprite, Required);
}

void ThemedLevelGraphic::Describe(Type<ThemedLevelGraphic>& type) {
    type.Field("LevelGraphicType", &ThemedLevelGraphic::LevelGraphicType, Required)
        .Field("LevelGraphic", &ThemedLevelGraphic::LevelGraphic, Required);
}

void ThemedGameObject::Describe(Type<ThemedGameObject>& type) {
    type.Field("ThemedObjectType", &ThemedGameObject::ThemedObjectType, Required)
        .Field("gameObject", &ThemedGameObject::gameObject, Required);
}

// If a key is listed twice, the first entry wins. The name is returned as a copy, so it doesn't
// depend on the list afterwards.
std::optional<std::string> Theme::Content::Sprite(ThemedSprites key) const {
    for (const ThemedSprite& entry : sprites)
        if (entry.SpriteType == key) return entry.Sprite;
    return std::nullopt;
}

std::optional<std::string> Theme::Content::LevelGraphic(ThemedLevelGraphics key) const {
    for (const ThemedLevelGraphic& entry : levelGraphics)
        if (entry.LevelGraphicType == key) return entry.LevelGraphic;
    return std::nullopt;
}

// Here nullptr stands for a missing key, where the two lookups above return nullopt.
const Template* Theme::Content::Object(ThemedObjects key) const {
    for (const ThemedGameObject& entry : objects)
        if (entry.ThemedObjectType == key) return entry.gameObject;
    return nullptr;
}

}  // namespace kelto
