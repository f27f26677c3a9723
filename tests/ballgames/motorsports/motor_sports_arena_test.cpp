/*
 * Lays race tracks and checks the order of piece kinds, the edge-to-edge placement, the summed
 * width and the pieces a level may use. The tests of kinds and of level pieces call static
 * functions with a draw function or template list of their own, so they reach their cases without
 * laying a track. The others set a track's fields and then call Init, which lays it from them, and
 * read the result from LoadedPieces and TotalPieceWidth.
 */
#include "ballgames/motorsports/motor_sports_arena.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

using enum TrackPieceKind;

struct Track : ::testing::Test {
    void SetUp() override {
        Assets::SetContentFolder("content");
        // A fixed seed, so that a track that fails a test comes out the same when the test is run
        // again.
        Random::Seed(7);
    }
    void TearDown() override {
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    // Level and length have to be set before Init. The reference is good only until the world is
    // cleared, so a loop over levels builds a new track each round.
    MotorSportsArena& Build(int level, int length) {
        auto& track = SceneObject::Create("Track").Add<MotorSportsArena>();
        track.levelId = level;
        track.trackLength = length;
        track.Init();
        return track;
    }
    // Cuts at the first bracket; without one, find gives npos and substr keeps the whole name.
    static std::string NameOf(const SceneObject& piece) { return piece.Name().substr(0, piece.Name().find('(')); }
};

TEST_F(Track, TheChainFollowsItsKinds) {
    auto every = [](TrackPieceKind) { return true; };
    std::map<TrackPieceKind, std::set<TrackPieceKind>> seen;
    // `draw % n` keeps the fake draw within the range asked for: for n = 2 the three draws give 0,
    // 1, 0, so both choices come up.
    for (TrackPieceKind current : {Flat, RoofStart, RoofContinue, RoofEnd, RoofStartAndEnd})
        for (int draw = 0; draw < 3; ++draw)
            seen[current].insert(MotorSportsArena::NextKind(
                current, [&](int n) { return draw % n; }, every));
    EXPECT_EQ(seen[Flat], (std::set{Flat, RoofStart})) << "never a roof that goes on without a start";
    EXPECT_EQ(seen[RoofEnd], (std::set{Flat}));
    for (TrackPieceKind roofed : {RoofStart, RoofContinue, RoofStartAndEnd})
        EXPECT_EQ(seen[roofed], (std::set{RoofContinue, RoofEnd, RoofStartAndEnd}));
}

TEST_F(Track, AKindWithoutPiecesIsDrawnAgainAndAtLastAFlatOneIsLaid) {
    int draws = 0;
    // Moves on with each call, so a refused kind is followed by a different draw: for n = 3 it
    // gives 0, 1, 2, 0.
    auto counting = [&](int n) { return draws++ % n; };
    EXPECT_EQ(MotorSportsArena::NextKind(Flat, counting, [](TrackPieceKind k) { return k == RoofStart; }), RoofStart);
    draws = 0;
    EXPECT_EQ(MotorSportsArena::NextKind(RoofContinue, counting, [](TrackPieceKind) { return false; }), Flat);
    // When no kind is accepted the search gives up after 499 draws and falls back to a flat piece
    // instead of looping for ever.
    EXPECT_EQ(draws, 499);
}

TEST_F(Track, WithoutPiecesBetweenTheEndFollowsTheStart) {
    MotorSportsArena& track = Build(132, 0);
    const auto& pieces = track.LoadedPieces();
    ASSERT_EQ(pieces.size(), 2u);
    const float startWidth = MotorSportsArena::PieceWidth(*pieces[0]);
    EXPECT_GT(startWidth, 0);
    EXPECT_FLOAT_EQ(pieces[1]->Position().x, pieces[0]->Position().x + startWidth);
    EXPECT_FLOAT_EQ(track.TotalPieceWidth(), startWidth) << "the end piece is not counted";
    EXPECT_EQ(pieces[1]->Parent(), &track.Owner());
}

TEST_F(Track, PiecesLieEdgeToEdgeAndTheWidthAddsUp) {
    for (int level : {5, 132, 135, 137}) {
        MotorSportsArena& track = Build(level, 12);
        const auto& pieces = track.LoadedPieces();
        // The length counts only the pieces between the ends: 12 of them, a start and an end make
        // 14.
        ASSERT_EQ(pieces.size(), 14u) << "level " << level;
        float total = 0;
        // Stops before the end piece, which the total leaves out, and so keeps pieces[i + 1] in
        // range.
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            const float width = MotorSportsArena::PieceWidth(*pieces[i]);
            total += width;
            EXPECT_FLOAT_EQ(pieces[i + 1]->Position().x, pieces[i]->Position().x + width)
                << "level " << level << " piece " << i;
        }
        EXPECT_FLOAT_EQ(track.TotalPieceWidth(), total);
        World::Clear();
    }
}

// A level that lays its own road gets no pieces over it, and its backdrop reaches along that road.
TEST_F(Track, ALevelWithARoadOfItsOwnGetsNoPiecesAndTheBackdropAlongItsRoad) {
    // Made by hand because Build calls Init at once, and the road's length must be known by then.
    auto& track = SceneObject::Create("Track").Add<MotorSportsArena>();
    track.levelId = 309;
    track.ownRoadLength = 4800;
    track.Init();
    EXPECT_TRUE(track.LoadedPieces().empty());
    EXPECT_FLOAT_EQ(track.TotalPieceWidth(), 4800);
}

TEST_F(Track, TheMinefieldLaysItsSpecialPieceFirstAndThenEveryTwentyFirstFlatPiece) {
    MotorSportsArena& track = Build(135, 120);
    std::vector<int> specials;
    int flats = 0;
    for (const Ref<SceneObject>& piece : track.LoadedPieces()) {
        const std::string name = NameOf(*piece);
        const bool special = name == "Minefield";
        // Noted before the count goes up, so the first special piece gives 0. It counts as flat
        // itself, so 21 means that 20 plain flat pieces lie between the two.
        if (special) specials.push_back(flats);
        if (special || name.starts_with("Piece")) ++flats;
    }
    ASSERT_GE(specials.size(), 2u);
    EXPECT_EQ(specials[0], 0);
    EXPECT_EQ(specials[1], 21) << "the 22nd flat piece";
}

TEST_F(Track, EachLevelGetsOnlyItsOwnPieces) {
    std::vector<const Template*> flats;
    for (const std::string& name : Assets::TemplatesIn("Motorsports/LevelPieces/Flat/"))
        flats.push_back(Assets::FindTemplate(name));
    auto names = [&](int level) {
        // Works on a copy, as the filter removes entries from the list it is given and `flats` is
        // needed whole for the next level.
        std::vector<const Template*> kept = flats;
        MotorSportsArena::RemoveWrongLevelPieces(kept, level);
        std::set<std::string> out;
        // Keeps what follows the last slash; without a slash, npos + 1 wraps to 0 and the whole
        // name stays.
        for (const Template* t : kept) out.insert(t->Name().substr(t->Name().rfind('/') + 1));
        return out;
    };
    const auto gap = names(137);
    for (const char* needed : {"Piece9", "Piece10", "Piece11"}) EXPECT_TRUE(gap.contains(needed)) << needed;
    EXPECT_FALSE(names(132).contains("Piece10")) << "the gaps are the gap track's";
    EXPECT_GE(names(132).size(), 2u);
    EXPECT_EQ(names(200).size(), flats.size()) << "a level the pieces do not know keeps them all";
    EXPECT_EQ(names(330).size(), flats.size());
}

}  // namespace
}  // namespace kelto
