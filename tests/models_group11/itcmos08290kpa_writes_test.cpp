// ITCMOS08290KPA's writes read from its documentation, apart from the
// model's code: 'S' a sensor register (alone or in a sensor pair list), 'B'
// a board register written alone, 'D' a board register of a board pair
// list, 'L' the end of either list. The board answers version 0x0402
// (frame memory packets per frame, its own thermometer) unless a case says
// otherwise; a started camera of the USB 3 row at 8-bit samples and 100 %
// bandwidth.
#include "models_group11/board_3840_24_rows.h"

namespace vantrel::test::cases {
namespace itcmos08290kpa_writes_test {
using namespace board384024;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x1431, kUsb2 = 0x1432;
constexpr uint16_t kLaterBoard = 0x0402, kEarlierBoard = 0x0401, kThermometerBoard = 0x0400;
const char kSuite[] = "Itcmos08290kpaWrites";
constexpr HRESULT kGone = static_cast<HRESULT>(0x8007001Fu);  // a refused control transfer

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row kList = {'L', 0, 0};

const std::vector<Step> kStarted = {Open(), FpgaVersion(kLaterBoard), Size(0), Start(0), Bandwidth(100, 1)};
std::vector<Step> StartedAt(int64_t res, int64_t format = NX_PIXELFORMAT_RAW8, uint16_t version = kLaterBoard) {
  return {Open(),     FpgaVersion(version), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format),
          Start(res), Bandwidth(100, 1)};
}

// The frame memory of w x h at one byte a sample: F = w x h + 4096 bytes a
// slot, N = 512,000,000 / F - 1 slots (the slot size's low three bits
// cleared), N x F in all, as one board pair list; then the packets.
// Later board: Q = w x h / 16 + 4, 0x5A00 = (Q mod 64) x 256, 0x5C00 and
// 0x5E00 the two halves of Q / 64. Earlier board: the row's R = w bytes,
// 0x5A00 = ((R mod 1024) / 16) x 256 + R / 1024, 0x5C00 = h x (R / 1024,
// plus 1 for a part packet).
Rows FrameMemory(uint32_t w, uint32_t h, bool later = true) {
  const uint32_t f = w * h + 4096, n = 512000000 / f - 1, all = n * f;
  Rows rows = {D(0xB600, n), D(0xB800, f & 0xFFF8), D(0xBA00, f >> 16), D(0xBC00, all & 0xFFFF), D(0xBE00, all >> 16),
               kList};
  if (later) {
    const uint32_t q = w * h / 16 + 4;
    rows.insert(rows.end(), {B(0x5A00, (q % 64) * 256), B(0x5C00, (q / 64) & 0xFFFF), B(0x5E00, (q / 64) >> 16)});
  } else {
    const uint32_t part = (w % 1024) / 16, whole = w / 1024;
    rows.insert(rows.end(), {B(0x5A00, part * 256 + whole), B(0x5C00, h * (whole + (part ? 1 : 0)))});
  }
  return rows;
}

// The full-resolution window of w x h at sensor column x, row y: the
// sensor's origin and w + 48 by h + 48 as one sensor list, the board's crop
// w / 4 by h at 8, 21 as one board list; then the frame memory.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool later = true) {
  const uint32_t sw = w + 48, sh = h + 48;
  return Join<Row>({{S(0x303C, x & 0xFF), S(0x303D, (x >> 8) & 0x1F), S(0x303E, sw & 0xFF), S(0x303F, (sw >> 8) & 0x1F),
                     S(0x3044, y & 0xFF), S(0x3045, (y >> 8) & 0x1F), S(0x3046, sh & 0xFF), S(0x3047, (sh >> 8) & 0x1F),
                     kList, D(0x0800, w / 4), D(0x0900, h), D(0x0A00, 8), D(0x0B00, 21), kList},
                    FrameMemory(w, h, later)});
}

// The readout rows of resolution 0 as one sensor list, the readout in
// 0x0400, the full window.
Rows FullReadout() {
  return Join<Row>(
      {{S(0x3018, 0x14), S(0x301B, 0x00), S(0x3022, 0x02), S(0x3023, 0x01), S(0x3040, 0x03), S(0x30A4, 0xA0),
        S(0x30A6, 0x0F), S(0x30D5, 0x04), S(0x3930, 0x0C), S(0x3931, 0x01), S(0x3A4C, 0x39), S(0x3A4D, 0x01),
        S(0x3A4E, 0x14), S(0x3A50, 0x48), S(0x3A51, 0x01), S(0x3E10, 0x10), S(0x4231, 0x08), S(0x493C, 0x23),
        S(0x4940, 0x23), kList,           B(0x0400, 0)},
       Window(3840, 2160, 0, 0)});
}

