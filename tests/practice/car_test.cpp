/*
 * Places a car on the practice floor and steps the world to check how it reads its own rotation,
 * earns and spends its charges, and turns its wheels and body. Requests such as Jump or MoveRight
 * are only noted when made and act in the next step, so a frame follows each before the result is
 * read. Gameplay events switch or reset one side's abilities, and the car under test belongs to
 * player 1. The numbers expected come from the car's data or from its template.
 */
#include "practice/car.h"

#include "core/events/nb_kelto_event_manager.h"
#include "engine/physics/collider.h"
#include "practice/practice_tyre_behaviour.h"
#include "practice_stage.h"

namespace kelto {
namespace {

using testing::FloorY;
using testing::PracticeStage;
using testing::Step;
using State = Car::CarRotationalState;

struct PracticeCar : PracticeStage {
    Car* car = nullptr;
    // Each counter's address is also the key under which its listener is added and removed.
    int jumpsAvailable = 0, jumps = 0;
    void SetUp() override {
        PracticeStage::SetUp();
        car = &PlaceCar(0);
        Car::OnJumpAvailable.Add(&jumpsAvailable, [this](Car*, PlayerType) { ++jumpsAvailable; });
        Car::OnJump.Add(&jumps, [this](Car*, PlayerType) { ++jumps; });
    }
    // The car events are static and outlive the fixture, so listeners left behind would write to
    // counters that are gone.
    void TearDown() override {
        Car::OnJumpAvailable.Remove(&jumpsAvailable);
        Car::OnJump.Remove(&jumps);
        PracticeStage::TearDown();
    }
    const SuperSoccerCarData& Data() const { return *car->SuperSoccerCarData(); }
    Rigidbody2D* Wheel(const char* name) const { return car->Owner().Find(name)->Get<Rigidbody2D>(); }
    bool WheelColliderOn() const { return car->Owner().Find("TyreFront")->Get<Collider>()->Enabled(); }
};

TEST_F(PracticeCar, TheAngleTableLeavesItsBoundsUnknown) {
    // Both ends of a range are excluded: 80 is still Unknown and 80.5 is TiltedCCW. In the same
    // way 0 is Unknown although 359.5 is Upright.
    const struct {
        float degrees;
        State state;
    } cases[] = {{0, State::Unknown},         {40, State::Upright},      {80, State::Unknown},
                 {80.5f, State::TiltedCCW},   {180, State::UpsideDown},  {240, State::Unknown},
                 {260, State::TiltedCW},      {359.5f, State::Upright}};
    for (const auto& c : cases) EXPECT_EQ(car->StateFor(c.degrees), c.state) << c.degrees;
}

TEST_F(PracticeCar, ATurnedBodyMapsTheGridOntoTheWorld) {
    Run(0.2f);
    EXPECT_EQ(car->RotationalState(), State::Upright);
    EXPECT_EQ(car->FrontTriggers(), (Car::Areas{Car::CarTriggerAreas::BottomFront, Car::CarTriggerAreas::MiddleFront,
                                                Car::CarTriggerAreas::TopFront}));
    Car& turned = PlaceCar(0, 200, 100);  // nose up, in the air
    World::Frame(Step);
    car = &turned;
    EXPECT_EQ(car->RotationalState(), State::TiltedCCW);
    // At 100 degrees counter-clockwise the car's own down direction, -90, points to 10 degrees,
    // almost straight along the world's front. Its nose points to 100, nearly up, so the front
    // column becomes the top.
    EXPECT_EQ(car->FrontTriggers(), (Car::Areas{Car::CarTriggerAreas::BottomFront, Car::CarTriggerAreas::BottomBack,
                                                Car::CarTriggerAreas::BottomMiddle}))
        << "the bottom row faces the world's front";
    EXPECT_EQ(car->TopTriggers().front(), Car::CarTriggerAreas::BottomFront) << "and the front column its top";
}

TEST_F(PracticeCar, TheJumpChargeIsEarnedAndOneJumpIsPaidPerStep) {
    EXPECT_EQ(car->SuperJumpCharge(), 0) << "a new car has to earn its jumps";
    // The charge passes the jump's cost somewhere between 1.5 and 2.5 seconds. The event belongs
    // to that crossing, so staying above the cost, even at the maximum, must not raise it again.
    Run(1.5f);
    EXPECT_EQ(jumpsAvailable, 0);
    EXPECT_LT(car->SuperJumpCharge(), Data().SuperJumpChargeCost());
    Run(1.0f);
    EXPECT_EQ(jumpsAvailable, 1) << "passing the cost from below";
    Run(2.0f);
    EXPECT_EQ(jumpsAvailable, 1) << "once";
    EXPECT_FLOAT_EQ(car->SuperJumpCharge(), Data().MaxSuperJumpCharge());

    const float y = car->Body()->Position().y;
    car->Jump();
    car->Jump();
    World::Frame(Step);
    EXPECT_EQ(jumps, 1) << "two requests before a step give one jump";
    // The margin of 1 leaves room for what the charge regains within the same step.
    EXPECT_NEAR(car->SuperJumpCharge(), Data().MaxSuperJumpCharge() - Data().SuperJumpChargeCost(), 1);
    EXPECT_FALSE(WheelColliderOn()) << "the wheels let go of the ground for the step";
    World::Frame(Step);
    EXPECT_TRUE(WheelColliderOn());
    Run(0.3f);
    EXPECT_GT(car->Body()->Position().y, y + 30) << "and the car flies";

    // One below the cost is the largest whole charge that must still fail. The count stays at 1
    // from the jump before.
    car->SetSuperJumpCharge(Data().SuperJumpChargeCost() - 1);
    car->Jump();
    World::Frame(Step);
    EXPECT_EQ(jumps, 1) << "a request without enough charge is dropped";
}

TEST_F(PracticeCar, DisablingTheJumpEmptiesTheChargeUntilItIsEnabledAgain) {
    Run(2);
    ASSERT_GT(car->SuperJumpCharge(), 0);
    // The switch for player 2 goes first, to show that the car listens only to its own side's
    // events.
    NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::DisableJumpP2);
    World::Frame(Step);
    EXPECT_GT(car->SuperJumpCharge(), 0) << "the other side's switch";
    NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::DisableJumpP1);
    Run(1);
    EXPECT_EQ(car->SuperJumpCharge(), 0);
    NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::EnableJumpP1);
    Run(1);
    // One second of refilling from 0 gives one second's worth of the ground rate, which shows that
    // nothing was saved up while the jump was disabled.
    EXPECT_NEAR(car->SuperJumpCharge(), Data().SuperJumpChargeRateGround() * 1, 1) << "refilling from 0";
}

