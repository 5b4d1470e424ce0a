// A whole raw frame (8-bit, and 12-bit in a 16-bit pipeline) with
// vignetting, a colour matrix, tone, level and curve tables: the vector form
// of the colour stages and the banded run give the same image as the plain
// stages on one thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "api/library.h"
#include "base/trace.h"
#include "pipeline/core/process_raw.h"
#include "pipeline/kernels/demosaic.h"
#include "pipeline/kernels/demosaic_frame.h"
#include "pipeline_fixture.h"
#include "support/resident_pages.h"

namespace vantrel::pl {
namespace {

using vantrel::test::ResidentPages;

struct Form {
  bool simd;
  uint32_t processors;  // 1: no workers, 8: three workers
};

// The frame's samples: noise over the sample range, and in a 16-bit
// pipeline a few stray samples above its maximum.
template <typename T>
std::vector<T> RawFrame(int width, int height) {
  std::mt19937 rng(5);
  std::vector<T> raw(size_t(width) * height);
  for (size_t i = 0; i < raw.size(); ++i) {
    raw[i] = T(rng() & (sizeof(T) == 1 ? 0xFF : 0xFFF));
    if (sizeof(T) == 2 && i % 97 == 0) raw[i] = T(0x1000 + (rng() & 0xEFFF));
  }
  return raw;
}

// The 16-bit colour image (out2, when `wide`) and the 8-bit output, one
// after the other.
std::vector<uint8_t> Run(Pipeline<uint8_t>* p, uint8_t channels, int width, int height, bool) {
  std::vector<uint8_t> raw = RawFrame<uint8_t>(width, height);
  std::vector<uint8_t> out(PaddedPitch8(width * size_t(channels)) * height, 0x5A);
  PL_ProcessRaw<uint8_t>(p, raw.data(), out.data(), nullptr, nullptr, 0, false);
  return out;
}
std::vector<uint8_t> Run(Pipeline<uint16_t>* p, uint8_t channels, int width, int height, bool withWide) {
  std::vector<uint16_t> raw = RawFrame<uint16_t>(width, height);
  std::vector<uint16_t> wide(withWide ? PaddedPitch16(width * size_t(channels)) * height : 0, 0x5A5A);
  std::vector<uint8_t> out(PaddedPitch8(width * size_t(channels)) * height, 0x5A);
  PL_ProcessRaw<uint16_t>(p, raw.data(), out.data(), withWide ? wide.data() : nullptr, nullptr, 0, false);
  const auto* bytes = reinterpret_cast<const uint8_t*>(wide.data());
  out.insert(out.begin(), bytes, bytes + wide.size() * 2);
  return out;
}

// The library's bilinear kernel on the whole frame, through the host's
// demosaic callback: the order the stages had before the demosaic moved
// into the colour bands.
template <typename T>
void WholeFrameBilinear(uint32_t, int32_t w, int32_t h, const void* raw, void* out, uint8_t bits, void* ctx) {
  auto* p = static_cast<Pipeline<T>*>(ctx);
  // clang-format off
  const BayerFrame<T> f{uint8_t(p->bayerPattern & 3), p->bayerSites, w, h, static_cast<const T*>(raw),
                        static_cast<T*>(out), bits, p->channels, p->upsideDown};
  // clang-format on
  DemosaicBilinear(f, WorkerBands(p));
}

// How a frame is laid out and demosaiced beyond the vector form.
struct Layout {
  int width = 203;  // a remainder after the vector steps and the bands
  bool topDown = true;
  bool wholeFrame = false;  // demosaic the whole frame before the colour stages
  // A 16-bit frame fills a 16-bit image as well; without it the pipeline's
  // own work image lies between demosaic and the 8-bit output.
  bool wide = true;
  int height = 61;
  bool negative = false;
  bool balance = false;  // white balance gains on (red and blue scaled)
  // A camera whose board colours the frame, the host applying its tone
  // table and curve; `neutral`: no hue, saturation or colour matrix.
  bool isp = false;
  bool neutral = false;
  uint8_t pattern = 1;  // R G / G B
  bool vignet = true;
  double vignetAmount = 30;
};

template <typename T = uint8_t>
std::vector<uint8_t> Process(const Form& form, uint8_t channels, bool bgr, int levelIndex = 0,
                             const Layout& layout = {}) {
  test::Fixture fx;
  if (sizeof(T) == 2) fx.params.pixelFormat = 2;  // RAW12: a 12-bit pipeline
  fx.model.toneCurve = 1;
  fx.params.width = layout.width;
  fx.params.height = layout.height;
  fx.params.bayerPattern = layout.pattern;
  fx.params.upsideDown = layout.topDown;
  fx.params.colorBgr = bgr;
  fx.params.rgbMode = channels == 4 ? 2 : 0;
  if (!layout.neutral) fx.params.colorMatrix[1] = 0.1;
  if (layout.isp) {
    fx.model.flags |= modelflag::kIsp;
    fx.params.hostLut = true;
  }
  auto p = fx.New<T>();
  p->simd = form.simd;
  PipelineSettings& s = p->settings;
  s.flags |= kFlagToneFixed;
  if (layout.negative) s.flags |= kFlagNegative;
  s.levelLow[levelIndex] = 2;
  // Black levels bring in the tables of the mosaic.
  s.blackOffsets[0] = 3, s.blackOffsets[1] = 4, s.blackOffsets[2] = 5;
  s.vignetEnable = layout.vignet;
  PL_SetHSB(p.get(), layout.neutral ? 0 : 10, layout.neutral ? 128 : 140, 5);
  PL_SetContrastGamma(p.get(), 10, 110);
  PL_SetVignet(p.get(), layout.vignetAmount, 0.1);
  if (layout.balance) {
    p->wbGains[0] = 300, p->wbGains[2] = 420;
    PL_UpdateWBGain(p.get());
  }
  CalcLevelRangeLut(p.get());
  PL_StartWith(p.get(), form.processors);
  if (layout.wholeFrame) {
    p->hooks.demosaic = WholeFrameBilinear<T>;
    p->hooks.demosaicCtx = p.get();
  }
  return Run(p.get(), channels, layout.width, layout.height, layout.wide);
}

// Loads the library once for the suite: it reads the processor's vector
// features, as loading the shared library does.
class FusedFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitDll(""); }
  static void TearDownTestSuite() { FiniDll(); }
};

