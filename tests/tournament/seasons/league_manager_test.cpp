/*
 * Checks the league screen, which applies a finished match to the profile when it opens and shows
 * the player's car beside the rival's. The match leaves its result and round in the profile;
 * adding LeagueManager to a scene object turns them into prize points, rank points and trophies
 * and then clears the result. The result must therefore be in the profile before the screen is
 * made. The rival is passed on through stored strings, which the previews take their look from.
 */
#include "tournament/seasons/league_manager.h"

#include <gtest/gtest.h>

#include "characters/skins/skin_manager.h"
#include "characters/skins/skin_preview.h"
#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/ui/raw_image.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"
#include "tournament/prizes/tournament_prize_manager.h"
#include "tournament/seasons/tournament_rank_manager.h"

namespace kelto {
namespace {

// The league applies the knockout's rules to its own run of rounds: a win moves on, a loss or a won final starts
// again, and every result draws a new rival.
TEST(LeagueManager, ResultsMoveTheRunOnOrStartItAgainWithTheKnockoutsPoints) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    PlayerDataObject& p = game.PlayerData();
    TournamentPrizeManager& prizes = *TournamentPrizeManager::Instance();
    TournamentRankManager& ranks = *TournamentRankManager::Instance();
    ASSERT_EQ(LeagueManager::MaxRounds(), 5);
    struct Case {
        int round, result;
        int prizeGained, rankGained, nextRound, trophies;
    };
    // Result 1 is a win and 2 a loss. A win in round 2 leads to round 3; a loss in round 3 pays 40
    // prize points but no rank points and goes back to round 1. A win in round 5, the last, pays
    // 1000 and 200, adds a trophy and also goes back to round 1.
    for (const Case& c : std::vector<Case>{{2, 1, 210, 40, 3, 0}, {3, 2, 40, 0, 1, 0}, {5, 1, 1000, 200, 1, 1}}) {
        p.tournamentRound = c.round;
        p.pendingTournamentMatchResult = c.result;
        // Totals carry over from one case to the next, so each case is measured against the values
        // just before its screen is made.
        const int points = prizes.GetPrizePoints(), rank = ranks.GetSeasonRankPoints();
        const int trophies = ranks.GetSeasonTrophies();
        SceneObject& screen = SceneObject::Create("League");
        // Adding the component is enough: the result is applied at once, with no frame run in
        // between.
        screen.Add<LeagueManager>();
        EXPECT_EQ(prizes.GetPrizePoints() - points, c.prizeGained) << c.round;
        EXPECT_EQ(ranks.GetSeasonRankPoints() - rank, c.rankGained) << c.round;
        EXPECT_EQ(ranks.GetSeasonTrophies() - trophies, c.trophies) << c.round;
        EXPECT_EQ(p.tournamentRound, c.nextRound) << c.round;
        // The pending result is cleared once it has been applied, or opening the screen again
        // would pay for the same match twice.
        EXPECT_EQ(p.pendingTournamentMatchResult, 0) << c.round;
        EXPECT_FALSE(game.GetString(DatabaseVariables::VariableString::OpponentName).value_or("").empty());
        // The total from before the match is kept as the amount the prize bar last showed, so that
        // the bar can fill up from there.
        EXPECT_EQ(game.GetInt("oldPrizeAmount"), points);
        SceneObject::Destroy(screen);
        World::Frame(testing::GameBoot::Frame);
    }
    // Nothing pending: nothing applied.
    SceneObject& screen = SceneObject::Create("League");
    // The last case left the pending result at 0, and the return value tells that there was
    // nothing to do.
    EXPECT_FALSE(screen.Add<LeagueManager>().HandleLastMatchResult());
}

// Both cars show on the league screen: the player's in the saved outfit, the rival's in the rival's look, each on
// its own far stage with its own picture; a new rival after a result shows at once, on a fresh stage.
TEST(LeagueManager, ThePreviewsShowThePlayersOutfitAndTheRivalsLook) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    // The rival is stored beforehand, so the look expected below is known and not drawn at random.
    game.SetString(DatabaseVariables::VariableString::OpponentName, "Rival");
    game.SetString(DatabaseVariables::VariableString::OpponentSkin, "NightformulaSkin");
    SceneObject& screen = Assets::Build(ContentNode::Parse(R"(
LeagueManager: {p1PreviewWindow: Player, p2PreviewWindow: Rival}
children:
  Player: {RawImage: {}, SkinPreview: {_previewImage: Player}}
  Rival: {RawImage: {}, SkinPreview: {_previewImage: Rival}}
)",
                                                           "league.yaml"),
                                      "Menus");
    SkinPreview& player = *screen.Find("Player")->Get<SkinPreview>();
    SkinPreview& rival = *screen.Find("Rival")->Get<SkinPreview>();
    // Read from the skin manager and not written out here, so the check holds for whatever outfit
    // the profile has saved.
    const KeltoCustomOutfit saved = SkinManager::Instance()->GetCustomOufit(CarID::formula, true);
    struct Shown {
        SkinPreview& preview;
        float x;
        std::string body;
    };
    for (const Shown& shown : {Shown{player, LeagueManager::PlayerPreviewX, **saved.SkinsetGroupToSkinsetID->Find(SkinGroups::Car)},
                               Shown{rival, LeagueManager::OpponentPreviewX, "NightformulaSkin"}}) {
        SceneObject* stage = shown.preview.Stage();
        ASSERT_NE(stage, nullptr);
        // The two stages stand at different places along x, which keeps one car out of the other's
        // picture.
        EXPECT_EQ(stage->Position().x, shown.x);
        ASSERT_NE(shown.preview.Character(), nullptr);
        EXPECT_EQ(shown.preview.Character()->Parent(), stage);
        EXPECT_EQ(**shown.preview.LoadedOutfit().SkinsetGroupToSkinsetID->Find(SkinGroups::Car), shown.body);
        // The window must show the very picture its own preview renders into.
        EXPECT_EQ(shown.preview.Owner().Get<RawImage>()->texture, shown.preview.PictureName());
    }
    // With a shared name both windows would show the same car.
    EXPECT_NE(player.PictureName(), rival.PictureName());

    // The Ref turns false once its object is destroyed, so the old stage can be tested for without
    // touching a dead pointer.
    const Ref<SceneObject> oldStage(rival.Stage());
    // The new look is stored before the event, because the rival's preview is built again in
    // answer to it.
    game.SetString(DatabaseVariables::VariableString::OpponentSkin, "RedformulaSkin");
    NBKeltoEventManager::AddKeltoEvent(NBKeltoTournamentEvents::PointPopupClosed);
    World::Frame(testing::GameBoot::Frame);
    EXPECT_FALSE(oldStage) << "the old stage goes";
    // The helmet is checked this time, so the new skin has to cover other groups than the car body
    // too.
    EXPECT_EQ(**rival.LoadedOutfit().SkinsetGroupToSkinsetID->Find(SkinGroups::Helmet), "RedformulaSkin");
}

}  // namespace
}  // namespace kelto
