// ITCMOS08290KMA's and ITCMOS08290KPB's writes read from their
// documentation, apart from the models' code: 'S' a sensor register (alone
// or a record of a bulk list), 'B' a board register (alone or a record),
// 'K' the end of a bulk list. The two cameras send every list as bulk
// records and differ in the start-up's black level. A started camera of
// the USB 3 row at 8-bit samples and 100 % bandwidth.
#include "models_group11/board_3840_24_rows.h"

namespace vantrel::test::cases {
namespace itcmos08290_records_writes_test {
using namespace board384024;  // NOLINT: the shared rows

constexpr uint16_t kKma = 0x1519, kKpb = 0x14C4;
const char kSuite[] = "Itcmos08290RecordsWrites";
constexpr HRESULT kGone = static_cast<HRESULT>(0x8007001Fu);  // a refused control transfer

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row kList = {'K', 0, 0};

const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Bandwidth(100, 1)};

// The frame memory of w x h at one byte a sample: F = w x h + 4096, N =
// 512,000,000 / F - 1 slots, N x F in all as one list; then Q = w x h / 16
// + 4 packets: 0x5A00 = (Q mod 64) x 256, 0x5C00 and 0x5E00 the halves of
// Q / 64, one by one.
Rows FrameMemory(uint32_t w, uint32_t h) {
  const uint32_t f = w * h + 4096, n = 512000000 / f - 1, all = n * f, q = w * h / 16 + 4;
  return {B(0xB600, n),
          B(0xB800, f & 0xFFF8),
          B(0xBA00, f >> 16),
          B(0xBC00, all & 0xFFFF),
          B(0xBE00, all >> 16),
          kList,
          B(0x5A00, (q % 64) * 256),
          B(0x5C00, (q / 64) & 0xFFFF),
          B(0x5E00, (q / 64) >> 16)};
}

// The full-resolution window of w x h at sensor column x, row y: the
// sensor's origin and w + 48 by h + 48, the board's crop w / 4 by h at 1,
// 21, one list; then the frame memory.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t sw = w + 48, sh = h + 48;
  return Join<Row>({{S(0x303C, x & 0xFF), S(0x303D, (x >> 8) & 0x1F), S(0x303E, sw & 0xFF), S(0x303F, (sw >> 8) & 0x1F),
                     S(0x3044, y & 0xFF), S(0x3045, (y >> 8) & 0x1F), S(0x3046, sh & 0xFF), S(0x3047, (sh >> 8) & 0x1F),
                     B(0x0800, w / 4), B(0x0900, h), B(0x0A00, 1), B(0x0B00, 21), kList},
                    FrameMemory(w, h)});
}

// The start-up with the black level `black` in table D: the board quiet,
// standby, the analogue set's known ends, the clocks, the readout of
// resolution 0 and its full window (F = 8,298,496, N = 60; Q = 518,404),
// out of standby, master start, the board free-running as one list.
Rows StartUpRows(uint16_t black) {
  return Join<Row>(
      {{B(0x0400, 0),    B(0x0100, 0),    B(0x0200, 0),    kList,           S(0x3000, 1),    S(0x3015, 0x03),
        S(0x302C, 0x94), S(0x302D, 0x02), S(0x3050, 0x03), S(0x30A6, 0x00), S(0x3460, 0x22), S(0x47C0, 0x32),
        S(0x47C1, 0x01), S(0x47C2, 0x3E), S(0x47C3, 0x01), kList,           S(0x3014, 0x04), S(0x3015, 0x03),
        kList,           S(0x3018, 0x00), S(0x301B, 0x00), S(0x3022, 0x01), S(0x3023, 0x01), S(0x302C, 0x94),
        S(0x302D, 0x02), S(0x3040, 0x03), S(0x30A4, 0xA0), S(0x30A6, 0x0F), kList,           B(0x0400, 0)},
       Window(3840, 2160, 0, 0),
       {S(0x3020, 0x01), S(0x30DC, black), S(0x30DD, 0x00), S(0x3030, 0x00), S(0x3000, 0x00), kList, S(0x3002, 1),
        B(0x0100, 0xFFFF), B(0xEE00, 1), B(0x0100, 0xFFFF), B(0x1F0B, 300), kList}});
}

