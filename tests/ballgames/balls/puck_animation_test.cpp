#include <gtest/gtest.h>

#include "ballgames/balls/puck_animation.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/world.h"
#include "ui/sprites/frame_animations.h"

namespace kelto {
namespace {

constexpr float Step = 0.02f;

/// Pucks of the game's content without gravity: a puck under test is kinematic, held where it is put, and what it
/// touches is dynamic, since two bodies that both ignore forces never meet.
struct Puck : ::testing::Test {
    void SetUp() override {
        Assets::SetContentFolder("content");
        Assets::Load<PhysicsSettings2D>("Physics")->Apply();
        Physics2D::SetGravity({0, 0});
    }
    void TearDown() override {
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
    static SceneObject& Make(Vec2 at, float angle, RigidbodyType2D type = RigidbodyType2D::Kinematic) {
        SceneObject* puck = Assets::Instantiate("Balls/Puck", Vec3{at.x, at.y, 0});
        EXPECT_TRUE(puck);
        puck->SetAngle(angle);
        puck->Get<Rigidbody2D>()->SetBodyType(type);
        return *puck;
    }
    static SceneObject& Ice() {
        SceneObject& ice = SceneObject::Create("Ice");
        ice.SetTag("Ground");
        ice.SetPosition(Vec2{0, -50});
        ice.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Dynamic);
        ice.Add<BoxCollider2D>().SetSize({2000, 100});
        return ice;
    }
    static void Run(int steps) {
        for (int i = 0; i < steps; ++i) World::Frame(Step);
    }
    static int Frame(const SceneObject& puck) { return puck.Get<SimpleFrameAnimation>()->GetNextFrame(); }
};

struct SpinCase {
    const char* name;
    friend void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }
    float speed;  // units/s
    bool spins;
};

class PuckSpin : public Puck, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(PuckSpin, ItsFramesTurnOnlyWhileItSlidesFasterThan350) {
    SceneObject& puck = Make({0, 500}, 0);
    puck.Get<Rigidbody2D>()->SetVelocity({GetParam().speed, 0});
    Run(30);
    EXPECT_EQ(Frame(puck) != 0, GetParam().spins);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PuckSpin,
                         ::testing::Values(SpinCase{"JustOver", 351, true}, SpinCase{"AtTheLimit", 350, false},
                                           SpinCase{"AtRest", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Puck, OnTheIceItShowsTheEndThatTouchesIt) {
    Ice();
    // Leaning right end down, its centre 6 over the ice: only the right end's trigger reaches the ice.
    SceneObject& puck = Make({0, 6}, -20);
    Run(3);
    EXPECT_EQ(Frame(puck), puck.Find("RightEnd")->Get<PuckTrigger>()->FrameToShow());
    EXPECT_EQ(puck.Get<PuckAnimation>()->PucksTouching(), 0);
}

TEST_F(Puck, LeaningOnAnotherItShowsItsLowerEndAndDrawsOverIt) {
    SceneObject& below = Make({-10, -14}, 0, RigidbodyType2D::Dynamic);
    // The left end is the lower one and rests on the other puck; the right end is clear of it.
    SceneObject& above = Make({0, 0}, 30);
    Run(3);
    EXPECT_EQ(Frame(above), above.Find("LeftEnd")->Get<PuckTrigger>()->FrameToShow());
    EXPECT_EQ(above.Get<SpriteRenderer>()->sortingOrder, below.Get<SpriteRenderer>()->sortingOrder + 1);
    EXPECT_GT(above.Get<PuckAnimation>()->PucksTouching(), 0);

    below.SetPosition(Vec2{-200, -200});  // it slides away
    below.Get<Rigidbody2D>()->SetPosition({-200, -200});
    Run(2);
    EXPECT_EQ(above.Get<PuckAnimation>()->PucksTouching(), 0) << "the count drops as soon as a ball leaves an end";
}

}  // namespace
}  // namespace kelto
