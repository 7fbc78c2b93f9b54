// Per-frame costs of the math helpers that gameplay samples every frame.
#include <benchmark/benchmark.h>

#include "engine/math/animation_curve.h"
#include "engine/math/perlin_noise.h"
#include "engine/math/random_generator.h"

namespace {

void BM_PerlinNoise(benchmark::State& state) {
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::PerlinNoise(t, t + 3.0f));
        t += 0.0173f;
    }
}
BENCHMARK(BM_PerlinNoise);

// Curves with the key counts found in weapon and camera settings up to long authored ones.
void BM_AnimationCurveEvaluate(benchmark::State& state) {
    eng::AnimationCurve curve;
    const int keys = int(state.range(0));
    for (int i = 0; i < keys; ++i) curve.AddKey({float(i), float(i % 3), 0.5f, -0.5f});
    const float step = float(keys) / 977.0f;
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t += step;
        if (t > float(keys)) t = 0.0f;
    }
}
BENCHMARK(BM_AnimationCurveEvaluate)->Arg(2)->Arg(3)->Arg(16)->Arg(256);

void BM_RandomRange(benchmark::State& state) {
    eng::RandomGenerator generator(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.Range(-14.0f, 14.0f));
        benchmark::DoNotOptimize(generator.Range(0, 7));
    }
}
BENCHMARK(BM_RandomRange);

void BM_RandomRotationUniform(benchmark::State& state) {
    eng::RandomGenerator generator(1);
    for (auto _ : state) benchmark::DoNotOptimize(generator.RotationUniform());
}
BENCHMARK(BM_RandomRotationUniform);

}  // namespace

BENCHMARK_MAIN();
