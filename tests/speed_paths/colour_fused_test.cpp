// The one-pass vector form of the 8-bit colour stages (vignetting, matrix,
// folded tables) against the stages run one after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pipeline/core/stages.h"
#include "pipeline/core/tone_tables.h"
#include "pipeline/kernels/colour_fused.h"
#include "pipeline/vignet_frames.h"

namespace vantrel::pl {
namespace {

// Gains around 1 (where the truncation sits close to whole numbers), exact
// 1, strong ones that clamp, zero, negative, infinite and NaN, and ones
// that leave a vignetted sample beyond 16 bits either way, still within
// the single-precision bound, for the clamp before the matrix.
std::vector<double> Gains(std::mt19937& rng) {
  std::vector<double> gain = {1.0,
                              0.0,
                              -3.0,
                              40.0,
                              1000.0,
                              -1000.0,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              1.0 + 1e-9,
                              0.9999999};
  for (int i = 0; i < 300; ++i) gain.push_back(0.5 + double(rng() % 100000) / 50000.0);
  return gain;
}

// The vignetting rule's value for colour `c` before truncation, only to
// pick the pixels whose result lies nearest a whole number: there the
// single-precision form must hand over to the double rule or be exactly
// right. The stage itself gives the expected samples.
double RuleValue(double k, double r, double g, double b, int c) {
  if (c == 0)
    return (0.29901792 * k + 0.70096) * r + (0.58697404 * k - 0.58701) * g + (0.11399476 * k - 0.11395) * b +
           18.6304 * k - 18.634;
  if (c == 1)
    return (0.29901792 * k - 0.299) * r + (0.58697404 * k + 0.41304) * g + (0.11399476 * k - 0.11403) * b +
           18.6304 * k - 18.639;
  return (0.29901792 * k - 0.29895) * r + (0.58697404 * k - 0.58701) * g + (0.11399476 * k + 0.88595) * b +
         18.6304 * k - 18.635;
}

using Pixel = std::array<uint16_t, 3>;

// The `n` pixels of `all` with the least distances, nearest first.
std::vector<Pixel> Closest(std::vector<std::pair<double, Pixel>>& all, size_t n) {
  n = std::min(n, all.size());
  std::partial_sort(all.begin(), all.begin() + ptrdiff_t(n), all.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Pixel> out;
  for (size_t i = 0; i < n; ++i) out.push_back(all[i].second);
  return out;
}

// The `n` pixels (red, green, blue) whose value at gain `k` in some colour
// lies nearest a whole number inside 0 .. max, or with `beyond` one past
// the clamp at max (which the sample's own truncation never reaches): red
// and green over the range in `step`s, two blues for each.
std::vector<std::array<uint16_t, 3>> NearWhole(double k, uint32_t max, uint32_t step, size_t n, bool beyond = false) {
  std::vector<std::pair<double, std::array<uint16_t, 3>>> all;
  for (uint32_t r = 0; r <= max; r += step)
    for (uint32_t g = 0; g <= max; g += step)
      for (uint32_t j = 0; j < 2; ++j) {
        const uint32_t b = (r * 31 + g * 17 + j * (max / 2 + 1)) % (max + 1);
        double nearest = 1;
        for (int c = 0; c < 3; ++c) {
          const double v = RuleValue(k, r, g, b, c);
          const bool inside = beyond ? v >= max + 1.0 : v > -1 && v < max + 1.0;
          if (inside) nearest = std::min(nearest, std::abs(v - std::round(v)));
        }
        if (nearest < 1e-3) all.push_back({nearest, {uint16_t(r), uint16_t(g), uint16_t(b)}});
      }
  return Closest(all, n);
}

// The `n` pixels (red, green, blue) whose value at gain `k` in some colour
// lies nearest an end of the clamps (-1, 0, max, max + 1), where a lane can
// be settled by the clamp while its floor is not: red and green over the
// range in `step`s, and the blue that puts the value there (the value is
// linear in blue).
std::vector<std::array<uint16_t, 3>> NearClamps(double k, uint32_t max, uint32_t step, size_t n) {
  std::vector<std::pair<double, std::array<uint16_t, 3>>> all;
  for (uint32_t r = 0; r <= max; r += step)
    for (uint32_t g = 0; g <= max; g += step)
      for (int c = 0; c < 3; ++c) {
        const double at0 = RuleValue(k, r, g, 0, c), slope = RuleValue(k, r, g, 1, c) - at0;
        if (!(std::abs(slope) > 1e-9)) continue;
        for (const double end : {-1.0, 0.0, double(max), max + 1.0}) {
          const double b = std::round((end - at0) / slope);
          if (!(b >= 0 && b <= max)) continue;
          const double off = std::abs(RuleValue(k, r, g, b, c) - end);
          if (off < 1e-3) all.push_back({off, {uint16_t(r), uint16_t(g), uint16_t(b)}});
        }
      }
  return Closest(all, n);
}

// Gains at and just off 1 (a frame's middle where vignetting starts part
// way out), the gentle ones of a frame's edge, strong, weak and zero ones.
const std::vector<double>& NearOneGains() {
  static const std::vector<double> gains = {1.0,        1.0 + std::ldexp(1.0, -30),
                                            1.0 + 1e-6, 1.0001,
                                            1.01,       1.047,
                                            0.999,      0.9,
                                            0.5,        1.5,
                                            2.2,        7.0,
                                            14.9,       0.0,
                                            100.0,      -2.0};
  return gains;
}

bool HasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

class ColourFusedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
    for (auto& t : post_)
      for (uint8_t& v : t) v = uint8_t(rng_() & 0xFF);
  }
  // Products of a hue/saturation setting and colour matrix, built the way
  // the pipeline builds them.
  void Products(int hue, int saturation, const double matrix[9]) {
    HsbTables hsb;
    CalcHsbMatrix(hue, saturation, matrix, hsb);
    int32_t* tables[9];
    for (int k = 0; k < 9; ++k) tables[k] = products_.data() + 256 * k;
    FillProductTables(hsb.combined, 256, tables);
  }
  std::vector<uint8_t> Image(int width, int height, uint8_t spp) {
    std::vector<uint8_t> image(PaddedPitch8(size_t(width) * spp) * height);
    for (uint8_t& v : image) v = uint8_t(rng_() & 0xFF);
    // With `dark_`, every other pixel near black: the pixels that a gain
    // just under the saturating ones leaves below 255.
    if (dark_)
      for (size_t i = 0; i < image.size(); ++i)
        if ((i / spp) % 2) image[i] = uint8_t(rng_() % 3);
    return image;
  }
  // Both forms on one image; the plain one with the stages in turn.
  // Random distance codes unless `codes` gives them.
  void ExpectSame(ColorOutput<uint8_t> c, const double* gain, size_t gains, bool vignet, const char* what,
                  const std::vector<int32_t>* codes = nullptr, const std::vector<uint8_t>* pixels = nullptr) {
    const uint8_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
    std::vector<int32_t> distance(size_t(c.width) * c.rows);
    for (int32_t& d : distance) d = int32_t(rng_() % gains);
    if (codes) distance = *codes;
    const std::vector<uint8_t> image = pixels ? *pixels : Image(c.width, c.rows, c.spp);
    std::vector<uint8_t> plain = image;
    if (vignet) ApplyVignet(plain.data(), c.width, c.rows, distance.data(), gain, 8, c.spp, c.bgr);
    c.first = plain.data();
    ApplyColorOutputThrough(c, post);
    FusedColour f = PlanFusedColour(SimdLevel::kAvx2, c, post, gain, gains);
    ASSERT_TRUE(f.usable) << what;
    EXPECT_EQ(f.bytePermute, vec::HasBytePermute());
    const std::vector<uint16_t> distance16(distance.begin(), distance.end());
    // Eight pixels a step with the tables byte by byte (with and without
    // fused multiply-adds where the processor has them), and sixteen with
    // permutes where it has those, reading the distances in 32 or in 16
    // bits.
    for (const int form : {0, 1, 2, 3, 4}) {
      const bool permute = form == 1 || form == 2, narrow = form == 2 || form == 4, fma = form >= 3;
      if (permute && !vec::HasBytePermute()) continue;
      if (fma && !vec::HasFma()) continue;
      f.bytePermute = permute;
      f.fma = fma;
      std::vector<uint8_t> fast = image;
      c.first = fast.data();
      ApplyFusedColour(f, c, post, vignet ? distance.data() : nullptr, narrow ? distance16.data() : nullptr);
      EXPECT_EQ(fast, plain) << what << ", width " << c.width << ", spp " << int(c.spp) << ", bgr " << c.bgr
                             << ", permute " << permute << ", 16-bit distances " << narrow << ", fma " << fma;
    }
    if (c.spp == 3 && vec::HasBytePermute())
      ExpectSameFromPlanes(f, c, image, plain, vignet ? &distance : nullptr, what);
  }
  // Rows of three-sample pixels handed over as separate channel rows (as
  // the demosaic hands them): the same pixels as the stages in turn, through
  // the caches and past them, at output addresses of several alignments (the
  // streamed steps start at the first 64-byte aligned pixel, the last step
  // overlaps the one before), with distances in 32 and in 16 bits.
  void ExpectSameFromPlanes(const FusedColour& f, const ColorOutput<uint8_t>& c, const std::vector<uint8_t>& image,
                            const std::vector<uint8_t>& plain, const std::vector<int32_t>* distance, const char* what) {
    const size_t width = size_t(c.width), pitch = PaddedPitch8(width * 3);
    std::vector<uint8_t> planes(3 * width), out(3 * width + 128);
    const uint8_t* const read[3] = {planes.data(), planes.data() + width, planes.data() + 2 * width};
    uint8_t* const aligned = out.data() + ((64 - (reinterpret_cast<uintptr_t>(out.data()) & 63)) & 63);
    for (int y = 0; y < c.rows; ++y) {
      const uint8_t* row = image.data() + size_t(y) * pitch;
      for (size_t x = 0; x < width; ++x)
        for (size_t k = 0; k < 3; ++k) planes[k * width + x] = row[3 * x + k];
      const int32_t* d = distance ? distance->data() + size_t(y) * width : nullptr;
      const std::vector<uint16_t> d16(d ? d : nullptr, d ? d + width : nullptr);
      for (const bool stream : {false, true})
        for (const size_t offset : {0, 1, 21, 40})
          for (const bool narrow : {false, true}) {
            if (narrow && !d) continue;
            uint8_t* at = aligned + offset;
            std::fill(out.begin(), out.end(), uint8_t(0x5A));
            const size_t done = narrow ? vec::FusedPlanesVbmi(read, at, width, d16.data(), f, stream)
                                       : vec::FusedPlanesVbmi(read, at, width, d, f, stream);
            if (width < 64) {
              EXPECT_EQ(done, 0u);
              continue;
            }
            EXPECT_EQ(done, width);
            EXPECT_TRUE(std::equal(at, at + 3 * width, plain.begin() + ptrdiff_t(size_t(y) * pitch)))
                << what << " from channel rows, width " << c.width << ", row " << y << ", bgr " << c.bgr << ", stream "
                << stream << ", offset " << offset << ", 16-bit distances " << narrow;
            EXPECT_TRUE(
                std::all_of(out.begin(), out.begin() + (at - out.data()), [](uint8_t v) { return v == 0x5A; }) &&
                std::all_of(at + 3 * width, out.data() + out.size(), [](uint8_t v) { return v == 0x5A; }))
                << what << ": bytes outside the row written, width " << c.width << ", offset " << offset;
          }
    }
  }

