// The rules of the 1280 x 1024 sensor of chip 0x9701 that MTR3CMOS01310KMA
// and ATR3CMOS01310KMA share: the gain pair and its ceiling, the frame of a
// window, the shutter that stretches the frame, and the rows of the
// exposure, the window and the sequencer's entries, at the edges the two
// cameras' transcripts do not reach.
#include <gtest/gtest.h>

#include <vector>

#include "models/common/sensor_9701.h"

namespace vantrel {
namespace sensor_9701_rules_test {

using namespace sensor9701;  // NOLINT: the rules under test
// The sensor's own shutter, not the library's of the same name beside it in a unit.
using sensor9701::FrameShutter;

template <size_t N>
void ExpectRows(const RowList<N>& rows, const std::vector<RegRow>& expected) {
  ASSERT_EQ(expected.size(), rows.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i].reg, rows.data()[i].reg) << "row " << i;
    EXPECT_EQ(expected[i].value, rows.data()[i].value) << "row " << i << std::hex << ", register 0x" << expected[i].reg;
  }
}
// Rows of fixed registers in order, with the values of one case.
template <size_t N, size_t M>
void ExpectRows(const RowList<N>& rows, const uint16_t (&registers)[M], const uint16_t (&values)[M]) {
  std::vector<RegRow> expected;
  for (size_t i = 0; i < M; ++i) expected.push_back({registers[i], values[i]});
  ExpectRows(rows, expected);
}

// d = round((g - 50) x 0.04); the first max(d, 4), the second d within 2 to 15.
TEST(Sensor9701Rules, GainPair) {
  const struct {
    uint16_t gain;
    bool hdr;
    uint16_t most;
    GainPair pair;
  } kCases[] = {
      {100, false, 0xFF, {4, 2}},      // d = 2
      {125, false, 0xFF, {4, 3}},      // d = 3
      {138, false, 0xFF, {4, 4}},      // 3.52: d = 4
      {150, false, 0xFFFF, {4, 4}},    // d = 4
      {400, false, 0xFF, {14, 14}},    // d = 14
      {425, false, 0xFF, {15, 15}},    // d = 15
      {450, false, 0xFF, {16, 15}},    // d = 16: the second stays at 15
      {500, false, 0xFFFF, {18, 15}},  // d = 18
      {1600, false, 0xFF, {62, 15}},   // the largest gain: d = 62
      {1600, false, 0xFFFF, {62, 15}},
      {100, true, 0xFF, {62, 4}},  // HDR: the fixed pair whatever the gain
      {1600, true, 0xFFFF, {62, 4}},
      // Beyond the catalogue's gains: d = round(2619.4), within the 8-bit
      // register of the I/O-line board, whole on the cooled one.
      {65535, false, 0xFF, {255, 15}},
      {65535, false, 0xFFFF, {2619, 15}},
      {0, false, 0xFFFF, {4, 2}},  // below 50 %: d = -2 gives no code below the least
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.gain << (c.hdr ? " HDR" : "") << ", at most " << c.most);
    const GainPair p = GainPairOf(c.gain, c.hdr, c.most);
    EXPECT_EQ(c.pair.a, p.a);
    EXPECT_EQ(c.pair.b, p.b);
    ExpectRows(GainRows(p), {{0x111F, c.pair.a}, {0x1120, c.pair.b}});
  }
}

// R + 31 + ((1024 - R) mod 3).
TEST(Sensor9701Rules, FrameOfAWindow) {
  const struct {
    uint32_t rows, frame;
  } kCases[] = {
      {1024, 1055},                // the full window, or 512 rows binned
      {1023, 1055},                // 1023 + 1 + 31
      {1022, 1055},                // 1022 + 2 + 31
      {1021, 1052}, {1001, 1034},  // 1001 + 2 + 31
      {1000, 1031}, {32, 65},      // the smallest window: 32 + 2 + 31
  };
  for (const auto& c : kCases) EXPECT_EQ(c.frame, FrameOfRows(c.rows)) << c.rows;
}

