// The whole-frame sample kernels on a full frame at each SIMD level
// (0 scalar, 1 SSE2, 2 SSSE3, 3 SSE4.1, 4 AVX2), beside memcpy of the bytes
// each one reads; the 12-bit unpacking of the 1920 x 1080 frame beside
// memcpy of that frame.
#include "frame.h"
#include "pipeline/binning/packed.h"
#include "pipeline/kernels/sample_ops.h"

namespace vantrel::bench {
namespace {

// Needs a benchmark registered with an argument. The cast checks nothing, so that argument must be
// the number of a level.
pl::SimdLevel Level(const benchmark::State& state) { return static_cast<pl::SimdLevel>(state.range(0)); }

// Times `body` alone: callers build their buffers before calling, so the noise is not measured.
// The buffers outlive the iterations, so a kernel given only `f` to work on meets its own earlier
// output from the second iteration on.
template <typename Body>
void Run(benchmark::State& state, size_t bytes, Body body) {
  for (auto _ : state) {
    body();
    // Makes the compiler treat the buffers as read here; otherwise it could drop stores that
    // nothing in the benchmark looks at.
    benchmark::ClobberMemory();
  }
  // `bytes` is the count for one call, so the reported rate is only as right as the figure each
  // caller passes.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void BM_Negative8(benchmark::State& s) {
  auto f = Noise<uint8_t>(kPixels, 255);
  Run(s, kPixels, [&] { pl::ApplyNegativeAt<uint8_t>(Level(s), f.data(), kWidth, kHeight, 1, 8); });
}
void BM_Negative16(benchmark::State& s) {
  auto f = Noise<uint16_t>(kPixels, 4095);
  Run(s, kPixels * 2, [&] { pl::ApplyNegativeAt<uint16_t>(Level(s), f.data(), kWidth, kHeight, 1, 12); });
}
void BM_SubtractBlack16(benchmark::State& s) {
  auto f = Noise<uint16_t>(kPixels, 4095);
  Run(s, kPixels * 2, [&] { pl::SubtractBlackAt<uint16_t>(Level(s), kPixels, f.data(), 64); });
}
void BM_SubtractDark16(benchmark::State& s) {
  auto f = Noise<uint16_t>(kPixels, 4095), d = Noise<uint16_t>(kPixels, 64);
  // Four bytes a pixel: a 16-bit sample from the frame and another from the dark frame.
  Run(s, kPixels * 4, [&] { pl::SubtractDarkAt<uint16_t>(Level(s), kPixels, f.data(), d.data()); });
}
void BM_FlatGain16(benchmark::State& s) {
  auto f = Noise<uint16_t>(kPixels, 4095);
  std::vector<uint32_t> g(kPixels, 4096);
  // Six bytes a pixel: a 16-bit sample and its 32-bit gain.
  Run(s, kPixels * 6, [&] { pl::ApplyFlatGainAt<uint16_t>(Level(s), kPixels, f.data(), 12, g.data()); });
}
void BM_Convert16To8(benchmark::State& s) {
  auto f = Noise<uint16_t>(kPixels * 3, 4095);
  std::vector<uint8_t> out(kPixels * 3);
  // Three channels of two bytes read give six a pixel; the 8-bit output is not counted.
  Run(s, kPixels * 6, [&] { pl::Convert16To8At(Level(s), f.data(), out.data(), kWidth, kHeight, 3, 12); });
}
void BM_Clamp16(benchmark::State& s) {
  // The noise bound is 8191 while 12 bits end at 4095, so the frame starts with samples to clamp.
  auto f = Noise<uint16_t>(kPixels * 3, 8191);
  Run(s, kPixels * 6, [&] { pl::ClampSamples16At(Level(s), f.data(), kWidth, kHeight, 3, 12); });
}
void BM_HdrMerge16(benchmark::State& s) {
  auto f = Noise<uint16_t>(kPixels, 65535), r = Noise<uint16_t>(kPixels, 65535);
  Run(s, kPixels * 4, [&] { pl::HdrMerge16At(Level(s), f.data(), r.data(), kPixels, 300, 1000, 30000); });
}
// A pair of the nine-sensor mosaic's full 7680 x 6144 frames.
void BM_HdrMerge16Mosaic(benchmark::State& s) {
  // 47,185,920 pixels, so the pair of 16-bit frames comes to 188,743,680 bytes an iteration.
  constexpr size_t kMosaic = size_t{7680} * 6144;
  auto f = Noise<uint16_t>(kMosaic, 4095), r = Noise<uint16_t>(kMosaic, 4095);
  Run(s, kMosaic * 4, [&] { pl::HdrMerge16At(Level(s), f.data(), r.data(), kMosaic, 128, 0, 2048); });
}
void BM_SubtractOffset16(benchmark::State& s) {
  auto f = Noise<uint16_t>(kPixels, 4095);
  Run(s, kPixels * 2, [&] { pl::SubtractOffsetAt<uint16_t>(Level(s), f.data(), kWidth, kHeight, 16); });
}
void BM_ShiftSamples16(benchmark::State& s) {
  auto f = Noise<uint16_t>(kPixels, 4095);
  Run(s, kPixels * 2, [&] { pl::ShiftSamplesAt(Level(s), f.data(), kWidth, kHeight, 4); });
}
void BM_UsmCombine8(benchmark::State& s) {
  auto in = Noise<uint8_t>(kPixels * 3, 255), blur = Noise<uint8_t>(kPixels * 3, 255);
  std::vector<uint8_t> out(kPixels * 3);
  Run(s, kPixels * 9,
      [&] { pl::UsmCombineAt<uint8_t>(Level(s), in.data(), blur.data(), out.data(), kWidth, kHeight, 3, 8, 128, 2); });
}
void BM_UnpackRaw10Pack(benchmark::State& s) {
  // Two bytes a pixel although the packed input is smaller: the samples are unpacked in place and
  // need the room at 16 bits each.
  auto f = Noise<uint8_t>(kPixels * 2, 255);
  // Four 10-bit samples take five bytes. Multiplying before dividing keeps the integer result from
  // losing the quarter.
  Run(s, kPixels * 5 / 4, [&] { pl::UnpackRaw10Pack(f.data(), 0, kWidth, kHeight); });
}
void BM_UnpackRaw12Pack(benchmark::State& s) {
  auto f = Noise<uint8_t>(kPixels * 2, 255);
  // Two 12-bit samples take three bytes, so 3 / 2 bytes a pixel are read from a buffer that has
  // room for 2.
  Run(s, kPixels * 3 / 2, [&] { pl::UnpackRaw12Pack(f.data(), 0, kWidth, kHeight); });
}
// The 1920 x 1080 frame of 12-bit samples sent high bits first, as the
// two-generation CMOS cameras send it, beside memcpy of its bytes.
constexpr uint32_t k1080Width = 1920, k1080Height = 1080;
// 4,147,200 bytes: here each 12-bit sample already fills two bytes, so input and output are the
// same size.
constexpr size_t k1080Bytes = size_t{k1080Width} * k1080Height * 2;
void BM_Unpack12Msb1080(benchmark::State& s) {
  auto f = Noise<uint8_t>(k1080Bytes, 255);
  Run(s, k1080Bytes, [&] { pl::Unpack12Msb(f.data(), k1080Width, k1080Height); });
}
// The argument is a byte count here, not a SIMD level, so this one must not be registered through
// Levels.
void BM_Memcpy(benchmark::State& state) { CopyBytes(state, size_t(state.range(0))); }

// Levels 0 (scalar), 1 (SSE2), 3 (SSE4.1) and 4 (AVX2).
void Levels(benchmark::internal::Benchmark* b) {
  // Each Arg adds a separate run, and its value is what Level reads back as range(0).
  for (int level : {0, 1, 3, 4}) b->Arg(level);
  b->ArgName("simd")->Unit(benchmark::kMillisecond);
}

// The sizes repeat byte counts passed to Run, so that a kernel's rate can be read against a copy
// of equal length. A kernel with a new count needs its size added here.
BENCHMARK(BM_Memcpy)
    ->Arg(int64_t(kPixels))
    ->Arg(int64_t(kPixels * 2))
    ->Arg(int64_t(kPixels * 4))
    ->Arg(int64_t(kPixels * 6))
    ->Arg(int64_t(kPixels * 9))
    ->Arg(int64_t(k1080Bytes))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Negative8)->Apply(Levels);
BENCHMARK(BM_Negative16)->Apply(Levels);
BENCHMARK(BM_SubtractBlack16)->Apply(Levels);
BENCHMARK(BM_SubtractDark16)->Apply(Levels);
BENCHMARK(BM_FlatGain16)->Apply(Levels);
BENCHMARK(BM_Convert16To8)->Apply(Levels);
BENCHMARK(BM_Clamp16)->Apply(Levels);
BENCHMARK(BM_HdrMerge16)->Apply(Levels);
BENCHMARK(BM_HdrMerge16Mosaic)->Apply(Levels);
BENCHMARK(BM_SubtractOffset16)->Apply(Levels);
BENCHMARK(BM_ShiftSamples16)->Apply(Levels);
BENCHMARK(BM_UsmCombine8)->Apply(Levels);
// No Levels here or on the next two: these unpackers take no level, and their bodies never read
// range(0).
BENCHMARK(BM_UnpackRaw10Pack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackRaw12Pack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unpack12Msb1080)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel::bench