  bool dark_ = false;
  std::mt19937 rng_{77};
  std::vector<uint8_t> post_[3] = {std::vector<uint8_t>(256), std::vector<uint8_t>(256), std::vector<uint8_t>(256)};
  std::vector<int32_t> products_ = std::vector<int32_t>(9 * 256);
  double hsb_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

ColorOutput<uint8_t> Output(const int32_t* products, const double* hsb, const uint8_t* tone, bool matrix, int width,
                            int rows, uint8_t spp, bool bgr) {
  return {false,   false, false, matrix, hsb, tone, products, 256, width, rows,
          nullptr, 0,     100,   0,      128, 0,    8,        spp, bgr,   true};
}

// Every kind of gain; the last ones take the double rule.
TEST_F(ColourFusedTest, MatchesVignettingMatrixAndTablesInTurn) {
  const std::vector<double> gain = Gains(rng_);
  const double warm[9] = {1.6, -0.4, -0.2, -0.3, 1.5, -0.2, 0.0, -0.5, 1.5};
  // Coefficients beyond 16 bits (products of 2 and more per unit sample).
  const double strong[9] = {2.6, -1.1, -0.5, -0.4, 2.2, -0.8, 0.1, -1.3, 2.2};
  struct Case {
    int hue, saturation;
    bool matrix, vignet;
    const double* colours;  // the colour matrix
  };
  for (const Case k :
       {Case{10, 140, true, true, hsb_}, Case{0, 128, false, true, warm}, Case{-30, 200, true, false, hsb_},
        Case{0, 128, true, true, warm}, Case{5, 128, true, true, strong}})
    // 64-pixel steps of three-sample pixels, 16-pixel steps (permutes),
    // 8-pixel steps and single pixels: 37 ends in single pixels, 300 in
    // both, 64 is one step of 64 alone and 131 two with three pixels after.
    for (const int width : {1, 7, 8, 16, 37, 64, 131, 300})
      for (const uint8_t spp : {uint8_t(3), uint8_t(4)})
        for (const bool bgr : {false, true}) {
          Products(k.hue, k.saturation, k.colours);
          const uint8_t* tone = post_[0].data();
          ExpectSame(Output(products_.data(), hsb_, tone, k.matrix, width, 5, spp, bgr), gain.data(), gain.size(),
                     k.vignet, k.matrix ? "matrix" : "tables only");
        }
}

// A real frame's distance codes, whose sixteen- and eight-pixel groups
// mostly fetch their gains as one window of the table.
TEST_F(ColourFusedTest, MatchesOnFrameDistances) {
  Products(10, 140, hsb_);
  for (const test::VignetFrame& s : test::VignetFrames())
    ExpectSame(Output(products_.data(), hsb_, post_[0].data(), true, s.width, s.height, s.spp, false), s.gain.data(),
               s.gain.size(), true, "frame distances", &s.distance);
}

// Distance codes in runs of `run` pixels from `offset` on, each run one code
// after the other, so that whole groups of 8 and 32 pixels share a gain.
std::vector<int32_t> RunCodes(int width, int rows, int run, int offset, size_t gains) {
  std::vector<int32_t> codes(size_t(width) * rows);
  for (size_t i = 0; i < codes.size(); ++i) codes[i] = int32_t(((i + size_t(offset)) / size_t(run)) % gains);
  return codes;
}

// Gains at which every sample comes out at 255 whatever the pixel, over
// whole groups (the pass stores them without the arithmetic) and mixed with
// others, and the gains just outside that range on either side; strong
// gains short of it clamp every colour of all but the darkest pixels,
// which on bright images leaves whole groups at 255 as well.
TEST_F(ColourFusedTest, SaturatingGainsInRunsMatchTheStagesInTurn) {
  const std::vector<double> gain = {15.0,
                                    14.9999,
                                    14.7,
                                    14.6,
                                    1e30,
                                    1.0000001e30,
                                    1e31,
                                    40.0,
                                    1e300,
                                    200.0,
                                    std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN(),
                                    1.0,
                                    8.0,
                                    3.5};
  const double strong[9] = {2.6, -1.1, -0.5, -0.4, 2.2, -0.8, 0.1, -1.3, 2.2};
  struct Case {
    int run, offset;  // of the codes
  };
  for (const bool dark : {true, false})
    for (const double* colours : {static_cast<const double*>(hsb_), strong})
      for (const Case k : {Case{32, 0}, Case{8, 3}, Case{40, 5}, Case{96, 17}})
        for (const int width : {37, 300})
          for (const uint8_t spp : {uint8_t(3), uint8_t(4)})
            for (const bool bgr : {false, true}) {
              dark_ = dark;
              Products(10, 140, colours);
              const std::vector<int32_t> codes = RunCodes(width, 4, k.run, k.offset, gain.size());
              ExpectSame(Output(products_.data(), hsb_, post_[0].data(), true, width, 4, spp, bgr), gain.data(),
                         gain.size(), true, dark ? "saturating runs, dark pixels" : "saturating runs", &codes);
            }
}

// A flat gain of exactly 1 over a whole grey ramp: results one step under
// the input, the case where single precision alone would go wrong.
TEST_F(ColourFusedTest, UnitGainOverEveryGreyLevel) {
  const double gain[1] = {1.0};
  Products(0, 128, hsb_);
  for (auto& t : post_)
    for (int v = 0; v < 256; ++v) t[v] = uint8_t(v);
  const uint8_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  std::vector<uint8_t> image(256 * 3);
  for (int v = 0; v < 256; ++v) image[3 * v] = image[3 * v + 1] = image[3 * v + 2] = uint8_t(v);
  const std::vector<int32_t> distance(256, 0);
  std::vector<uint8_t> plain = image, fast = image;
  ApplyVignet(plain.data(), 256, 1, distance.data(), gain, 8, 3, false);
  ColorOutput<uint8_t> c = Output(products_.data(), hsb_, post_[0].data(), false, 256, 1, 3, false);
  const FusedColour f = PlanFusedColour(SimdLevel::kAvx2, c, post, gain, 1);
  ASSERT_TRUE(f.usable);
  c.first = fast.data();
  ApplyFusedColour(f, c, post, distance.data());
  EXPECT_EQ(fast, plain);
}

// Gains of exactly 1 go through vignetting in integers: there red's and
// blue's results sit exactly on a whole number for a few pixels (10^8
// times the rule's part beyond the sample, -2208 r - 3596 g + 4476 b -
// 360000 for red and 6792 r - 3596 g - 5524 b - 460000 for blue, is 0),
// which the double rule must take, and one step either side of it. Those
// pixels, then every red and green over blues in steps, on whole steps of
// unit gains, on steps mixing them with gains just off 1 and with others,
// and on rows whose widths end in groups of eight and single pixels.
TEST_F(ColourFusedTest, UnitGainsInIntegersMatchTheStagesInTurn) {
  std::vector<uint8_t> pixels;
  int whole = 0;  // pixels where red's or blue's result is a whole number
  // Every term is a multiple of 4: one step is 4.
  for (int r = 0; r < 256; ++r)
    for (int g = 0; g < 256; ++g)
      for (const int j : {-4, 0, 4}) {
        const int red = 360000 + 2208 * r + 3596 * g + j, blue = 6792 * r - 3596 * g - 460000 + j;
        for (const auto& [sum, coef] : {std::pair{red, 4476}, std::pair{blue, 5524}})
          if (sum >= 0 && sum % coef == 0 && sum / coef < 256) {
            pixels.insert(pixels.end(), {uint8_t(r), uint8_t(g), uint8_t(sum / coef)});
            whole += j == 0;
          }
      }
  ASSERT_EQ(whole, 54);
  for (int r = 0; r < 256; ++r)
    for (int g = 0; g < 256; ++g)
      for (int b = (r + g) % 61; b < 256; b += 61) pixels.insert(pixels.end(), {uint8_t(r), uint8_t(g), uint8_t(b)});
  const std::vector<double> gain = {1.0, 1.0 + std::ldexp(1.0, -52), 1.0 - std::ldexp(1.0, -53), 1.0001, 40.0};
  Products(10, 140, hsb_);
  struct Case {
    int width;
    int run;  // codes in runs of this many pixels, one gain after the other; 0: every gain 1
    uint8_t spp;
  };
  for (const Case k : {Case{4099, 0, 3}, Case{4099, 0, 4}, Case{4096, 96, 3}, Case{333, 40, 3}, Case{333, 5, 4}})
    for (const bool bgr : {false, true}) {
      const size_t count = pixels.size() / 3;
      const int rows = int((count + size_t(k.width) - 1) / size_t(k.width));
      const size_t pitch = PaddedPitch8(size_t(k.width) * k.spp);
      std::vector<uint8_t> image(pitch * size_t(rows));
      for (size_t i = 0; i < count; ++i)
        std::copy_n(&pixels[3 * i], 3, &image[(i / size_t(k.width)) * pitch + (i % size_t(k.width)) * k.spp]);
      const std::vector<int32_t> codes =
          k.run ? RunCodes(k.width, rows, k.run, 0, gain.size()) : std::vector<int32_t>(size_t(k.width) * rows, 0);
      ExpectSame(Output(products_.data(), hsb_, post_[0].data(), true, k.width, rows, k.spp, bgr), gain.data(),
                 gain.size(), true, "unit gains", &codes, &image);
    }
}

// For each gain, the pixels whose vignetted value lies nearest a whole
// number, inside the range or beyond the clamp, or an end of the clamps:
// the single-precision form's bound must send every one it cannot settle
// to the double rule, and settle the clamped ones as the rule does.
TEST_F(ColourFusedTest, PixelsNearWholeNumbersMatchTheStagesInTurn) {
  const std::vector<double>& gain = NearOneGains();
  constexpr size_t kEach = 128;
  Products(10, 140, hsb_);
  std::vector<std::vector<std::array<uint16_t, 3>>> near;
  for (const double k : gain) {
    // Inside the range, then beyond the clamp (where a strong gain clamps
    // every colour, whatever the fraction) and at the clamps' ends.
    near.push_back(NearWhole(k, 255, 1, kEach / 2));
    for (const auto& p : NearWhole(k, 255, 1, kEach / 4, true)) near.back().push_back(p);
    for (const auto& p : NearClamps(k, 255, 1, kEach - near.back().size())) near.back().push_back(p);
  }
  // 128 pixels a gain, rows of 43 (a group of 32, one of 8, single pixels)
  // and of 256 (steps of 64).
  const std::pair<uint8_t, int> shapes[] = {{3, 43}, {4, 43}, {3, 256}};
  for (const auto& [spp, width] : shapes) {
    const int rows = int((gain.size() * kEach + width - 1) / width);
    std::vector<uint8_t> image(PaddedPitch8(size_t(width) * spp) * rows);
    std::vector<int32_t> codes(size_t(width) * rows);
    for (size_t k = 0; k < gain.size(); ++k) {
      for (size_t i = 0; i < near[k].size(); ++i) {
        const size_t at = k * kEach + i, x = at % width, y = at / width;
        for (int c = 0; c < 3; ++c) image[y * PaddedPitch8(size_t(width) * spp) + x * spp + c] = uint8_t(near[k][i][c]);
        codes[at] = int32_t(k);
      }
    }
    ExpectSame(Output(products_.data(), hsb_, post_[0].data(), true, width, rows, spp, false), gain.data(), gain.size(),
               true, "near whole numbers", &codes, &image);
  }
}

// One pixel whose value lies nearest a whole number in each row of
// otherwise random pixels, in the first step of a row, a middle group of
// the next, a later step, the last pixel (the overlapping step) and one
// sixteen pixels before it: the step that holds it takes the rule a group
// at a time, each group at its own gains (they change along the row), and
// the other steps keep theirs. A width that ends in part of a step puts
// the last two in the last step from channel rows, which overlaps the step
// before, the second in both.
TEST_F(ColourFusedTest, OneUncertainPixelInARowOfSteps) {
  for (const int width : {320, 333}) {
    const size_t at[] = {0, 64 + 16 * 2 + 7, 200, size_t(width) - 1, size_t(width) - 15};
    const int rows = int(std::size(at));
    std::vector<double> gain(static_cast<size_t>(width));
    for (size_t x = 0; x < gain.size(); ++x) gain[x] = 1.2 + 0.002 * double(x);
    std::vector<int32_t> codes(size_t(width) * rows);
    for (size_t i = 0; i < codes.size(); ++i) codes[i] = int32_t(i % size_t(width));
    Products(10, 140, hsb_);
    const size_t pitch = PaddedPitch8(size_t(width) * 3);
    for (const bool bgr : {false, true}) {
      std::vector<uint8_t> image = Image(width, rows, 3);
      for (int y = 0; y < rows; ++y) {
        const auto near = NearWhole(gain[at[y]], 255, 1, 1);
        ASSERT_EQ(near.size(), 1u);
        for (int c = 0; c < 3; ++c) image[y * pitch + at[y] * 3 + c] = uint8_t(near[0][bgr ? 2 - c : c]);
      }
      ExpectSame(Output(products_.data(), hsb_, post_[0].data(), true, width, rows, 3, bgr), gain.data(), gain.size(),
                 true, "one uncertain pixel", &codes, &image);
    }
  }
}

TEST_F(ColourFusedTest, SaturatedProductsOrScalarLevelKeepThePlainStages) {
  const uint8_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  Products(10, 140, hsb_);
  ColorOutput<uint8_t> c = Output(products_.data(), hsb_, post_[0].data(), true, 8, 1, 3, false);
  EXPECT_TRUE(PlanFusedColour(SimdLevel::kAvx2, c, post, nullptr, 0).usable);
  EXPECT_FALSE(PlanFusedColour(SimdLevel::kSse41, c, post, nullptr, 0).usable);
  products_[255] = std::numeric_limits<int32_t>::max();  // a saturated entry of table 0
  EXPECT_FALSE(PlanFusedColour(SimdLevel::kAvx2, c, post, nullptr, 0).usable);
  const double huge[9] = {9000, 0, 0, 0, 1, 0, 0, 0, 1};  // sums beyond 32 bits
  Products(0, 128, huge);
  EXPECT_FALSE(PlanFusedColour(SimdLevel::kAvx2, c, post, nullptr, 0).usable);
}

// The 16-bit pass: nine product tables of 65,536 entries, filled up to the
// sample maximum the way the pipeline fills them.
class ColourFused16Test : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
    for (auto& t : post_)
      for (uint16_t& v : t) v = uint16_t(rng_());
  }
  ColorOutput<uint16_t> Output(int hue, int saturation, const double matrix[9], uint8_t depth, int width, int rows,
                               uint8_t spp, bool bgr) {
    HsbTables hsb;
    CalcHsbMatrix(hue, saturation, matrix, hsb);
    int32_t* tables[9];
    for (int k = 0; k < 9; ++k) tables[k] = products_.data() + 65536 * k;
    std::fill(products_.begin(), products_.end(), 0);
    FillProductTables(hsb.combined, SampleMax<uint16_t>(depth) + 1, tables);
    return {false,
            false,
            false,
            true,
            identity_,
            post_[0].data(),
            products_.data(),
            65536,
            width,
            rows,
            nullptr,
            0,
            100,
            hue,
            saturation,
            0,
            depth,
            spp,
            bgr,
            true};
  }
  // Samples over the depth's range, every 13th one a stray above it (for
  // depths below 16).
  std::vector<uint16_t> Image(const ColorOutput<uint16_t>& c) {
    std::vector<uint16_t> image(PaddedPitch16(size_t(c.width) * c.spp) * c.rows);
    const uint32_t max = SampleMax<uint16_t>(c.depth);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(i % 13 == 5 ? rng_() : rng_() % (max + 1));
    return image;
  }