// While n < F - 2 the frame keeps F and the shutter is F - n; else the frame
// is n + 2 (at most 28 bits) with no shutter.
TEST(Sensor9701Rules, ShutterStretchesTheFrame) {
  const struct {
    uint32_t lines, frame;
    FrameShutter expected;
  } kCases[] = {
      {105, 1055, {1055, 950}},   // 10 ms at line 4740: 500,000 ticks, 105.48 lines
      {2, 1055, {1055, 1053}},    // the least exposure, raised to 2 lines
      {1052, 1055, {1055, 3}},    // the last that fits
      {1053, 1055, {1055, 0}},    // F - 2: the frame n + 2, no shutter
      {10549, 1055, {10551, 0}},  // 1 s at line 4740
      {0, 1054, {1054, 1054}},    // a sequencer entry's lines have no least
      {0xFFFFFFC, 1055, {0xFFFFFFE, 0}},
      {0xFFFFFFD, 1055, {0xFFFFFFF, 0}},  // the frame's 28 bits reached
      {0xFFFFFFFF, 1055, {0xFFFFFFF, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lines);
    const FrameShutter f = FrameFor(c.lines, c.frame);
    EXPECT_EQ(c.expected.frame, f.frame);
    EXPECT_EQ(c.expected.shutter, f.shutter);
  }
}

// The shutter preset, the frame, 5 ms, the shutter, the exposure's ticks
// (48 bits), the shutter's clocks L x S and the full frame's L x 1055.
TEST(Sensor9701Rules, ExposureRows) {
  const uint16_t kRegisters[] = {0x100B, 0x100C, 0x100D, 0x100E, 0x0500, 0x0600, Pause(5).reg, 0x100B, 0x100C, 0x100D,
                                 0x100E, 0xEC05, 0xEC06, 0xEC10, 0xEC30, 0xEC31, 0xEC24,       0xEC0C, 0xEC25};
  const struct {
    FrameShutter f;
    uint64_t ticks;
    uint32_t line;
    uint16_t values[19];
  } kCases[] = {
      // 10 ms at 50 MHz: 500,000 ticks; 4740 x 950 = 4,503,000; 4740 x 1055 = 5,000,700.
      {{1055, 950},
       500000,
       4740,
       {0x1E, 0, 0, 0, 0, 1055, 5, 0xB6, 3, 0, 0, 0, 7, 0xA120, 0x44, 0xB5D8, 0, 0x4C, 0x4DFC}},
      // 10 ms at 48 MHz: 480,000 ticks; 1480 x 731 = 1,081,880; 1480 x 1055 = 1,561,400.
      {{1055, 731},
       480000,
       1480,
       {0x1E, 0, 0, 0, 0, 1055, 5, 0xDB, 2, 0, 0, 0, 7, 0x5300, 0x10, 0x8218, 0, 0x17, 0xD338}},
      // The cooled camera's longest exposure, 10^9 us: 48 x 10^9 ticks
      // (0xB_2D05_E000), 32,432,432 lines in a frame of 32,432,434 (0x1EE_E132).
      {{32432434, 0},
       48000000000ull,
       1480,
       {0x1E, 0, 0, 0, 0x1EE, 0xE132, 5, 0, 0, 0, 0, 0xB, 0x2D05, 0xE000, 0, 0, 0, 0x17, 0xD338}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ticks);
    ExpectRows(ExposureRows(c.f, c.ticks, c.line), kRegisters, c.values);
  }
}

// The board's crop (top, height, left x / 4 + crop, width / 4), then the
// sensor's first row Y = y + 18 (2y + 18 binned) and its rows H = h + 4
// (2h + 4): 0x016 = Y, 0x017 = (Y >> 8) + (H << 3), 0x018 = H >> 5.
TEST(Sensor9701Rules, WindowRows) {
  const uint16_t kRegisters[] = {0x0B00, 0x0900, 0x0A00, 0x0800, 0x1016, 0x1017, 0x1018};
  const struct {
    bool binned;
    uint16_t w, h, x, y, cropLeft, cropTop;
    uint16_t values[7];
  } kCases[] = {
      // The I/O-line board's full window: H = 1028, 1028 << 3 = 8224.
      {false, 1280, 1024, 0, 0, 4, 12, {12, 1024, 4, 320, 18, 8224, 32}},
      // Its binned one: 2 x 512 + 4 rows.
      {true, 640, 512, 0, 0, 2, 6, {6, 512, 2, 160, 18, 8224, 32}},
      // The cooled board's, from row 300: Y = 318, H = 36: (1 + 288), 36 >> 5.
      {false, 128, 32, 100, 300, 5, 10, {10, 32, 30, 32, 318, 289, 1}},
      // Binned from (64, 200): Y = 418, H = 204: 1 + 1632, 204 >> 5.
      {true, 320, 100, 64, 200, 2, 6, {6, 100, 18, 80, 418, 1633, 6}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.x << ", " << c.y
                                    << (c.binned ? " binned" : ""));
    ExpectRows(WindowRows(c.binned, c.w, c.h, c.x, c.y, c.cropLeft, c.cropTop), kRegisters, c.values);
  }
}

// An entry's index, ticks (bits 16 to 31 and 0 to 15), the shutter's bit 16
// and low word, the frame's words and L x S; its gain pair as A + 256 B.
TEST(Sensor9701Rules, SequencerEntryRows) {
  const uint16_t kRegisters[] = {0xEC52, 0xEC44, 0xEC46, 0xEC47, 0xEC48, 0xEC49, 0xEC4A, 0xEC40, 0xEC41};
  const struct {
    uint32_t index;
    uint64_t ticks;
    FrameShutter f;
    uint32_t line;
    uint16_t values[9];
  } kCases[] = {
      // 10 ms at 50 MHz: 105 lines of the entry's 1024 + 30 frame; 4740 x 949 = 4,498,260.
      {2, 500000, {1054, 949}, 4740, {2, 7, 0xA120, 0, 949, 0, 1054, 0x44, 0xA354}},
      // 10^9 us at 48 MHz: bits 32 and up of the ticks not sent; the 28-bit frame.
      {7, 48000000000ull, {0xFFFFFFF, 0}, 1480, {7, 0x2D05, 0xE000, 0, 0, 0x0FFF, 0xFFFF, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    ExpectRows(SequencerExposureRows(c.index, c.ticks, c.f, c.line), kRegisters, c.values);
  }
  // 500 %: A = 18, B = 15, 15 x 256 + 18 = 0x0F12.
  ExpectRows(SequencerGainRows(3, {18, 15}), {{0xEC52, 3}, {0xEC43, 0x0F12}});
}

}  // namespace sensor_9701_rules_test
}  // namespace vantrel
