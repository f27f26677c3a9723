// What a frame and a copy of a template cost, without drawing.
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_node.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace kelto {
namespace {

/// A component that content could set, with a few fields of the usual kinds.
struct BenchPart : Component {
    float speed = 1;
    int count = 3;
    std::string label = "part";
    Ref<SceneObject> partner;
    static void Describe(Type<BenchPart>& type) {
        type.Field("speed", &BenchPart::speed)
            .Field("count", &BenchPart::count)
            .Field("label", &BenchPart::label)
            .Field("partner", &BenchPart::partner);
    }
};
KELTO_COMPONENT(BenchPart);

void IdleFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) SceneObject::Create("Idle").Add<BenchPart>();
    World::Frame(1.f / 60);  // their first frame starts them
    for (auto _ : state) World::Frame(1.f / 60);
    World::Clear();
}
BENCHMARK(IdleFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

/// A tree of 200 objects: 20 under the root, each with 9 of its own.
ContentNode TwoHundredObjects() {
    std::string text = "BenchPart: {speed: 2}\nchildren:\n";
    for (int i = 0; i < 20; ++i) {
        text += "  Arm" + std::to_string(i) + ":\n    at: [" + std::to_string(i) + ", 0]\n";
        text += "    BenchPart: {count: " + std::to_string(i) + ", partner: Arm" + std::to_string(i) + "}\n";
        text += "    children:\n";
        for (int j = 0; j < 9; ++j)
            text += "      Leaf" + std::to_string(j) + ": {BenchPart: {label: leaf}, scale: 0.5}\n";
    }
    return ContentNode::Parse(text, "bench");
}

void InstantiateTemplate(benchmark::State& state) {
    SceneObject& prototype = World::CreatePrototype("Tree");
    SceneObject& built = Assets::Build(TwoHundredObjects(), "Tree", &prototype);
    for (auto _ : state) {
        SceneObject& copy = World::Instantiate(built);
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        SceneObject::Destroy(copy);
        World::Frame(0);
        state.ResumeTiming();
    }
    state.counters["objects"] = 200;
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelto
