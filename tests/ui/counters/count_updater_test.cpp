/*
 * Tests a counter that watches a value and tells its subclass of the first value, of gains and of
 * losses. Coins logs those calls as strings and hands a gain to a particle generator, whose
 * callback brings it back share by share. Stage builds a small screen, wires Coins to it and
 * starts the updater; the tests then change coins->value, run frames and compare the log, the
 * shown number and the buffer. Halting and the game phase hook are static, so the tests that set
 * them also put them back.
 */
#include "ui/counters/count_updater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/components/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_stage.h"
#include "ui/counters/counter_profile.h"
#include "ui/counters/particle_attraction.h"
#include "ui/counters/particle_attraction_generator.h"

namespace kelto {
namespace {

/// A coin display as the economy's counters do it: a gain goes into the buffer and flies in as at most ten
/// particles, whose shares add up to the gain; the display shows the value less what is still flying.
class Coins : public CountUpdater {
public:
    int value = 0;
    bool ready = true;
    Vec3 from{0, 0, 0};  // world units
    int shown = -1;
    std::vector<std::string> calls;

    void ItemAdded(int amount) override {
        CountUpdater::ItemAdded(amount);
        // Read after the base call, so that the share that has just landed no longer counts as
        // flying.
        shown = currentCount - itemBuffer;
    }

private:
    int GetCurrentCount() override { return value; }
    void CountChanged(int oldCount, int newCount) override {
        calls.push_back("changed " + std::to_string(oldCount) + " " + std::to_string(newCount));
    }
    void StartUp() override {
        shown = value;
        calls.push_back("started " + std::to_string(value));
    }
    bool CanStartUp() override { return ready; }
    void OnUpdate() override {}
    void GainedItems(int diff) override {
        calls.push_back("gained " + std::to_string(diff));
        itemBuffer += diff;
        // A gain below ten gets one particle per coin, so no particle carries an empty share.
        const int particles = std::min(diff, 10);
        // One tally per gain, held by shared pointer so that copies of the callback still count
        // together.
        auto arrivals = std::make_shared<int>(0);
        // The flight can outlast the counter, so the callback holds a Ref and tests it before use.
        Ref<Coins> self(this);
        ParticleGenerator->CreateParticleAttraction(
            *itemImage->Rectangle(), from, particles, [self, arrivals, diff, particles] {
                // The first diff % particles arrivals carry one coin more. For 37 coins on 10
                // particles, seven bring 4 and three bring 3: 28 + 9 = 37.
                const int share = diff / particles + (*arrivals < diff % particles ? 1 : 0);
                ++*arrivals;
                if (self) self->ItemAdded(share);
            });
    }
    void LostItems(int diff) override {
        calls.push_back("lost " + std::to_string(diff));
        // A loss skips the flight: the new value shows at once, and the buffer is cleared so that
        // no flying remainder is subtracted from it later.
        shown = value;
        ResetBuffer();
    }
};

// The icon sits at (400, 230) of the screen; canvas units are world units.
constexpr const char* Screen = R"(
Canvas: {}
children:
  Bar:
    RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [400, 230], sizeDelta: [20, 20]}
    Image: {}
    Button: {}
  Generator:
    ParticleAttractionGenerator: {particleAttractionPrefab: UI/CounterParticles, EmitCurve: [[0, 0.1], [1, 0.1]]}
)";
// Must match the Bar's anchoredPosition in Screen, since the particle tests measure distances from
// it.
constexpr Vec3 Icon{400, 230, 0};

struct Stage {
    UiStage ui;
    Coins* coins = nullptr;
    ParticleAttractionGenerator* generator = nullptr;

    explicit Stage(int value, bool ready = true) {
        SceneObject& screen = ui.Build(Screen);
        generator = screen.Find("Generator")->Get<ParticleAttractionGenerator>();
        coins = &screen.Find("Bar")->Add<Coins>();
        coins->value = value;
        coins->ready = ready;
        coins->ParticleGenerator = generator;
        coins->itemImage = screen.Find("Bar")->Get<UiImage>();
        coins->button = screen.Find("Bar")->Get<Button>();
        ui.Frame();
        // Started last, once the value, the generator and the image are set, because starting up
        // reads the value.
        coins->Start(coins->Init());
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) ui.Frame();
    }
    // Sums over the whole world, not just this stage's generator, so zero means that nothing is
    // flying anywhere.
    int Particles() const {
        int live = 0;
        for (ParticleSystem* system : World::FindObjectsOfType<ParticleSystem>()) live += system->ParticleCount();
        return live;
    }
};

