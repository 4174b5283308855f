/*
 * Runs the registered benchmarks, with milliseconds as the default unit. Unknown arguments, an
 * exception thrown by a benchmark and a filter that matches nothing all end in a failing exit
 * status.
 */
#include <cstdlib>
#include <exception>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    try {
        return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
