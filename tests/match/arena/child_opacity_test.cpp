#include "match/arena/child_opacity.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

struct Crowd : ::testing::Test {
    void SetUp() override { Assets::SetContentFolder("content"); }
    void TearDown() override {
        World::Clear();
        EXPECT_TRUE(Log::TakeFaults().empty());
    }
};

void ExpectColor(Color got, Color expected, const std::string& what) {
    EXPECT_NEAR(got.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, expected.a, 1e-4f) << what;
}

// The faded crowd over its solid seats shows the seats' colour moved towards the crowd's by the crowd's opacity;
// drawn as one picture, the stadium's stands cost one pass of the screen instead of two.
TEST_F(Crowd, AFadedCrowdOverItsSeatsIsDrawnAsOnePictureOfTheColourBetween) {
    SceneObject* backdrop = Assets::Instantiate("Scene/ArenaBackgroundFootball");
    ASSERT_NE(backdrop, nullptr);
    auto* seats = backdrop->Find("Stands/Seats")->Get<SpriteRenderer>();
    auto* people = backdrop->Find("Stands/Crowd/People")->Get<SpriteRenderer>();
    auto* crowd = backdrop->Find("Stands/Crowd")->Get<ChildOpacity>();
    ASSERT_TRUE(seats && people && crowd);
    const Color seatColor = seats->color, crowdColor = people->color;
    for (float opacity : {0.3f, 1.f, 0.f}) {
        crowd->SetOpacity(opacity);
        EXPECT_FALSE(people->Enabled());
        ExpectColor(seats->color, Lerp(seatColor, crowdColor, opacity), "opacity " + std::to_string(opacity));
        EXPECT_FLOAT_EQ(people->color.a, opacity);
    }
}

// A crowd that is not the seats' own picture lying on them keeps drawing over them, faded.
TEST_F(Crowd, ACrowdOfAnotherPictureFadesOverTheSeats) {
    SceneObject* backdrop = Assets::Instantiate("Scene/ArenaBackgroundFootball");
    ASSERT_NE(backdrop, nullptr);
    auto* seats = backdrop->Find("Stands/Seats")->Get<SpriteRenderer>();
    auto* people = backdrop->Find("Stands/Crowd/People")->Get<SpriteRenderer>();
    const Color seatColor = seats->color;
    for (auto moved : {+[](SceneObject& p) { p.SetPosition(p.Position() + Vec3(0, 1, 0)); },
                       +[](SceneObject& p) { p.Get<SpriteRenderer>()->flipX = true; }}) {
        World::Clear();
        backdrop = Assets::Instantiate("Scene/ArenaBackgroundFootball");
        seats = backdrop->Find("Stands/Seats")->Get<SpriteRenderer>();
        people = backdrop->Find("Stands/Crowd/People")->Get<SpriteRenderer>();
        moved(people->Owner());
        backdrop->Find("Stands/Crowd")->Get<ChildOpacity>()->SetOpacity(0.3f);
        EXPECT_TRUE(people->Enabled());
        EXPECT_FLOAT_EQ(people->color.a, 0.3f);
        ExpectColor(seats->color, seatColor, "seats");
    }
}

}  // namespace
}  // namespace kelto