TEST(CountUpdater, TheFirstValueIsShownWithoutAGainAndAGainFliesInToTheExactBalance) {
    struct Case {
        const char* what;
        Vec3 from;
    };
    // Near, the particles arrive; 300 units away they cannot in their 2 s and run out on the way.
    for (const Case& c : {Case{"near", Icon - Vec3{60, 40, 0}}, Case{"far", Icon - Vec3{300, 0, 0}}}) {
        Stage stage(100);
        stage.coins->from = c.from;
        stage.Run(2);
        // Comparing the whole log proves that the first value did not also count as a gain of 100.
        EXPECT_EQ(stage.coins->calls, std::vector<std::string>{"started 100"}) << c.what;
        stage.coins->value = 137;
        stage.Run(3);
        EXPECT_EQ(stage.coins->calls.back(), "gained 37");
        EXPECT_EQ(stage.coins->ItemBuffer(), 37);
        EXPECT_GT(stage.Particles(), 0) << "flying";
        // 2.5 s, past the particles' 2 s life, so in the far case the shares of particles that ran
        // out must have been counted too.
        stage.Run(150);
        EXPECT_EQ(stage.coins->shown, 137) << c.what;
        EXPECT_EQ(stage.coins->ItemBuffer(), 0) << c.what;
        EXPECT_EQ(stage.generator->RunningEffects(), 0) << "the effect goes once nothing is in flight";
        EXPECT_EQ(stage.Particles(), 0);
    }
}

TEST(CountUpdater, ParticlesFlyToTheCentreOfTheIcon) {
    Stage stage(0);
    stage.coins->from = Icon - Vec3{50, 0, 0};
    // Flies as a gain only because the counter already started at 0 inside the Stage constructor;
    // as a first value, 10 would raise no particles.
    stage.coins->value = 10;
    stage.Run(2);
    auto* attraction = World::FindObjectOfType<ParticleAttraction>();
    ASSERT_NE(attraction, nullptr);
    EXPECT_NEAR(attraction->TargetPosition().x, Icon.x, 1e-3f);
    EXPECT_NEAR(attraction->TargetPosition().y, Icon.y, 1e-3f);
    stage.Run(60);
    // A second on, the pull has carried them about 35 of the 50 units, whichever way they were let go.
    const auto& flying = World::FindObjectOfType<ParticleSystem>()->GetParticles();
    // Also keeps the average below from dividing by zero.
    ASSERT_FALSE(flying.empty());
    float distance = 0;
    for (const Particle& p : flying) distance += (p.position - Icon).Length();
    EXPECT_LT(distance / static_cast<float>(flying.size()), 40);
}

TEST(CountUpdater, ChangesWithinAFrameAreToldAsOneAndAFallEndsTheFlight) {
    Stage stage(50);
    stage.Run(2);
    stage.coins->value = 55;
    // The value moves 50, 55, 52 before the counter looks again, so it reports a gain of 2 and
    // never sees the 55.
    stage.ui.Frame([&](Input&) { stage.coins->value = 52; });
    stage.Run(2);
    EXPECT_EQ(stage.coins->calls, (std::vector<std::string>{"started 50", "changed 50 52", "gained 2"}));
    stage.coins->value = 49;
    stage.Run(2);
    // The difference is signed, new less old: 49 - 52 = -3.
    EXPECT_EQ(stage.coins->calls.back(), "lost -3");
    EXPECT_EQ(stage.coins->shown, 49);
    EXPECT_EQ(stage.generator->RunningEffects(), 0);
    stage.Run(1);
    EXPECT_EQ(stage.Particles(), 0);
}

TEST(CountUpdater, WaitsUntilItsValueCanBeReadAndFreezesWhileHalted) {
    Stage stage(10, false);
    stage.Run(3);
    EXPECT_TRUE(stage.coins->calls.empty());
    stage.coins->ready = true;
    stage.Run(2);
    EXPECT_EQ(stage.coins->calls, std::vector<std::string>{"started 10"});

    // Static, so it freezes all counters until Continue; left out, that call would leave later
    // tests with a halted counter.
    CountUpdater::Halt();
    stage.coins->value = 5;
    stage.Run(3);
    EXPECT_EQ(stage.coins->ShownCount(), 10);
    stage.coins->value = 3;
    CountUpdater::Continue();
    stage.Run(2);
    // The 5 set during the halt is never told: the counter goes from 10 straight to 3.
    EXPECT_EQ(stage.coins->calls.back(), "lost -7") << "the whole difference at once";
}

TEST(CountUpdater, TheShopButtonOpensFromTheOnboardingPhaseOn) {
    for (auto [phase, open] : {std::pair{29, false}, {30, true}}) {
        // The init capture copies the structured binding, which lambdas could not capture by name
        // before C++20. The hook is set before the Stage so that the counter finds it when it
        // starts.
        CounterProfile::gamePhase = [phase = phase] { return phase; };
        Stage stage(0);
        stage.Run(2);
        EXPECT_EQ(stage.coins->button->interactable, open) << phase;
    }
    CounterProfile::gamePhase = nullptr;
}

}  // namespace
}  // namespace kelto