// One exposure, the board's rows in the sensor's list.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t clocks, uint32_t shutterClocks, uint64_t p) {
  return ExposureOf3840At24({'B', false, kList}, shs, vmax, clocks, shutterClocks, p);
}

// The gain code under the hold in 0x3070 (low byte) and 0x3071 (3 bits).
Rows Gain(uint32_t code) {
  return {S(0x3001, 1), S(0x3070, code & 0xFF), S(0x3071, (code >> 8) & 7), S(0x3001, 0), kList};
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {{kKma, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUpRows(0x10), Match::Within}}},
      {kKpb, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUpRows(0x08), Match::Within}}}}},
    {kSuite, "BinnedReadout",
     {// Binned: the readout's other rows, then only the board crops 1920 x
      // 1080 at (0 + 4) / 4 = 1 and 0 + 11; F = 2,077,696, N = 245.
      {kKma, {Open(), Size(1)},
       {{"start-up", {Start(1)},
         Join<Row>({{S(0x3018, 0x04), S(0x301B, 0x01), S(0x3022, 0x00), S(0x302C, 0x28), S(0x302D, 0x05),
                     S(0x3023, 0x01), S(0x3040, 0x03), S(0x30A4, 0xA0), S(0x30A6, 0x0F), kList, B(0x0400, 1),
                     B(0x0800, 480), B(0x0900, 1080), B(0x0A00, 1), B(0x0B00, 11), kList},
                    FrameMemory(1920, 1080)}),
         Match::Within}}}}},
    {kSuite, "ExposureAndGain",
     {// As on the pair-list board: 10 ms at LL 240 and 44.4 frames a second,
      // VMAX 2252, SHS 1252, P = 1,116,000; the gain at the camera's high
      // conversion gain (f = 1.67): 100 % is 14, 5000 % 128.
      {kKma, Join<Step>({kStarted, {Option(NX_OPTION_PRECISE_FRAMERATE, 444)}}),
       {{"10 ms", {ExpoTime(10000)}, Exposure(1252, 2252, 240000, 300480, 1116000)},
        {"100 %", {ExpoGain(100)}, Gain(14)},
        {"5000 %", {ExpoGain(5000)}, Gain(128)}}}}},
    {kSuite, "Window",
     {// Columns 960 to 2880, rows 540 to 1620: x = 3840 - 2880 = 960; Q =
      // 129,604; the bandwidth then writes the frame memory again and the
      // line.
      {kKpb, kStarted,
       {{"region", {WriteRoi(960, 540, 2880, 1620)},
         Join<Row>({Window(1920, 1080, 960, 540), FrameMemory(1920, 1080), {B(0x0700, 240)}}), Match::Within}}}}},
    {kSuite, "Trigger",
     {// The burst's pulse as one list of records.
      {kKma, Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"burst", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        {"cancel", {Trigger(0xFFFF)}, {B(0x0100, 0xFFFF), B(0xEC00, 0)}, Match::Ending}}},
      // A refused write ends the restart, yet the held stream is let go:
      // the pause off ('Z' 0) is the last request.
      {kKma, Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"restart refused", {FailWrites(0x0100, 1), Returns(kGone, Trigger(0))}, {{'Z', 0, 0}}, Match::Ending}}}}},
    {kSuite, "Temperature",
     {// From version 0x0400 the board's 0x1F09: raw x 175 / 65535 - 45.
      {kKpb, {Open(), FpgaVersion(0x0400)},
       {{"coldest", {SetRegister(0x1F09, 0), Temperature(-450)}, {}, Match::Ending},
        {"hottest", {SetRegister(0x1F09, 65535), Temperature(1300)}, {}, Match::Ending}}}}},
});
// clang-format on

}  // namespace itcmos08290_records_writes_test
}  // namespace vantrel::test::cases
