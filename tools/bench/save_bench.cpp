// How long a late-game profile takes to write to its stream and to read back.
#include <benchmark/benchmark.h>

#include "save/korvo_binary_formatter.h"
#include "support/late_game_profile.h"

namespace kelto {
namespace {

void SerializeLateGameProfile(benchmark::State& state) {
    PlayerDataObject profile = testing::LateGameProfile();
    // Keeps the size from the last pass. Every pass writes the same profile, so the reported
    // counter does not depend on how many passes ran.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string stream = KorvoBinaryFormatter::Serialize(profile);
        bytes = stream.size();
        // Makes the compiler treat the stream as used, so the write being timed is not dropped as
        // dead work.
        benchmark::DoNotOptimize(stream.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SerializeLateGameProfile)->Unit(benchmark::kMicrosecond);

void DeserializeLateGameProfile(benchmark::State& state) {
    // Must outlive the loop, because the span below only views these characters and owns no copy.
    std::string stream = KorvoBinaryFormatter::Serialize(testing::LateGameProfile());
    std::span bytes(reinterpret_cast<const uint8_t*>(stream.data()), stream.size());
    KorvoBinaryFormatter formatter;
    for (auto _ : state) {
        auto read = formatter.Deserialize(bytes);
        if (!read.value) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.value->tickets);
    }
}
BENCHMARK(DeserializeLateGameProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelto


