#include "match/ui/koth_stars_ending.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

// Which of the three stars flash, for the day's stars and the stars the run added.
TEST(KothStarsEnding, TheStarsJustEarnedFlashAndARunWithoutNewOnesStillFlashesTheHighest) {
    struct Case {
        int stars, newStars;
        const char* active;  // 1 for each active star, in order
        const char* isNew;
    };
    for (const Case& c : {Case{3, 3, "111", "111"},
                          {3, 2, "111", "011"},
                          {2, 2, "110", "110"},
                          {3, 1, "111", "001"},
                          {2, 0, "110", "010"},
                          {1, 1, "100", "100"},
                          {0, 0, "000", "100"}}) {
        SceneObject& object = SceneObject::Create("Stars");
        auto& ending = object.Add<KothStarsEnding>();
        ending.ShowStars(c.stars, c.newStars);
        std::string active, isNew;
        for (int star = 1; star <= 3; ++star) {
            active += ending.Active(star) ? '1' : '0';
            isNew += ending.New(star) ? '1' : '0';
        }
        EXPECT_EQ(active, c.active) << c.stars << " " << c.newStars;
        EXPECT_EQ(isNew, c.isNew) << c.stars << " " << c.newStars;
        World::Clear();
    }
}

}  // namespace
}  // namespace kelto
