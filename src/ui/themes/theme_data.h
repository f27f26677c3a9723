#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/game/special_event_type.h"
#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// One look of the game for a season: sprites of the interface, pieces of arenas and effect objects, each under a
/// key. A theme need not have every key; the default theme fills what it lacks.
///   ThemeDataScriptableObject: {id: halloween, themeEventType: Halloween,
///                               allThemedSprites: [{SpriteType: InfoBoxBG, Sprite: ui/panel}]}
class ThemeDataScriptableObject : public DataAsset {
public:
    static void Describe(Type<ThemeDataScriptableObject>& type);

    enum class ThemedSprites {
        InfoBoxBG = 0,
        PrizeBarBG = 1,
        PrizeBarFill = 2,
        LeaderboardBG = 3,
        BoosterButtonBG = 4,
        PrizeBGBig = 5,
        PrizeBGSmall = 6,
        InfoBoxExtraArt1 = 7,
        InfoBoxExtraArt2 = 8,
        LeaderboardExtraArt1 = 9,
        LeaderboardExtraArt2 = 10,
        SeasonHeader = 11,
        BobbleheadMessage = 12,
        BobbleheadPortrait = 13,
        NoticeMessage = 14,
        TournamentButtonFrontLayer = 15,
    };
    enum class ThemedLevelGraphics {
        Level_1_MidPiece = 0,
        Level_2_SidePiece = 1,
        Level_3_MidPiece = 2,
        Level_3_SidePiece = 3,
        Level_4_MidPiece = 4,
        Level_4_SidePiece = 5,
        Level_5_MidPiece = 6,
    };
    enum class ThemedObjects { Effects1 = 0 };

    struct ThemedSprite {
        static void Describe(Type<ThemedSprite>& type);
        ThemedSprites SpriteType = ThemedSprites::InfoBoxBG;
        std::string Sprite;
    };
    struct ThemedLevelGraphic {
        static void Describe(Type<ThemedLevelGraphic>& type);
        ThemedLevelGraphics LevelGraphicType = ThemedLevelGraphics::Level_1_MidPiece;
        std::string LevelGraphic;
    };
    struct ThemedGameObject {
        static void Describe(Type<ThemedGameObject>& type);
        ThemedObjects ThemedObjectType = ThemedObjects::Effects1;
        const Template* gameObject = nullptr;
    };

    /// What a theme holds, as a value: the manager keeps its own copy of the theme in use.
    struct Content {
        std::string id;
        SpecialEventType themeEventType = SpecialEventType::None;
        std::vector<ThemedSprite> sprites;
        std::vector<ThemedLevelGraphic> levelGraphics;
        std::vector<ThemedGameObject> objects;

        std::optional<std::string> Sprite(ThemedSprites key) const;
        std::optional<std::string> LevelGraphic(ThemedLevelGraphics key) const;
        const Template* Object(ThemedObjects key) const;
    };

    const std::string& Id() const { return _id; }
    SpecialEventType ThemeEventType() const { return _themeEventType; }
    Content Copy() const { return {_id, _themeEventType, _allThemedSprites, _levelGraphics, _themedObjects}; }

private:
    std::string _id;
    SpecialEventType _themeEventType = SpecialEventType::None;
    std::vector<ThemedSprite> _allThemedSprites;
    std::vector<ThemedLevelGraphic> _levelGraphics;
    std::vector<ThemedGameObject> _themedObjects;
};

}  // namespace kelto
