// The benchmarks' start and end: the match family's game is closed before the program's statics go.
#include <benchmark/benchmark.h>

namespace kelto {
void CloseMatchBenchmarks();
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    kelto::CloseMatchBenchmarks();
    benchmark::Shutdown();
    return 0;
}