TEST_F(FusedFrameTest, VectorAndBandedRunsMatchThePlainOne) {
  for (const uint8_t channels : {uint8_t(3), uint8_t(4)})
    for (const bool bgr : {false, true}) {
      const std::vector<uint8_t> plain = Process({false, 1}, channels, bgr);
      for (const Form form : {Form{true, 1}, Form{true, 8}, Form{false, 8}})
        EXPECT_EQ(Process(form, channels, bgr), plain) << "simd " << form.simd << ", processors " << form.processors
                                                       << ", channels " << int(channels) << ", bgr " << bgr;
    }
}

// The 16-bit colour image and its 8-bit output, with vignetting and
// without; stray samples above the 12-bit maximum send their pixels down the
// plain rule inside the vector pass, or without vignetting go into its
// matrix as the 0 their products hold. Without the 16-bit image the 8-bit
// output comes straight from the colour pass. A camera whose board does the
// colour work takes the host's tables alone, strays in their own entries.
TEST_F(FusedFrameTest, SixteenBitVectorAndBandedRunsMatchThePlainOne) {
  Layout off, offNarrow;
  off.vignet = offNarrow.vignet = false;
  offNarrow.wide = false;
  Layout board, boardNarrow, boardOff, boardOffNarrow;
  board.isp = boardNarrow.isp = boardOff.isp = boardOffNarrow.isp = true;
  boardNarrow.wide = boardOffNarrow.wide = false;
  boardOff.vignet = boardOffNarrow.vignet = false;
  for (const Layout& layout : {Layout{}, off, offNarrow, board, boardNarrow, boardOff, boardOffNarrow})
    for (const uint8_t channels : {uint8_t(3), uint8_t(4)})
      for (const bool bgr : {false, true}) {
        const std::vector<uint8_t> plain = Process<uint16_t>({false, 1}, channels, bgr, 0, layout);
        for (const Form form : {Form{true, 1}, Form{true, 8}})
          EXPECT_EQ(Process<uint16_t>(form, channels, bgr, 0, layout), plain)
              << "simd " << form.simd << ", processors " << form.processors << ", channels " << int(channels)
              << ", bgr " << bgr << ", vignetting " << layout.vignet << ", 16-bit image " << layout.wide
              << ", board's colour " << layout.isp;
      }
}