TEST_F(PracticeCar, PausedTheJumpChargeStandsButTheShotChargeGrowsNextToABall) {
    Run(1);
    testing::PracticeStage::PlaceBall(car->Body()->Position() + Vec2{0, 40});
    Time::SetScale(0);
    // Taken after time stops, so any difference ten frames later would be growth during the pause.
    const float jump = car->SuperJumpCharge();
    for (int i = 0; i < 10; ++i) World::Frame(Step);
    EXPECT_EQ(car->SuperJumpCharge(), jump);
    EXPECT_GT(car->SuperShotCharge(), 0);
    const float shot = car->SuperShotCharge();
    NBKeltoEventManager::AddKeltoEvent(NBKeltoGameplayEvents::ResetPowerShotP1);
    EXPECT_EQ(car->SuperShotCharge(), 0);
    World::Frame(Step);
    // The ball is still near, so the charge starts growing again at once. One frame's growth must
    // stay below the ten frames' worth held before the reset.
    EXPECT_LT(car->SuperShotCharge(), shot);
}

TEST_F(PracticeCar, WithNoBallTheShotChargeStaysEmpty) {
    Run(1);
    EXPECT_EQ(car->SuperShotCharge(), 0);
    // The first check has no ball at all, while this one puts a ball 400 units away, too far to
    // feed the charge.
    testing::PracticeStage::PlaceBall(car->Body()->Position() + Vec2{400, 0});
    Run(1);
    EXPECT_EQ(car->SuperShotCharge(), 0) << "a ball out of reach";
}

TEST_F(PracticeCar, BothDirectionsHeldTheWheelsFollowTheLeft) {
    Run(0.5f);
    car->MoveRight(true);
    car->MoveLeft(true);
    World::Frame(Step);
    // Turning left is positive, so the sign alone tells which direction won. The 20 percent margin
    // allows for what the physics step takes from the wheel's speed.
    const float left = 90000 * Step;  // the template's handling
    EXPECT_NEAR(Wheel("TyreFront")->AngularVelocity(), left, left * 0.2f);
    car->MoveLeft(false);
    Run(1);
    EXPECT_GT(car->Body()->Position().x, 60) << "right alone drives right";
}

TEST_F(PracticeCar, UpsideDownOnItsBodyItSpinsTwiceAsFast) {
    auto spin = [&](float x, float y, float angle) {
        // Each call places a car of its own, far to the right or left of the fixture's car in the
        // middle, so the spins don't disturb each other.
        Car& placed = PlaceCar(x, y, angle);
        for (int i = 0; i < 10; ++i) World::Frame(Step);
        placed.MoveRight(true);
        World::Frame(Step);
        return std::pair{placed.RotationalState(), placed.Body()->AngularVelocity()};
    };
    // The spin is set before the step's solve, which shares it with the wheels and the head.
    const auto [state, upsideDown] = spin(300, FloorY + 6, 180);
    EXPECT_EQ(state, State::UpsideDown);
    const auto [inAir, flying] = spin(-300, 150, 0);
    EXPECT_EQ(inAir, State::Upright);
    EXPECT_GT(flying, 100) << "right turns the body counter-clockwise";
    // The full factor of 2 doesn't survive the solve, as the wheels and the head take their share,
    // so 1.3 is enough to tell the two cases apart.
    EXPECT_GT(upsideDown, 1.3f * flying) << "on its roof, twice the template's value";
}

}  // namespace
}  // namespace kelto
