/*
 * Compares what the charge bars show with the charges of the car they are bound to. Make places
 * the car and binds two copies of one template to it; the tests then change the car's charges or
 * the match settings and step frames, because the bars take up a change as the world runs.
 */
#include "ballgames/supersoccer/secret_soccer_bar.h"
#include "core/game/match_settings.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "super_soccer_stage.h"

namespace kelto {
namespace {

using testing::FloorY;
using testing::Step;
using testing::SuperSoccerStage;

/// Player 1's two bars from the overlay's template, bound to a super-soccer car.
struct ChargeBars : SuperSoccerStage {
    SecretSoccerCarBehaviour* car = nullptr;
    SceneObject *shot = nullptr, *jump = nullptr;
    // Both bars start out the same. Only the jump bar is given another kind in the test, so the
    // shot bar shows what the template sets.
    void Make() {
        car = &PlaceSuper(1, 0);
        shot = Assets::Instantiate("UI/ChargeBar");
        jump = Assets::Instantiate("UI/ChargeBar");
        shot->Get<SecretSoccerBar>()->Init(*car);
        jump->Get<SecretSoccerBar>()->Init(*car);
    }
    static float Fill(SceneObject* bar) { return bar->Find("Well/Fill")->Get<UiImage>()->fillAmount; }
};

TEST_F(ChargeBars, OutsideSuperSoccerTheBarsGo) {
    MatchSettings::Current().gameMode = GameMode::Football;
    SceneObject* bar = Assets::Instantiate("UI/ChargeBar");
    // The raw pointer would dangle once the bar is removed, so a Ref is what tells whether it is
    // gone.
    Ref<SceneObject> kept(*bar);
    World::Frame(Step);
    World::Frame(Step);
    EXPECT_FALSE(kept);
}

TEST_F(ChargeBars, EachBarShowsItsChargeAndInHyperModeTheJumpBarsSparkRidesItsEdge) {
    Make();
    jump->Get<SecretSoccerBar>()->SetKind(SecretSoccerBar::BarType::JumpCharge, 1);
    SceneObject* spark = jump->Find("Well/Spark");
    Run(0.5f);
    controls.SetAxis("VerticalP1", 1);
    World::Frame(Step);
    // Let go after one frame, so that a single jump is spent. It costs 50 of 100, and the refill
    // of 24 a second moves the fill by 0.24 a second.
    controls.SetAxis("VerticalP1", 0);
    car->SetShootCharge(0.3f);
    World::Frame(Step);
    EXPECT_NEAR(Fill(jump), 0.5f + 2 * Step * 0.24f, 0.005f) << "50 of 100, and two frames of refill";
    EXPECT_FLOAT_EQ(Fill(shot), 0.3f);
    EXPECT_FALSE(spark->ActiveSelf()) << "no spark without hyper mode";
    EXPECT_FALSE(shot->Find("Well/Spark")->ActiveSelf());

    MatchSettings::Current().rules = SpecialRules::HyperMode;
    World::Frame(Step);
    EXPECT_TRUE(spark->ActiveSelf());
    Run(1.5f);  // hyper mode's refill is the car's bonus, not the bar's: the plain one takes a while
    // A bonus of 200 a second adds 100 within the next half second, enough to fill the bar from
    // any level.
    car->SetJumpChargeBonus(200);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Fill(jump), 1);
    EXPECT_FALSE(spark->ActiveSelf()) << "a full bar hides it";
}

}  // namespace
}  // namespace kelto