// White balance scales red and blue in the mosaic tables, which 16-bit
// rows take as arithmetic where the tables are that: the same image as the
// plain stages, 8-bit and 16-bit (stray samples above the 12-bit maximum
// go through the tables).
TEST_F(FusedFrameTest, WhiteBalancedRunsMatchThePlainOne) {
  Layout balanced;
  balanced.balance = true;
  for (const uint8_t channels : {uint8_t(3), uint8_t(4)})
    for (const Form form : {Form{true, 1}, Form{true, 8}}) {
      EXPECT_EQ(Process<uint16_t>(form, channels, false, 0, balanced),
                Process<uint16_t>({false, 1}, channels, false, 0, balanced))
          << "16-bit, processors " << form.processors << ", channels " << int(channels);
      EXPECT_EQ(Process(form, channels, false, 0, balanced), Process({false, 1}, channels, false, 0, balanced))
          << "8-bit, processors " << form.processors << ", channels " << int(channels);
    }
}

// A camera whose board colours the frame but whose host applies the tone
// table, level range and curve takes them with vignetting in the one
// vector pass and in bands: the image of a camera without a board
// processor and without a colour matrix (which the board's camera never
// takes on the host), on the plain stages, 8-bit and 16-bit, with and
// without the negative.
TEST_F(FusedFrameTest, BoardColouredFramesTakeTheHostTablesInOnePass) {
  for (const bool negative : {false, true})
    for (const uint8_t channels : {uint8_t(3), uint8_t(4)}) {
      Layout board, plain;
      board.isp = true;
      plain.neutral = true;
      board.negative = plain.negative = negative;
      const std::vector<uint8_t> expected = Process({false, 1}, channels, false, 0, plain);
      const std::vector<uint8_t> expected16 = Process<uint16_t>({false, 1}, channels, false, 0, plain);
      for (const Form form : {Form{false, 1}, Form{true, 1}, Form{true, 8}}) {
        const std::string what = "processors " + std::to_string(form.processors) + ", simd " +
                                 std::to_string(form.simd) + ", channels " + std::to_string(channels) + ", negative " +
                                 std::to_string(negative);
        EXPECT_EQ(Process(form, channels, false, 0, board), expected) << what;
        EXPECT_EQ(Process<uint16_t>(form, channels, false, 0, board), expected16) << what << ", 16-bit";
      }
    }
}

// The bilinear demosaic fills a block of rows at a time inside the colour
// bands (an 8-bit frame into its output, a 16-bit one with only an 8-bit
// output into each band's own buffer), the mosaic tables mapping each
// block's raw rows just before; the mosaic pass and the whole-frame kernel
// run before the colour stages give the same image, top-down and bottom-up,
// in every form. The wide frame makes several blocks per band; the low ones
// bands of one to four rows, whose neighbours read all of them.
TEST_F(FusedFrameTest, DemosaicByBlocksMatchesTheWholeFrame) {
  struct Size {
    int width, height;
  };
  for (const Size z : {Size{203, 61}, Size{6001, 61}, Size{37, 6}, Size{37, 17}})
    for (const bool topDown : {true, false})
      for (const uint8_t channels : {uint8_t(3), uint8_t(4)})
        for (const Form form : {Form{false, 1}, Form{true, 1}, Form{true, 8}}) {
          const Layout blocks{z.width, topDown, false, false, z.height}, whole{z.width, topDown, true, false, z.height};
          const std::string what = "size " + std::to_string(z.width) + " x " + std::to_string(z.height) +
                                   ", top-down " + std::to_string(topDown) + ", channels " + std::to_string(channels) +
                                   ", simd " + std::to_string(form.simd) + ", processors " +
                                   std::to_string(form.processors);
          EXPECT_EQ(Process(form, channels, false, 0, blocks), Process(form, channels, false, 0, whole)) << what;
          EXPECT_EQ(Process<uint16_t>(form, channels, false, 0, blocks),
                    Process<uint16_t>(form, channels, false, 0, whole))
              << what << ", 16-bit";
        }
}