  std::mt19937 rng_{78};
  std::vector<uint16_t> post_[3] = {std::vector<uint16_t>(65536), std::vector<uint16_t>(65536),
                                    std::vector<uint16_t>(65536)};
  std::vector<int32_t> products_ = std::vector<int32_t>(9 * 65536);
  const double identity_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// A camera whose board does the colour work (`board`) leaves the host its
// tables alone, which take every sample as it is, stray ones above the
// maximum in their own entries.
TEST_F(ColourFused16Test, MatchesTheMatrixAndTablesOfThePlainRule) {
  const uint16_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  const double warm[9] = {1.6, -0.4, -0.2, -0.3, 1.5, -0.2, 0.0, -0.5, 1.5};
  struct Case {
    int hue, saturation;
    const double* matrix;
    uint8_t depth;
    bool board = false;
  };
  for (const Case k : {Case{10, 140, identity_, 12}, Case{0, 128, warm, 12}, Case{-30, 200, warm, 10},
                       Case{25, 90, identity_, 16}, Case{10, 140, warm, 12, true}, Case{0, 128, identity_, 16, true}})
    for (const int width : {1, 7, 8, 9, 37, 64})
      for (const uint8_t spp : {uint8_t(3), uint8_t(4)})
        for (const bool bgr : {false, true}) {
          ColorOutput<uint16_t> c = Output(k.hue, k.saturation, k.matrix, k.depth, width, 5, spp, bgr);
          c.cameraIsp = c.hostLut = k.board;
          const FusedColour f = PlanFusedColour16(SimdLevel::kAvx2, c);
          ASSERT_TRUE(f.usable) << "depth " << int(k.depth) << ", hue " << k.hue;
          const std::vector<uint16_t> image = Image(c);
          std::vector<uint16_t> plain = image, fast = image;
          c.first = plain.data();
          ApplyColorOutputThrough(c, post);
          c.first = fast.data();
          ApplyColourThrough(f, c, post);
          EXPECT_EQ(fast, plain) << "depth " << int(k.depth) << ", hue " << k.hue << ", width " << width << ", spp "
                                 << int(spp) << ", bgr " << bgr << ", board " << k.board;
        }
}

// Without vignetting a stray sample above the maximum takes the products
// beyond it: where they are all 0, as a pipeline leaves them, the vector body
// takes every group, the stray counting as a sample of 0; where they are not
// (another depth's products), it stops at the first group with a stray and
// the plain rule takes that group. Both give the plain rule's samples, in
// place and into 8-bit rows.
TEST_F(ColourFused16Test, StraySamplesWithoutVignettingMatchThePlainRule) {
  const uint16_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  const double warm[9] = {1.6, -0.4, -0.2, -0.3, 1.5, -0.2, 0.0, -0.5, 1.5};
  constexpr int kWidth = 64;
  for (const bool stale : {false, true})
    for (const uint8_t depth : {uint8_t(8), uint8_t(12)})
      for (const uint8_t spp : {uint8_t(3), uint8_t(4)}) {
        const std::string what = "stale products " + std::to_string(stale) + ", depth " + std::to_string(depth) +
                                 ", spp " + std::to_string(spp);
        ColorOutput<uint16_t> c = Output(10, 140, warm, depth, kWidth, 4, spp, spp == 4);
        const uint32_t max = SampleMax<uint16_t>(depth);
        if (stale)
          for (size_t k = 0; k < 9; ++k)
            for (uint32_t v = max + 1; v < 65536; ++v) products_[k * 65536 + v] = int32_t(v) * products_[k * 65536 + 1];
        const FusedColour f = PlanFusedColour16(SimdLevel::kAvx2, c);
        ASSERT_TRUE(f.usable) << what;
        const std::vector<uint16_t> image = Image(c);
        std::vector<uint16_t> row(image.begin(), image.begin() + kWidth * spp);
        const size_t done = vec::FusedColour16Avx2(row.data(), kWidth, f, post, max, nullptr, nullptr, nullptr);
        if (stale)
          EXPECT_LT(done, size_t(kWidth)) << what;
        else
          EXPECT_EQ(done, size_t(kWidth)) << what;
        std::vector<uint16_t> plain = image, fast = image;
        c.first = plain.data();
        ApplyColorOutputThrough(c, post);
        c.first = fast.data();
        ApplyColourThrough(f, c, post);
        EXPECT_EQ(fast, plain) << what;
        if (spp != 3) continue;
        const unsigned shift = depth - 8u;
        std::vector<uint8_t> tables(3 * 65536);
        for (size_t i = 0; i < tables.size(); ++i) tables[i] = uint8_t(post[i / 65536][i % 65536] >> shift);
        const uint8_t* const post8[3] = {tables.data(), tables.data() + 65536, tables.data() + 2 * 65536};
        const size_t pitch8 = PaddedPitch8(kWidth * 3), pitch16 = PaddedPitch16(kWidth * 3);
        std::vector<uint8_t> expected(pitch8 * c.rows, 0x5A), out(pitch8 * c.rows, 0x5A);
        for (int y = 0; y < c.rows; ++y)
          for (size_t i = 0; i < kWidth * 3; ++i) expected[y * pitch8 + i] = uint8_t(plain[y * pitch16 + i] >> shift);
        fast = image;
        c.first = fast.data();
        ApplyColourThroughTo8(f, c, post, post8, out.data(), shift, false);
        EXPECT_EQ(out, expected) << what << ", 8-bit rows";
      }
}

// Vignetting inside the pass against ApplyVignet then the plain rule: every
// kind of gain over random codes, and a real frame's codes; stray samples above the
// maximum come out of vignetting clamped, as in the separate stages.
TEST_F(ColourFused16Test, VignettingInThePassMatchesTheStagesInTurn) {
  const uint16_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  const std::vector<double> gain = Gains(rng_);
  const double warm[9] = {1.6, -0.4, -0.2, -0.3, 1.5, -0.2, 0.0, -0.5, 1.5};
  struct Case {
    uint8_t depth;
    int width, rows;
    uint8_t spp;
    bool bgr;
    const test::VignetFrame* frame;  // codes and gains of a real frame, else random codes
    bool board = false;              // the board's colour: the tables alone
  };
  const std::vector<test::VignetFrame> frames = test::VignetFrames();
  std::vector<Case> cases;
  for (const uint8_t depth : {uint8_t(12), uint8_t(16)})
    for (const int width : {1, 7, 8, 9, 37, 64})
      for (const uint8_t spp : {uint8_t(3), uint8_t(4)})
        for (const bool board : {false, true}) cases.push_back({depth, width, 5, spp, spp == 4, nullptr, board});
  for (const test::VignetFrame& s : frames) cases.push_back({12, s.width, s.height, s.spp, false, &s});
  cases.push_back({12, frames[0].width, frames[0].height, frames[0].spp, false, &frames[0], true});
  for (const Case& k : cases) {
    // The warm matrix's sums leave 32 bits at 16 bits a sample.
    ColorOutput<uint16_t> c = Output(10, 140, k.depth == 16 ? identity_ : warm, k.depth, k.width, k.rows, k.spp, k.bgr);
    c.cameraIsp = c.hostLut = k.board;
    std::vector<int32_t> distance(size_t(k.width) * k.rows);
    for (int32_t& d : distance) d = int32_t(rng_() % gain.size());
    const double* gains = gain.data();
    size_t count = gain.size();
    if (k.frame) distance = k.frame->distance, gains = k.frame->gain.data(), count = k.frame->gain.size();
    const std::vector<uint16_t> image = Image(c);
    std::vector<uint16_t> plain = image;
    ApplyVignet(plain.data(), k.width, k.rows, distance.data(), gains, k.depth, k.spp, k.bgr);
    c.first = plain.data();
    ApplyColorOutputThrough(c, post);
    // The gains' codes read in 32 or in 16 bits.
    const std::vector<uint16_t> distance16(distance.begin(), distance.end());
    // The gains less one from the plan's table (read by windows) or from the gains.
    for (const bool planned : {false, true})
      for (const bool narrow : {false, true}) {
        const FusedColour f = PlanFusedColour16(SimdLevel::kAvx2, c, planned ? gains : nullptr, planned ? count : 0);
        ASSERT_TRUE(f.usable);
        std::vector<uint16_t> fast = image;
        c.first = fast.data();
        ApplyColourThrough(f, c, post, distance.data(), gains, narrow ? distance16.data() : nullptr);
        EXPECT_EQ(fast, plain) << "depth " << int(k.depth) << ", width " << k.width << ", spp " << int(k.spp)
                               << ", frame codes " << (k.frame != nullptr) << ", 16-bit distances " << narrow
                               << ", planned gains " << planned << ", board " << k.board;
      }
  }
}

// Gains from which vignetting stores the maximum whatever the pixel, in
// runs of codes (whole groups take the maximum without the arithmetic),
// and the gains just under that bound and above its top; through the
// matrix, and through the tables alone (the board's colour).
TEST_F(ColourFused16Test, SaturatingGainsInRunsMatchTheStagesInTurn) {
  const uint16_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  for (const uint8_t depth : {uint8_t(12), uint8_t(16)}) {
    const double low = (double(SampleMax<uint16_t>(depth)) + 19.0) / 18.6304;
    const double max = SampleMax<uint16_t>(depth);
    // From (max + 18.639) / 18.6304 on a black pixel's green reaches the
    // maximum; just under it, it stops one short.
    const std::vector<double> gain = {low,
                                      std::nextafter(low, 0.0),
                                      (max + 18.639) / 18.6304,
                                      (max + 18.0) / 18.6304,
                                      low - 1.2,
                                      low * 2,
                                      1e300,
                                      1.0000001e300,
                                      std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN(),
                                      1.0};
    for (const int run : {8, 11, 24})
      for (const auto& [spp, bgr, board] : {std::tuple{uint8_t(3), false, false}, std::tuple{uint8_t(3), true, false},
                                            std::tuple{uint8_t(4), true, false}, std::tuple{uint8_t(3), true, true},
                                            std::tuple{uint8_t(4), false, true}}) {
        ColorOutput<uint16_t> c = Output(10, 140, identity_, depth, 37, 4, spp, bgr);
        c.cameraIsp = c.hostLut = board;
        std::vector<int32_t> distance(size_t(c.width) * c.rows);
        for (size_t i = 0; i < distance.size(); ++i) distance[i] = int32_t((i / size_t(run)) % gain.size());
        std::vector<uint16_t> image = Image(c);
        // Every other pixel near black: those a gain just under the bound
        // leaves below the maximum.
        for (size_t i = 0; i < image.size(); ++i)
          if ((i / spp) % 2) image[i] = uint16_t(rng_() % 3);
        std::vector<uint16_t> plain = image, fast = image;
        ApplyVignet(plain.data(), c.width, c.rows, distance.data(), gain.data(), depth, spp, bgr);
        c.first = plain.data();
        ApplyColorOutputThrough(c, post);
        // Straight into 8-bit rows as well: tables of the high bytes.
        const unsigned shift = depth - 8u;
        const size_t pitch8 = PaddedPitch8(size_t(c.width) * 3), pitch16 = PaddedPitch16(size_t(c.width) * spp);
        std::vector<uint8_t> tables(3 * 65536), expected(pitch8 * c.rows, 0x5A);
        for (size_t i = 0; i < tables.size(); ++i) tables[i] = uint8_t(post[i / 65536][i % 65536] >> shift);
        const uint8_t* const post8[3] = {tables.data(), tables.data() + 65536, tables.data() + 2 * 65536};
        for (int y = 0; y < c.rows; ++y)
          for (size_t i = 0; i < size_t(c.width) * 3; ++i)
            expected[y * pitch8 + i] = uint8_t(plain[y * pitch16 + i] >> shift);
        for (const bool planned : {false, true}) {
          const FusedColour f = PlanFusedColour16(SimdLevel::kAvx2, c, planned ? gain.data() : nullptr, gain.size());
          ASSERT_TRUE(f.usable);
          fast = image;
          c.first = fast.data();
          ApplyColourThrough(f, c, post, distance.data(), gain.data());
          EXPECT_EQ(fast, plain) << "depth " << int(depth) << ", run " << run << ", spp " << int(spp) << ", bgr " << bgr
                                 << ", planned gains " << planned << ", board " << board;
          if (spp != 3) continue;
          std::vector<uint8_t> out(pitch8 * c.rows, 0x5A);
          fast = image;
          ApplyColourThroughTo8(f, c, post, post8, out.data(), shift, false, distance.data(), gain.data());
          EXPECT_EQ(out, expected) << "8-bit rows, depth " << int(depth) << ", run " << run << ", bgr " << bgr
                                   << ", planned gains " << planned << ", board " << board;
        }
      }
  }
}

// Strong gains at which a black pixel's green lands on whole numbers just
// under the maximum (the double rule's value a hair below each): neither
// the lane's fractions nor the clamp settle it, so the double rule must.
// The plain rendering hands each vignetted sample to its table unchanged.
TEST_F(ColourFused16Test, BlackJustUnderTheMaximumTakesTheDoubleRule) {
  const uint16_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  for (const uint8_t depth : {uint8_t(12), uint8_t(16)}) {
    const double max = SampleMax<uint16_t>(depth);
    std::vector<double> gain;
    for (int below = 1; below <= 16; ++below) gain.push_back((max - below + 18.639) / 18.6304);
    ColorOutput<uint16_t> c = Output(0, 128, identity_, depth, 8 * int(gain.size()), 1, 3, false);
    std::vector<int32_t> distance(size_t(c.width));
    for (size_t i = 0; i < distance.size(); ++i) distance[i] = int32_t(i / 8);
    const std::vector<uint16_t> image(PaddedPitch16(size_t(c.width) * 3), 0);
    std::vector<uint16_t> plain = image;
    ApplyVignet(plain.data(), c.width, 1, distance.data(), gain.data(), depth, 3, false);
    c.first = plain.data();
    ApplyColorOutputThrough(c, post);
    for (const bool planned : {false, true}) {
      const FusedColour f = PlanFusedColour16(SimdLevel::kAvx2, c, planned ? gain.data() : nullptr, gain.size());
      ASSERT_TRUE(f.usable);
      std::vector<uint16_t> fast = image;
      c.first = fast.data();
      ApplyColourThrough(f, c, post, distance.data(), gain.data());
      EXPECT_EQ(fast, plain) << "depth " << int(depth) << ", planned gains " << planned;
    }
  }
}

// Straight into 8-bit rows: the stages in turn, then the 16-to-8
// conversion and the negative, with and without vignetting (stray samples
// above the maximum take the plain rule inside the pass, and, without
// vignetting, go into the matrix as the 0 their products hold). The
// board's colour takes the tables alone, without vignetting four pixels at
// a time, and the pixels after them.
TEST_F(ColourFused16Test, EightBitOutputMatchesTheStagesThenTheConversion) {
  const uint16_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  const std::vector<double> gain = Gains(rng_);
  const double warm[9] = {1.6, -0.4, -0.2, -0.3, 1.5, -0.2, 0.0, -0.5, 1.5};
  for (const uint8_t depth : {uint8_t(12), uint8_t(16)})
    for (const int width : {1, 4, 5, 7, 9, 37, 64})
      for (const bool vignet : {false, true})
        for (const bool negate : {false, true})
          for (const bool board : {false, true}) {
            const bool bgr = width % 2 == 1;
            ColorOutput<uint16_t> c = Output(10, 140, depth == 16 ? identity_ : warm, depth, width, 3, 3, bgr);
            c.cameraIsp = c.hostLut = board;
            const FusedColour f = PlanFusedColour16(SimdLevel::kAvx2, c);
            ASSERT_TRUE(f.usable);
            const unsigned shift = depth - 8u;
            std::vector<uint8_t> tables(3 * 65536);
            for (size_t i = 0; i < tables.size(); ++i) {
              const uint8_t v = uint8_t(post[i / 65536][i % 65536] >> shift);
              tables[i] = negate ? uint8_t(255 - v) : v;
            }
            const uint8_t* const post8[3] = {tables.data(), tables.data() + 65536, tables.data() + 2 * 65536};
            std::vector<int32_t> distance(size_t(width) * c.rows);
            for (int32_t& d : distance) d = int32_t(rng_() % gain.size());
            const std::vector<uint16_t> image = Image(c);
            std::vector<uint16_t> plain = image;
            if (vignet) ApplyVignet(plain.data(), width, c.rows, distance.data(), gain.data(), depth, 3, bgr);
            c.first = plain.data();
            ApplyColorOutputThrough(c, post);
            const size_t pitch8 = PaddedPitch8(size_t(width) * 3), pitch16 = PaddedPitch16(size_t(width) * 3);
            std::vector<uint8_t> expected(pitch8 * c.rows, 0x5A), out(pitch8 * c.rows, 0x5A);
            for (int y = 0; y < c.rows; ++y)
              for (size_t i = 0; i < size_t(width) * 3; ++i) {
                const uint8_t v = uint8_t(plain[y * pitch16 + i] >> shift);
                expected[y * pitch8 + i] = negate ? uint8_t(255 - v) : v;
              }
            std::vector<uint16_t> fast = image;
            c.first = fast.data();
            ApplyColourThroughTo8(f, c, post, post8, out.data(), shift, negate, vignet ? distance.data() : nullptr,
                                  vignet ? gain.data() : nullptr);
            EXPECT_EQ(out, expected) << "depth " << int(depth) << ", width " << width << ", vignetting " << vignet
                                     << ", negative " << negate << ", bgr " << bgr << ", board " << board;
          }
}

// Pixels whose value at a gain of exactly 1 is a whole number in some
// colour: there the rule's value less the sample, E, is 10^-8 times an
// integer linear form of the samples, and where that form is a multiple
// of 10^8 the truncation goes by the double rule's roundings, which no
// other arithmetic may second-guess. Red and blue over the range in
// `step`s, the green that makes the form whole; `n` of them spread over
// all found.
std::vector<std::array<uint16_t, 3>> WholeAtUnitGain(uint32_t max, uint32_t step, size_t n) {
  static const int64_t kForm[3][4] = {
      {-2208, -3596, 4476, -360000}, {1792, 1404, -3524, -860000}, {6792, -3596, -5524, -460000}};
  const int64_t most = int64_t(0.00016 * max + 1);  // |E| stays below this
  std::vector<std::array<uint16_t, 3>> all;
  for (uint32_t r = 0; r <= max; r += step)
    for (uint32_t b = 0; b <= max; b += step)
      for (int c = 0; c < 3; ++c)
        for (int64_t whole = -most; whole <= most; ++whole) {
          const int64_t rest = whole * 100000000 - kForm[c][0] * r - kForm[c][2] * b - kForm[c][3];
          if (rest % kForm[c][1] != 0) continue;
          const int64_t g = rest / kForm[c][1];
          if (g >= 0 && g <= int64_t(max)) all.push_back({uint16_t(r), uint16_t(g), uint16_t(b)});
        }
  std::vector<std::array<uint16_t, 3>> out;
  for (size_t i = 0; i < std::min(n, all.size()); ++i) out.push_back(all[i * all.size() / std::min(n, all.size())]);
  return out;
}

// For each gain, the pixels whose vignetted value lies nearest a whole
// number or an end of the clamps (at a gain of exactly 1, whole numbers
// exactly first), in place and into 8-bit rows, with and
// without fused multiply-adds: single precision must hand every lane it
// cannot settle to the double rule, and settle the clamped ones as the
// rule does. Strong gains just under the saturating one leave most lanes
// to the clamps.
TEST_F(ColourFused16Test, PixelsNearWholeNumbersAndClampsMatchTheStagesInTurn) {
  const uint16_t* const post[3] = {post_[0].data(), post_[1].data(), post_[2].data()};
  const double warm[9] = {1.6, -0.4, -0.2, -0.3, 1.5, -0.2, 0.0, -0.5, 1.5};
  std::vector<double> gain = NearOneGains();
  for (const double strong : {60.0, 150.0, 219.0}) gain.push_back(strong);
  constexpr size_t kEach = 48;
  for (const uint8_t depth : {uint8_t(12), uint8_t(16)}) {
    const uint32_t max = SampleMax<uint16_t>(depth), step = (max + 1) / 64;
    // kEach pixels a gain, rows of 43 (five groups of 8 and single pixels).
    const int width = 43, rows = int((gain.size() * kEach + width - 1) / width);
    std::vector<std::array<uint16_t, 3>> pixels(size_t(width) * rows);
    std::vector<int32_t> codes(pixels.size());
    for (size_t k = 0; k < gain.size(); ++k) {
      std::vector<std::array<uint16_t, 3>> near;
      if (gain[k] == 1.0) near = WholeAtUnitGain(max, step / 4, kEach / 2);
      for (const auto& p : NearWhole(gain[k], max, step, kEach / 2 - near.size() / 2)) near.push_back(p);
      for (const auto& p : NearClamps(gain[k], max, step, kEach - near.size())) near.push_back(p);
      for (size_t i = 0; i < near.size(); ++i) pixels[k * kEach + i] = near[i];
      for (size_t i = 0; i < kEach && k * kEach + i < codes.size(); ++i) codes[k * kEach + i] = int32_t(k);
    }
    for (const uint8_t spp : {uint8_t(3), uint8_t(4)}) {
      const bool bgr = spp == 4;
      ColorOutput<uint16_t> c = Output(10, 140, depth == 16 ? identity_ : warm, depth, width, rows, spp, bgr);
      const size_t pitch = PaddedPitch16(size_t(width) * spp), pitch8 = PaddedPitch8(size_t(width) * 3);
      std::vector<uint16_t> image(pitch * rows);
      for (size_t i = 0; i < pixels.size(); ++i)
        for (int s = 0; s < 3; ++s) image[i / width * pitch + i % width * spp + s] = pixels[i][bgr ? 2 - s : s];
      std::vector<uint16_t> plain = image;
      ApplyVignet(plain.data(), width, rows, codes.data(), gain.data(), depth, spp, bgr);
      c.first = plain.data();
      ApplyColorOutputThrough(c, post);
      const unsigned shift = depth - 8u;
      std::vector<uint8_t> tables(3 * 65536), expected(pitch8 * rows, 0x5A);
      for (size_t i = 0; i < tables.size(); ++i) tables[i] = uint8_t(post[i / 65536][i % 65536] >> shift);
      const uint8_t* const post8[3] = {tables.data(), tables.data() + 65536, tables.data() + 2 * 65536};
      for (int y = 0; y < rows; ++y)
        for (size_t i = 0; i < size_t(width) * 3; ++i)
          expected[y * pitch8 + i] = uint8_t(plain[y * pitch + i] >> shift);
      for (const bool fma : {false, true})
        for (const bool planned : {false, true}) {
          if (fma && !vec::HasFma()) continue;
          // The gains less one from the plan's table (read by windows) or from the gains.
          FusedColour f = PlanFusedColour16(SimdLevel::kAvx2, c, planned ? gain.data() : nullptr, gain.size());
          ASSERT_TRUE(f.usable);
          f.fma = fma;
          std::vector<uint16_t> fast = image;
          c.first = fast.data();
          ApplyColourThrough(f, c, post, codes.data(), gain.data());
          EXPECT_EQ(fast, plain) << "depth " << int(depth) << ", spp " << int(spp) << ", fma " << fma << ", planned "
                                 << planned;
          if (spp != 3) continue;
          std::vector<uint8_t> out(pitch8 * rows, 0x5A);
          fast = image;
          ApplyColourThroughTo8(f, c, post, post8, out.data(), shift, false, codes.data(), gain.data());
          EXPECT_EQ(out, expected) << "8-bit rows, depth " << int(depth) << ", fma " << fma << ", planned " << planned;
        }
    }
  }
}

// Without the matrix (but for the board's colour), with a saturated entry
// inside the sample range, with sums that leave 32 bits or without AVX2 the
// plain rule stays.
TEST_F(ColourFused16Test, UnusableSettingsKeepThePlainRule) {
  ColorOutput<uint16_t> c = Output(10, 140, identity_, 12, 8, 1, 3, false);
  EXPECT_TRUE(PlanFusedColour16(SimdLevel::kAvx2, c).usable);
  EXPECT_FALSE(PlanFusedColour16(SimdLevel::kSse41, c).usable);
  products_[4095] = std::numeric_limits<int32_t>::max();
  EXPECT_FALSE(PlanFusedColour16(SimdLevel::kAvx2, c).usable);
  products_[4096] = 12345;  // beyond the 12-bit range: never read by the vector pass
  products_[4095] = 4095 * products_[1];
  EXPECT_TRUE(PlanFusedColour16(SimdLevel::kAvx2, c).usable);
  const double strong[9] = {3, 0, 0, 0, 1, 0, 0, 0, 1};  // 65535 x 3 x 2^14 leaves 32 bits
  EXPECT_FALSE(PlanFusedColour16(SimdLevel::kAvx2, Output(0, 128, strong, 16, 8, 1, 3, false)).usable);
  EXPECT_TRUE(PlanFusedColour16(SimdLevel::kAvx2, Output(0, 128, strong, 12, 8, 1, 3, false)).usable);
  c = Output(0, 128, identity_, 12, 8, 1, 3, false);
  c.colorMatrix = false;
  EXPECT_FALSE(PlanFusedColour16(SimdLevel::kAvx2, c).usable);
  // The board's colour, the host applying the tables alone: the tables'
  // pass, unless the tables miss some 16-bit value or AVX2 is absent.
  c.cameraIsp = c.hostLut = true;
  EXPECT_TRUE(PlanFusedColour16(SimdLevel::kAvx2, c).usable);
  EXPECT_FALSE(PlanFusedColour16(SimdLevel::kAvx2, c).matrix);
  EXPECT_FALSE(PlanFusedColour16(SimdLevel::kSse41, c).usable);
  c.tableSize = 4096;
  EXPECT_FALSE(PlanFusedColour16(SimdLevel::kAvx2, c).usable);
}

}  // namespace
}  // namespace vantrel::pl