// One exposure, the board's rows as a board pair list after the sensor's.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t clocks, uint32_t shutterClocks, uint64_t p) {
  return ExposureOf3840At24({'D', true, kList}, shs, vmax, clocks, shutterClocks, p);
}

// The gain code under the hold in 0x306C (low byte) and 0x306D (3 bits).
Rows Gain(uint32_t code) {
  return {S(0x3001, 1), S(0x306C, code & 0xFF), S(0x306D, (code >> 8) & 7), S(0x3001, 0), kList};
}

Camera MaxRate(uint16_t product, int64_t res, int64_t format, int64_t rate) {
  return {product,
          StartedAt(res, format),
          {{"fastest", {MaxFrameRate(rate), MinFrameRate(1)}, {}}},
          Reader::SonyListsAndPairs};
}
Camera LineAt(uint16_t product, int64_t format, int64_t percent, uint16_t line) {
  return {product,
          StartedAt(0, format),
          {{"line", {Bandwidth(percent, 1)}, {B(0x0700, line)}, Match::Last}},
          Reader::SonyListsAndPairs};
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {// The board quiet as a host table (its waits not written), standby,
      // the clocks one by one, the readout before the analogue set (its
      // known ends), out of standby as one list, master start, the board
      // free-running; the colour processing's set-up follows. The full
      // frame: F = 8,298,496, N = 60, N x F = 0x1DAD_8000; Q = 518,404:
      // 0x0400, 8100.
      {kUsb3, {Open(), FpgaVersion(kLaterBoard), Size(0)},
       {{"start-up", {Start(0)},
         Join<Row>({{B(0x0400, 0), B(0x0100, 0), B(0x0200, 0), S(0x3000, 1), S(0x3014, 0x04), S(0x3015, 0x03)},
                    FullReadout(),
                    {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), S(0x3480, 0x01), S(0x3A52, 0x14),
                     S(0x5222, 0x91), S(0x5224, 0x87), S(0x5226, 0x82), kList,
                     S(0x3020, 0x01), S(0x30DC, 0x00), S(0x30DD, 0x00), S(0x3000, 0x00), kList,
                     S(0x3002, 1), B(0x0100, 0xFFFF), B(0xEE00, 1), B(0x0100, 0xFFFF), B(0x1F0B, 300)}}),
         Match::Within}},
       Reader::SonyListsAndPairs}}},
    {kSuite, "Exposure",
     {// LL = 240, precise rate 44.4: VMAX = 240,000,000 / (240 x 444) =
      // 2252 over the shortest 2250. 10 ms: C = 240,000, lines 1000, SHS =
      // 1252, LL x SHS = 300,480, P = (2252 + 4650) x 240 - 300,480 -
      // 240,000 = 1,116,000. 15 s: C = 360,000,000, lines 1,500,000 take
      // the floor 6, VMAX = 1,500,006, P = 1,505,656 x 240 - 1440 - C =
      // 1,116,000.
      {kUsb3, Join<Step>({kStarted, {Option(NX_OPTION_PRECISE_FRAMERATE, 444)}}),
       {{"10 ms", {ExpoTime(10000)}, Exposure(1252, 2252, 240000, 300480, 1116000)},
        {"15 s", {ExpoTime(15000000)}, Exposure(6, 1500006, 360000000, 1440, 1116000)}},
       Reader::SonyListsAndPairs}}},
    {kSuite, "GainAndConversionGain",
     {// trunc(66.67 x log10(f x g / 100)): the camera starts at high
      // conversion gain (f = 1.67), 100 % is 14 and 5000 % 128; at low (f =
      // 1) 0 and 113. The switch writes 0x3030 and the gain again.
      {kUsb3, kStarted,
       {{"100 % high", {ExpoGain(100)}, Gain(14)},
        {"5000 % high", {ExpoGain(5000)}, Gain(128)},
        {"low conversion gain", {Option(NX_OPTION_CG, 0)}, Join<Row>({{S(0x3030, 0)}, Gain(0)}), Match::Within},
        {"5000 % low", {ExpoGain(5000)}, Gain(113)},
        {"high again", {Option(NX_OPTION_CG, 1)}, Join<Row>({{S(0x3030, 1)}, Gain(14)}), Match::Within}},
       Reader::SonyListsAndPairs}}},
    {kSuite, "FrameRateLimits",
     {// 240,000,000 / (2250 x LL), the slowest always 1. USB 3: LL 240, 480
      // at 12 bits, 180 binned (179 made even); USB 2.0: 2700, 5400, 1342.
      MaxRate(kUsb3, 0, NX_PIXELFORMAT_RAW8, 444), MaxRate(kUsb3, 0, NX_PIXELFORMAT_RAW12, 222),
      MaxRate(kUsb3, 1, NX_PIXELFORMAT_RAW8, 592), MaxRate(kUsb2, 0, NX_PIXELFORMAT_RAW8, 39),
      MaxRate(kUsb2, 0, NX_PIXELFORMAT_RAW12, 19), MaxRate(kUsb2, 1, NX_PIXELFORMAT_RAW8, 79)}},
    {kSuite, "LineLength",
     {// 240 x 100 / 33 = 727 made even; 5400 x 100 / 1 cut to 0xFFFE.
      LineAt(kUsb3, NX_PIXELFORMAT_RAW8, 33, 728), LineAt(kUsb2, NX_PIXELFORMAT_RAW12, 1, 0xFFFE)}},
    {kSuite, "Window",
     {// Columns 960 to 2880 and rows 540 to 1620: the sensor counts from the
      // right, x = 3840 - 2880 = 960; F = 2,077,696, N = 245; Q = 129,604:
      // 0x0400, 2025. The bandwidth then writes the frame memory again and
      // the line.
      {kUsb3, kStarted,
       {{"region", {WriteRoi(960, 540, 2880, 1620)},
         Join<Row>({Window(1920, 1080, 960, 540), FrameMemory(1920, 1080), {B(0x0700, 240)}}), Match::Within}},
       Reader::SonyListsAndPairs},
      // The earlier board: R = 1920, 896 / 16 = 56 part, 1 whole: 0x5A00 =
      // 14,337, 0x5C00 = 1080 x 2.
      {kUsb3, StartedAt(0, NX_PIXELFORMAT_RAW8, kEarlierBoard),
       {{"region, earlier board", {WriteRoi(960, 540, 2880, 1620)}, Window(1920, 1080, 960, 540, false),
         Match::Within}},
       Reader::SonyListsAndPairs},
      // Binned, only the board crops: 960 x 540 at (16 + 4) / 4 = 5 and 8 +
      // 11 = 19; F = 522,496, N = 978; Q = 32,404: 0x1400, 506.
      {kUsb3, StartedAt(1),
       {{"binned region", {WriteRoi(16, 8, 976, 548)},
         Join<Row>({{D(0x0800, 240), D(0x0900, 540), D(0x0A00, 5), D(0x0B00, 19), kList}, FrameMemory(960, 540)}),
         Match::Within}},
       Reader::SonyListsAndPairs}}},
    {kSuite, "BlackLevelAndTemperature",
     {// 10 at 8 bits is 40 (0x28) for the sensor; 1000 at 12 bits is 250.
      {kUsb3, kStarted, {{"8 bits", {BlackLevel(10)}, {S(0x30DC, 0x28), S(0x30DD, 0)}}},
       Reader::SonyListsAndPairs},
      {kUsb3, StartedAt(0, NX_PIXELFORMAT_RAW12), {{"12 bits", {BlackLevel(1000)}, {S(0x30DC, 0xFA), S(0x30DD, 0)}}},
       Reader::SonyListsAndPairs},
      // From version 0x0400 the board's 0x1F09: raw x 175 / 65535 - 45.
      {kUsb3, {Open(), FpgaVersion(kThermometerBoard)},
       {{"coldest", {SetRegister(0x1F09, 0), Temperature(-450)}, {}, Match::Ending},
        {"hottest", {SetRegister(0x1F09, 65535), Temperature(1300)}, {}, Match::Ending}},
       Reader::SonyListsAndPairs}}},
    {kSuite, "Trigger",
     {{kUsb3, Join<Step>({kStarted, {TriggerMode(1)}}),
       {// A burst on the software source: its count, then the pulse as one
        // board pair list.
        {"burst", {Trigger(3)}, {B(0xEC03, 3), D(0xEC0A, 0), D(0xEC0A, 1), D(0xEC0A, 0), kList}},
        // Free running again: the frame counter free, the gate off.
        {"cancel", {Trigger(0xFFFF)}, {B(0x0100, 0xFFFF), B(0xEC00, 0)}, Match::Ending}},
       Reader::SonyListsAndPairs},
      // A refused write ends the restart, yet the held stream is let go:
      // the pause off ('Z' 0) is the last request.
      {kUsb3, Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"restart refused", {FailWrites(0x0100, 1), Returns(kGone, Trigger(0))}, {{'Z', 0, 0}}, Match::Ending}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// Full resolution: grown to 304 x 372; binned only aligned, and all
      // zero stays all zero.
      {kUsb3, 0, {0, 0, 100, 100}, {0, 0, 304, 372}},
      {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
      {kUsb3, 1, {0, 0, 100, 100}, {0, 0, 112, 100}},
      {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
});
// clang-format on

}  // namespace itcmos08290kpa_writes_test
}  // namespace vantrel::test::cases
