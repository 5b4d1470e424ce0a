/*
 * Drives the flat-field, dark-field and fixed-pattern corrections from calibration to corrected
 * pixels. A test sets a frame count if it wants more than one, starts a calibration, feeds frames
 * until the table is made, switches the table on and applies it to a scene in place. The status
 * word carries this state: the low byte is 0 for no table, 1 for on and 2 for off, the next byte
 * counts frames done and the third holds the target, both back at zero once a calibration ends.
 * Most frames are small enough to work out the expected samples by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calib/calib_rig.h"
#include "pipeline/core/process_raw.h"

namespace vantrel::pl::test {
namespace {

// Switching on needs a table, while deleting one that does not exist is a harmless S_FALSE without
// a notification. The codes from 0xFF000001 up set the frame count in their low byte: 0xFF000010
// asks for 16 frames, but a count of 0 or 256 is refused, as is another prefix. Switching off
// works without a table.
TEST(CorrectionStatus, CodesAndResults) {
  CalibRig rig(8, 8);
  auto p = rig.New<uint8_t>();
  EXPECT_EQ(PL_SetFfcStatus(p.get(), 1), E_UNEXPECTED);
  EXPECT_EQ(PL_SetFfcStatus(p.get(), 0xFFFFFFFFu), S_FALSE);
  EXPECT_EQ(rig.ffcEvents, 0);
  struct Case {
    uint32_t code;
    HRESULT result;
  };
  constexpr Case kCases[] = {{0xFF000000u, E_INVALIDARG}, {0xFF000100u, E_INVALIDARG}, {2, E_INVALIDARG},
                             {0xFE000010u, E_INVALIDARG}, {0xFF000010u, S_OK},         {0, S_OK}};
  for (const Case& c : kCases) EXPECT_EQ(PL_SetDfcStatus(p.get(), c.code), c.result) << std::hex << c.code;
  PL_OnceDfc(p.get());
  EXPECT_EQ(PL_GetDfcStatus(p.get()), 0x100000u);  // target 16, none done, no table
}

// Follows one word through its states. After three of ten frames it reads 0x0A0300: target 10,
// three done, no table. The tenth frame makes the table, which starts switched off, so the word
// becomes 2. The notification comes once per accumulated frame, hence ten events.
TEST(CorrectionStatus, WordFollowsCalibration) {
  CalibRig rig(8, 8);
  auto p = rig.New<uint8_t>();
  const auto frame = MakeFrame<uint8_t>(8, 8, [](int, int) { return 100; });
  ASSERT_EQ(PL_SetFfcStatus(p.get(), 0xFF00000Au), S_OK);
  PL_OnceFfc(p.get());
  for (int k = 0; k < 3; ++k) FfcAccumulateRaw(p.get(), frame.data(), 8, 8, 1);
  EXPECT_EQ(PL_GetFfcStatus(p.get()), 0x0A0300u);
  for (int k = 3; k < 10; ++k) FfcAccumulateRaw(p.get(), frame.data(), 8, 8, 1);
  EXPECT_EQ(PL_GetFfcStatus(p.get()), 2u);
  EXPECT_EQ(rig.ffcEvents, 10);
  ASSERT_EQ(PL_SetFfcStatus(p.get(), 1), S_OK);
  EXPECT_EQ(PL_GetFfcStatus(p.get()), 1u);
  // A new calibration keeps the old table visible in the low bits.
  PL_OnceFfc(p.get());
  FfcAccumulateRaw(p.get(), frame.data(), 8, 8, 1);
  EXPECT_EQ(PL_GetFfcStatus(p.get()), 0x0A0101u);
}

TEST(CorrectionStatus, OnceWithoutCountAveragesOneFrame) {
  CalibRig rig(8, 8);
  auto p = rig.New<uint8_t>();
  const auto frame = MakeFrame<uint8_t>(8, 8, [](int x, int) { return 10 + x; });
  PL_OnceDfc(p.get());
  DfcAccumulateRaw(p.get(), frame.data(), 8, 8, 1);
  EXPECT_EQ(PL_GetDfcStatus(p.get()), 2u);
  // The average of a single frame is the frame itself: column 3 holds 10 + 3.
  EXPECT_EQ(p->corrections->store.dfc.one.data[3], 13);
}

// A delete during a calibration ends it: the next frame neither divides by
// the cleared target nor brings the deleted table back.
TEST(CorrectionStatus, DeleteDuringCalibrationStaysDeleted) {
  CalibRig rig(8, 8);
  auto p = rig.New<uint16_t>();
  const auto frame = MakeFrame<uint16_t>(8, 8, [](int x, int y) { return 50 + x + y; });
  using Accumulate = void (*)(Pipeline<uint16_t>*, const uint16_t*, int, int, uint8_t);
  using SetStatus = HRESULT (*)(Pipeline<uint16_t>*, uint32_t);
  using Once = HRESULT (*)(Pipeline<uint16_t>*);
  using Get = uint32_t (*)(Pipeline<uint16_t>*);
  struct Kind {
    Accumulate accumulate;
    SetStatus set;
    Once once;
    Get get;
  };
  // clang-format off
  const Kind kinds[] = {{FfcAccumulateRaw<uint16_t>, PL_SetFfcStatus<uint16_t>, PL_OnceFfc<uint16_t>, PL_GetFfcStatus<uint16_t>},
                        {DfcAccumulateRaw<uint16_t>, PL_SetDfcStatus<uint16_t>, PL_OnceDfc<uint16_t>, PL_GetDfcStatus<uint16_t>},
                        {FpncAccumulateRaw<uint16_t>, PL_SetFpncStatus<uint16_t>, PL_OnceFpnc<uint16_t>, PL_GetFpncStatus<uint16_t>}};
  // clang-format on
  for (const Kind& k : kinds) {
    // The first round makes a table with the default single frame, so the later delete has
    // something to bring back by mistake.
    k.once(p.get());
    k.accumulate(p.get(), frame.data(), 8, 8, 1);
    ASSERT_EQ(k.get(p.get()), 2u);
    // A target of four leaves the second calibration open after one frame, so the delete arrives
    // while sums are pending.
    k.set(p.get(), 0xFF000004u);
    k.once(p.get());
    k.accumulate(p.get(), frame.data(), 8, 8, 1);
    EXPECT_EQ(k.set(p.get(), 0xFFFFFFFFu), S_OK);
    // This frame comes after the delete and has to be ignored; the status stays 0 and switching on
    // is refused for want of a table.
    k.accumulate(p.get(), frame.data(), 8, 8, 1);
    EXPECT_EQ(k.get(p.get()), 0u);
    EXPECT_EQ(k.set(p.get(), 1), E_UNEXPECTED);
  }
  EXPECT_FALSE(p->corrections->Calibrating());
}

TEST(FlatField, GainsFromClassMeans) {
  CalibRig rig(4, 4);
  auto p = rig.New<uint8_t>();
  // A uniform field: unity everywhere.
  auto frame = MakeFrame<uint8_t>(4, 4, [](int, int) { return 100; });
  PL_OnceFfc(p.get());
  FfcAccumulateRaw(p.get(), frame.data(), 4, 4, 1);
  // A reference to the live table, so the checks further down see the gains of the second
  // calibration.
  const auto& gains = p->corrections->store.ffc.one.data;
  EXPECT_TRUE(std::all_of(gains.begin(), gains.begin() + 16, [](uint32_t g) { return g == 4096; }));
  // Pattern 1 (RGGB): greens at odd x of even rows and even x of odd rows.
  // Greens 100 but one at 50 and one at 150: class mean 100, gain 8192.
  frame[1] = 50, frame[3] = 150;
  PL_OnceFfc(p.get());
  FfcAccumulateRaw(p.get(), frame.data(), 4, 4, 1);
  EXPECT_EQ(gains[1], 8192u);
  // The eight greens sum to 800, so a gain is 4096 x 800 / (8 x sample), rounded down. For 150
  // that is 2730, or about two thirds of unity.
  EXPECT_EQ(gains[3], 4096u * 800 / (8 * 150));
  EXPECT_EQ(gains[0], 4096u);
}

TEST(FlatField, ZeroClassKeepsEarlierState) {
  CalibRig rig(4, 4);
  auto p = rig.New<uint8_t>();
  PL_OnceFfc(p.get());
  const auto flat = MakeFrame<uint8_t>(4, 4, [](int, int) { return 100; });
  FfcAccumulateRaw(p.get(), flat.data(), 4, 4, 1);
  ASSERT_EQ(PL_SetFfcStatus(p.get(), 1), S_OK);
  // Pattern 1: red sits at even columns of even rows.
  const auto noRed = MakeFrame<uint8_t>(4, 4, [](int x, int y) { return (x % 2 == 0 && y % 2 == 0) ? 0 : 70; });
  // With a red mean of zero there is no gain to compute for that class. The calibration still
  // ends, but the earlier table stays in place and switched on, so the status is 1 rather than 2.
  PL_OnceFfc(p.get());
  FfcAccumulateRaw(p.get(), noRed.data(), 4, 4, 1);
  EXPECT_EQ(PL_GetFfcStatus(p.get()), 1u);
  EXPECT_EQ(p->corrections->store.ffc.one.data[5], 4096u);
}

// A vignetted scene: brightness falls towards the edges, differently per
// colour class; after the flat field each class is even again.
template <typename T>
void EvensVignetting(uint8_t pixelFormat, int peak) {
  constexpr int w = 64, h = 48;
  CalibRig rig(w, h, pixelFormat);
  auto p = rig.New<T>();
  // One brightness per colour class, so that a gain taken from the mean of the whole frame instead
  // of the pixel's own class would show.
  const double level[3] = {0.5, 1.0, 0.3};
  const auto scene = [&](int x, int y) {
    const double dx = (x - w / 2.0) / w, dy = (y - h / 2.0) / h;
    // Falls from 1.0 in the centre to 0.4 in the corner, where dx and dy are both -0.5: 1 - 1.2 x
    // (0.25 + 0.25).
    const double fall = 1.0 - 1.2 * (dx * dx + dy * dy);
    // The last four entries of bayerSites give the colour class by column and row parity, the same
    // lookup the check below uses to sort the pixels.
    return int(peak * level[p->bayerSites[4 + (x & 1) * 2 + (y & 1)]] * fall);
  };
  auto frame = MakeFrame<T>(w, h, scene);
  ASSERT_EQ(PL_SetFfcStatus(p.get(), 0xFF000004u), S_OK);
  PL_OnceFfc(p.get());
  for (int k = 0; k < 4; ++k) FfcAccumulateRaw(p.get(), frame.data(), w, h, 1);
  ASSERT_EQ(PL_SetFfcStatus(p.get(), 1), S_OK);
  ApplyFfc(p.get(), frame.data(), w, h);
  for (int c = 0; c < 3; ++c) {
    int lo = 1 << 30, hi = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (p->bayerSites[4 + (x & 1) * 2 + (y & 1)] == c)
          lo = std::min<int>(lo, frame[y * w + x]), hi = std::max<int>(hi, frame[y * w + x]);
    // Integer gains and samples leave a small spread: 3 is allowed for a peak of 240 and 41 for a
    // peak of 4000.
    EXPECT_LE(hi - lo, 1 + peak / 100) << "class " << c;
  }
}

TEST(FlatField, EvensVignettedScene) {
  EvensVignetting<uint8_t>(0, 240);
  EvensVignetting<uint16_t>(2, 4000);  // RAW12
}

// Dark frames with a fixed pattern (column stripes and a hot pixel) plus
// noise that averages out: after calibration the pattern is gone.
TEST(DarkField, RemovesFixedPatternAndHotPixel) {
  constexpr int w = 32, h = 24;
  CalibRig rig(w, h, 2);
  rig.model.flags = modelflag::kMono;
  auto p = rig.New<uint16_t>();
  // Stripes of 40, 52, 64 and 76 repeat over the columns. The hot pixel lies in a 52 stripe and
  // reads 952.
  const auto pattern = [](int x, int y) { return 40 + (x % 4) * 12 + (x == 9 && y == 7 ? 900 : 0); };
  ASSERT_EQ(PL_SetDfcStatus(p.get(), 0xFF000008u), S_OK);
  PL_OnceDfc(p.get());
  // The noise of +3 or -3 changes sign with every frame, so over eight frames each pixel gets four
  // of each and the average is exactly the pattern. An odd count would leave a remainder.
  for (int k = 0; k < 8; ++k) {
    const auto dark =
        MakeFrame<uint16_t>(w, h, [&](int x, int y) { return pattern(x, y) + ((x + y + k) % 2 ? 3 : -3); });
    DfcAccumulateRaw(p.get(), dark.data(), w, h, 0);
  }
  ASSERT_EQ(p->corrections->hotPixels.size(), 1u);
  EXPECT_EQ(p->corrections->hotPixels[0].column, 9);
  EXPECT_EQ(p->corrections->hotPixels[0].row, 7);
  ASSERT_EQ(PL_SetDfcStatus(p.get(), 1), S_OK);
  p->settings.flags |= kFlagDefect;
  // Subtracting the dark table already brings the hot pixel back to 1000 (1952 - 952). The repair
  // then averages neighbours that are 1000 as well, so it must run after ApplyDfc, while the
  // neighbours' stripes are gone.
  auto scene = MakeFrame<uint16_t>(w, h, [&](int x, int y) { return 1000 + pattern(x, y); });
  ApplyDfc(p.get(), scene.data(), w, h);
  RepairHotPixels(p.get(), scene.data(), w, h);
  EXPECT_TRUE(std::all_of(scene.begin(), scene.end(), [](uint16_t v) { return v == 1000; }));
}

TEST(DarkField, BrightFrameHasNoHotPixelsAndRepairAverages) {
  CalibRig rig(16, 16);
  rig.model.flags = modelflag::kMono;
  auto p = rig.New<uint8_t>();
  const auto bright =
      MakeFrame<uint8_t>(16, 16, [](int x, int y) { return x == 5 && y == 5 ? 255 : 150; });  // weighted mean 84
  PL_OnceDfc(p.get());
  DfcAccumulateRaw(p.get(), bright.data(), 16, 16, 0);
  EXPECT_EQ(PL_GetDfcStatus(p.get()), 2u);
  EXPECT_TRUE(p->corrections->hotPixels.empty());
  // The calibration left the list empty, so the entry is put in by hand to test the repair alone.
  p->corrections->hotPixels = {{5, 5}};
  p->settings.flags |= kFlagDefect;
  auto frame = MakeFrame<uint8_t>(16, 16, [](int, int) { return 0; });
  // The neighbours above, below, left and right of (5, 5) sum to 101, and 101 / 4 rounds down to
  // 25. On a mono sensor these are the directly adjacent pixels.
  frame[4 * 16 + 5] = 10, frame[6 * 16 + 5] = 20, frame[5 * 16 + 4] = 30, frame[5 * 16 + 6] = 41;
  RepairHotPixels(p.get(), frame.data(), 16, 16);
  EXPECT_EQ(frame[5 * 16 + 5], 25);
}

TEST(FixedPattern, OffsetsFromClassMeans) {
  CalibRig rig(4, 4);
  rig.model.flags = modelflag::kMono;
  auto p = rig.New<uint8_t>();
  auto frame = MakeFrame<uint8_t>(4, 4, [](int, int) { return 20; });
  PL_OnceFpnc(p.get());
  FpncAccumulateMono(p.get(), frame.data(), 4, 4);
  // A reference again, so off[0] and off[1] below come from the second calibration.
  const auto& off = p->corrections->store.fpnc.one.data;
  EXPECT_TRUE(std::all_of(off.begin(), off.begin() + 16, [](int32_t o) { return o == 0; }));
  frame.assign(16, 15);
  frame[0] = 95;  // mean (95 + 15 x 15) / 16 = 20: offsets 75 and -5
  PL_OnceFpnc(p.get());
  FpncAccumulateMono(p.get(), frame.data(), 4, 4);
  EXPECT_EQ(off[0], 75);
  EXPECT_EQ(off[1], -5);
  ASSERT_EQ(PL_SetFpncStatus(p.get(), 1), S_OK);
  auto scene = MakeFrame<uint8_t>(4, 4, [](int, int) { return 3; });
  // An offset is the sample minus its class mean, and applying it subtracts it. Pixel 0 gives 3 -
  // 75, which is held at 0 instead of wrapping; pixel 1 gives 250 + 5, just reaching 255; the
  // others give 3 + 5.
  scene[1] = 250;
  ApplyFpnc(p.get(), scene.data(), 4, 4);
  EXPECT_EQ(scene[0], 0);
  EXPECT_EQ(scene[1], 255);
  EXPECT_EQ(scene[2], 8);
}

// Planes made on the full frame never reach a region of interest, and a
// calibration whose frame size changes starts its sums again.
TEST(CorrectionGeometry, TablesBoundToTheirFrameSize) {
  CalibRig rig(16, 12);
  rig.model.flags = modelflag::kMono;
  auto p = rig.New<uint8_t>();
  const auto full = MakeFrame<uint8_t>(16, 12, [](int x, int) { return 10 + x; });
  PL_OnceDfc(p.get());
  DfcAccumulateRaw(p.get(), full.data(), 16, 12, 0);
  ASSERT_EQ(PL_SetDfcStatus(p.get(), 1), S_OK);
  // The table is on but was made at 16 x 12, so an 8 x 6 frame passes through unchanged.
  auto roi = MakeFrame<uint8_t>(8, 6, [](int, int) { return 200; });
  ApplyDfc(p.get(), roi.data(), 8, 6);
  EXPECT_TRUE(std::all_of(roi.begin(), roi.end(), [](uint8_t v) { return v == 200; }));
  // Larger than the pipeline: ignored.
  const std::vector<uint8_t> big(32 * 24, 1);
  PL_SetDfcStatus(p.get(), 0xFF000002u);
  PL_OnceDfc(p.get());
  DfcAccumulateRaw(p.get(), big.data(), 32, 24, 0);
  // Target two, none done: the oversized frame was not counted, and the low byte shows the earlier
  // table still on.
  EXPECT_EQ(PL_GetDfcStatus(p.get()), 0x020001u);
  DfcAccumulateRaw(p.get(), full.data(), 16, 12, 0);
  const auto small = MakeFrame<uint8_t>(8, 6, [](int, int) { return 7; });
  DfcAccumulateRaw(p.get(), small.data(), 8, 6, 0);  // restarts the sums at 8 x 6
  // Still one frame done, not two: the change of size discarded the sum of the full frame, and
  // this frame is the first of the new one.
  EXPECT_EQ(PL_GetDfcStatus(p.get()), 0x020101u);
  DfcAccumulateRaw(p.get(), small.data(), 8, 6, 0);
  EXPECT_EQ(p->corrections->store.dfc.one.size, (FrameSize{8, 6}));
  // The new table took over switched on, as the earlier one was, so no status call is needed here.
  // Each sample becomes 200 - 7.
  ApplyDfc(p.get(), roi.data(), 8, 6);
  EXPECT_TRUE(std::all_of(roi.begin(), roi.end(), [](uint8_t v) { return v == 193; }));
}

// The raw stage order calibrates and applies the dark field itself: a scene
// with the dark pattern comes out as the same scene without it.
TEST(DarkField, CalibratedAndAppliedByTheStageOrder) {
  constexpr int w = 16, h = 12;
  CalibRig rig(w, h);
  auto p = rig.New<uint8_t>();
  const auto pattern = [](int x, int) { return (x % 4) * 5; };
  std::vector<uint8_t> out(PaddedPitch8(size_t(w) * 3) * h), plain(out.size());
  ASSERT_EQ(PL_SetDfcStatus(p.get(), 0xFF000004u), S_OK);
  PL_OnceDfc(p.get());
  for (int k = 0; k < 4; ++k) {
    // Each pass builds a fresh frame because the stages get a writable buffer; changes they make
    // in it cannot leak into the next dark frame.
    auto dark = MakeFrame<uint8_t>(w, h, pattern);
    PL_ProcessRaw(p.get(), dark.data(), out.data(), nullptr, nullptr, 0, false);
  }
  ASSERT_EQ(PL_SetDfcStatus(p.get(), 1), S_OK);
  auto scene = MakeFrame<uint8_t>(w, h, [&](int x, int y) { return 100 + pattern(x, y); });
  PL_ProcessRaw(p.get(), scene.data(), out.data(), nullptr, nullptr, 0, false);

  // The reference run must go without the dark field, otherwise the pattern would be subtracted
  // from a flat scene that never contained it.
  ASSERT_EQ(PL_SetDfcStatus(p.get(), 0), S_OK);
  auto flat = MakeFrame<uint8_t>(w, h, [](int, int) { return 100; });
  PL_ProcessRaw(p.get(), flat.data(), plain.data(), nullptr, nullptr, 0, false);
  EXPECT_EQ(out, plain);
}

}  // namespace
}  // namespace vantrel::pl::test