// An 8-bit frame's bilinear rows go to the colour pass as channel rows
// where the processor permutes bytes, most of each row's pixels stored once
// in their final colours: the same image as the whole-frame demosaic before
// the colour stages, for every Bayer order, with and without vignetting
// (strong gains saturate whole groups, negative ones darken), top-down and
// bottom-up, in both byte orders. The widths leave 0, 1 and several 64-pixel
// steps in a row, with and without a remainder after them; an odd width's
// last step covers the right border's first column, an odd height's last
// pair of rows the bottom border's first row.
TEST_F(FusedFrameTest, DemosaicInsideTheColourPassMatchesTheStages) {
  struct Size {
    int width, height;
  };
  struct Vignet {
    bool on;
    double amount;
  };
  for (const Size z : {Size{66, 9}, Size{67, 17}, Size{131, 6}, Size{203, 61}, Size{6001, 7}})
    for (const uint8_t pattern : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(3)})
      for (const Vignet vignet : {Vignet{false, 30}, Vignet{true, 30}, Vignet{true, 100}, Vignet{true, -60}})
        for (const bool topDown : {true, false})
          for (const bool bgr : {false, true}) {
            Layout rows{z.width, topDown, false, false, z.height};
            rows.pattern = pattern;
            rows.vignet = vignet.on;
            rows.vignetAmount = vignet.amount;
            Layout whole = rows;
            whole.wholeFrame = true;
            const std::vector<uint8_t> expected = Process({true, 1}, 3, bgr, 0, whole);
            for (const Form form : {Form{true, 1}, Form{true, 8}})
              EXPECT_EQ(Process(form, 3, bgr, 0, rows), expected)
                  << "size " << z.width << " x " << z.height << ", pattern " << int(pattern) << ", vignetting "
                  << vignet.on << " at " << vignet.amount << ", top-down " << topDown << ", bgr " << bgr
                  << ", processors " << form.processors;
          }
}

// A 16-bit frame with only an 8-bit output of three samples a pixel takes
// it straight from the colour pass (the conversion and the negative in its
// tables): the same output as the work image converted after the bands,
// with and without the negative, in every form.
TEST_F(FusedFrameTest, SixteenBitOutputStraightFromTheColourPass) {
  struct Size {
    int width, height;
  };
  for (const Size z : {Size{203, 61}, Size{37, 6}})
    for (const bool negative : {false, true})
      for (const Form form : {Form{true, 1}, Form{true, 8}}) {
        Layout blocks{z.width, true, false, false, z.height, negative};
        Layout whole = blocks;
        whole.wholeFrame = true;
        EXPECT_EQ(Process<uint16_t>(form, 3, false, 0, blocks), Process<uint16_t>(form, 3, false, 0, whole))
            << "size " << z.width << " x " << z.height << ", negative " << negative << ", processors "
            << form.processors;
        EXPECT_EQ(Process<uint16_t>(form, 3, false, 0, blocks), Process<uint16_t>({false, 1}, 3, false, 0, blocks))
            << "against the plain stages: size " << z.width << " x " << z.height << ", negative " << negative;
      }
}

// A 16-bit frame whose colour stages run in the bands' own rows, with only
// an 8-bit output, never writes the frame-sized 16-bit work image: it holds
// no memory, however many frames go through.
TEST_F(FusedFrameTest, SixteenBitFrameInBandsLeavesTheWorkImageUntouched) {
  constexpr int kWidth = 2000, kHeight = 200;
  for (const Form form : {Form{true, 1}, Form{true, 8}}) {
    test::Fixture fx;
    fx.params.pixelFormat = 2;  // RAW12
    fx.params.width = kWidth;
    fx.params.height = kHeight;
    fx.params.bayerPattern = 1;
    auto p = fx.New<uint16_t>();
    p->simd = form.simd;
    PL_StartWith(p.get(), form.processors);
    for (int frame = 0; frame < 2; ++frame) pl::Run(p.get(), 3, kWidth, kHeight, false);
    ASSERT_FALSE(p->work16.empty());
    EXPECT_EQ(ResidentPages(p->work16.data(), p->work16.size()), 0u) << "processors " << form.processors;
  }
}

// The byte order only says where red and blue go: a BGR frame is the RGB
// frame with samples 0 and 2 exchanged, in every form, with a level range
// that differs between red and blue (set on red here).
TEST_F(FusedFrameTest, ByteOrderOnlyExchangesRedAndBlue) {
  for (const uint8_t channels : {uint8_t(3), uint8_t(4)})
    for (const Form form : {Form{false, 1}, Form{true, 1}, Form{true, 8}}) {
      const std::vector<uint8_t> rgb = Process(form, channels, false, 0);
      std::vector<uint8_t> bgr = Process(form, channels, true, 0);
      const size_t pitch = PaddedPitch8(203 * size_t(channels));
      for (size_t y = 0; y < 61; ++y)
        for (size_t x = 0; x < 203; ++x) std::swap(bgr[y * pitch + x * channels], bgr[y * pitch + x * channels + 2]);
      EXPECT_EQ(bgr, rgb) << "simd " << form.simd << ", processors " << form.processors << ", channels "
                          << int(channels);
    }
}

}  // namespace
}  // namespace vantrel::pl
