// MTR3ISPM08290KPB's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (a new
// board with the new window logic: 60 bytes after each frame, the crop in
// units of 4 columns, 0xEE00 set at the start), 8-bit samples at speed 2
// (line 330 of 48 clocks a microsecond in either mode) and the default
// exposure of 10 ms, unless a case says otherwise. Every sensor register is
// a bridged board row: 0x1000 + page, register << 8 | data. The 43 rows of
// the second set-up table not given are not known: nothing is sent in their
// place.
#include "support/bridged_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm08290kpb_writes_test {

constexpr uint16_t kUsb3 = 0x116C, kUsb2 = 0x116D;
const char kSuite[] = "Mtr3ispm08290kpbWrites";
// Board generations: before 0x0200 the old board, 0x0200 to 0x04FF a new
// board with the old window logic, 0x0500 to 0x0FFF the new window logic;
// from 0x1000 on the old board again.
constexpr uint16_t kOld = 0x0100, kNewBoard = 0x0300, kBeyond = 0x1000;

using namespace bridged;

// SHS in page 0's 0x0C/0x0D, VMAX in the board's 0x4000 (high) and 0x5000.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {Br(0, 0x0C, shs & 0xFF), Br(0, 0x0D, shs >> 8 & 0xFF), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// The 11-bit code 2048 - floor(204800 / g) in page 0's 0x0A/0x0B.
Rows Gain(uint16_t code) { return {Br(0, 0x0A, code & 0xFF), Br(0, 0x0B, code >> 8 & 0x07)}; }

// The full mode's window w x h at x and the sensor's row y: its columns x to
// x + w + 24, its rows from y / 2 with (2160 - h) / 2 left out; the crop
// w / 4 and 4 with the new window logic, w / 6 and 3 before it.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool newWindow = true) {
  const uint16_t e = x + w + 24, half = y / 2, o = (2160 - h) / 2;
  return {Br(0, 0x38, x & 0xFF),
          Br(0, 0x39, x >> 8 & 0x1F),
          Br(0, 0x3A, e & 0xFF),
          Br(0, 0x3B, e >> 8 & 0x1F),
          Br(0, 0xE0, half & 0xFF),
          Br(0, 0xE1, half >> 8 & 0x0F),
          Br(0, 0xDE, o & 0xFF),
          Br(0, 0xDF, o >> 8 & 0x07),
          B(0xA200, newWindow ? w / 4 : w / 6),
          B(0xA400, h),
          B(0xA600, newWindow ? 4 : 3),
          B(0xA800, 38)};
}
// Binned, the crop alone: w / 4, h, (x + 4) / 4, y + 6 (y + 17 before the
// new window logic).
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool newWindow = true) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, (x + 4) / 4), B(0xA800, y + (newWindow ? 6 : 17))};
}

// 10 ms at 330: (480000 + 165) / 330 = 1455 lines. In full V0 = 2 x 2160 +
// 142 = 4462: SHS 3007. Binned V0 = 2226: SHS 771.
const Rows kExposureFull10ms = Exposure(3007, 4462);
const Rows kExposureBinned10ms = Exposure(771, 2226);

// The readouts: 0x2000 the mode, the sensor's mode rows, then the whole
// window with the speed again (line, exposure).
Rows Mode(uint16_t mode, std::initializer_list<uint8_t> data, const Rows& window, const Rows& exposure) {
  Rows rows = {B(0x2000, mode)};
  const uint8_t regs[] = {0x37, 0xDD, 0x03, 0x04, 0x05, 0x06, 0x07, 0xE2};
  const uint8_t* d = data.begin();
  for (const uint8_t r : regs) rows.push_back(Br(0, r, *d++));
  return Join<Row>({rows, window, {B(0x8000, 330)}, exposure});
}
Rows FullMode(bool newWindow = true) {
  return Mode(0, {0x01, 0x01, 0x22, 0x00, 0x07, 0x00, 0xA2, 0x00}, FullWindow(3840, 2160, 0, 0, newWindow),
              kExposureFull10ms);
}
Rows BinnedMode(bool newWindow = true) {
  return Mode(1, {0x00, 0x00, 0x33, 0x02, 0x27, 0x00, 0xB1, 0x02}, BinnedWindow(1920, 1080, 0, 0, newWindow),
              kExposureBinned10ms);
}

// The start: the board's white balance and matrix (the ISP hook), 100 ms,
// the depth, the readout, table A, the four 16-bit values V low byte first
// (0x113C in full, 0x0880 binned), table B's given rows with its pauses,
// the gate closed and opened, the board ISP (on, gamma, Bayer phase and
// demosaic method d), then 0xEE00 on a new board.
Rows StartRows(const Rows& mode, uint16_t v, uint16_t d, bool newBoard) {
  Rows rows =
      Join<Row>({{B(0xFC00, 1), B(0xF800, 1), P(100), B(0x0200, 0)},
                 mode,
                 {Br(0, 0x08, 0x00), Br(0, 0x0E, 0x00), Br(0, 0x0F, 0x00), Br(0, 0x12, 0x00), Br(0, 0x1A, 0x00),
                  Br(0, 0x45, 0x00), Br(0, 0x00, 0x1A), Br(0, 0x3E, 0x00), Br(1, 0x20, 0x80), Br(1, 0x21, 0x00),
                  Br(1, 0x22, 0x03), Br(1, 0x29, 0x68), Br(1, 0x2A, 0x03), Br(1, 0x2D, 0x02), Br(1, 0x0B, 0x00),
                  Br(0, 0xEE, 0x01)},
                 {Br(3, 0x2C, v & 0xFF), Br(3, 0x2D, v >> 8), Br(3, 0x4A, v & 0xFF), Br(3, 0x4B, v >> 8),
                  Br(5, 0xB6, v & 0xFF), Br(5, 0xB7, v >> 8), Br(5, 0xB8, v & 0xFF), Br(5, 0xB9, v >> 8)},
                 {P(15), Br(0, 0xE6, 0x01), Br(0, 0xE8, 0x01), Br(0, 0x00, 0x18), P(10), Br(0, 0x01, 0x10),
                  Br(0, 0x09, 0x01), Br(0, 0x6B, 0x07), Br(0, 0xEE, 0x01)},
                 {B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF), B(0xF200, 1), B(0xFA00, 1), B(0xF400, d), B(0xF600, d)}});
  if (newBoard) rows.push_back(B(0xEE00, 1));
  return rows;
}

// A still switch: the gate closed twice 10 ms apart, the readout, 25 ms, the
// ISP's Bayer phase and demosaic method d, the gate closed and opened.
Rows StillRows(const Rows& mode, uint16_t d) {
  return Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0)},
                    mode,
                    {P(25), B(0xF400, d), B(0xF600, d), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}});
}

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         StartUp(kUsb3, StartRows(FullMode(), 0x113C, 4, true), 0),
         StartUp(kUsb3, StartRows(BinnedMode(), 0x0880, 2, true), 1),
         // A new board with the old window logic: the crop in sixths, yet
         // Bayer phase and demosaic method 4 in full and 0xEE00.
         OnBoard(kNewBoard, StartUp(kUsb3, StartRows(FullMode(false), 0x113C, 4, true), 0)),
         // The old board: 2 in every mode, no 0xEE00.
         OnBoard(kOld, StartUp(kUsb3, StartRows(FullMode(false), 0x113C, 2, false), 0)),
         OnBoard(kOld, StartUp(kUsb3, StartRows(BinnedMode(false), 0x0880, 2, false), 1)),
         OnBoard(kBeyond, StartUp(kUsb3, StartRows(FullMode(false), 0x113C, 2, false), 0)),
     }},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // (0 + 165) / 330 = 0 lines and 20 us's 3 are held at 4: SHS 4458.
           {"0 us", {ExpoTime(0)}, Exposure(4458, 4462)},
           {"20 us", {ExpoTime(20)}, Exposure(4458, 4462)},
           // 30585 us: (1468080 + 165) / 330 = 4449 lines, below 4462 - 12:
           // SHS 13.
           {"4449 lines", {ExpoTime(30585)}, Exposure(13, 4462)},
           // 30591 us: 4450 lines: VMAX 4450 + 12, SHS 12.
           {"4450 lines", {ExpoTime(30591)}, Exposure(12, 4462)},
           // 15 s: 720000165 / 330 = 2181818 lines, VMAX 2181830 = 0x214046.
           {"15 s", {ExpoTime(15000000)}, Exposure(12, 2181830)},
       }},
      {kUsb3,
       Started(1),
       {
           {"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms},
           // 46000 us: 6691 lines beyond 2226 - 12: VMAX 6703.
           {"binned long", {ExpoTime(46000)}, Exposure(12, 6703)},
       }}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // 2048 - 1365 = 683 = 0x2AB.
           {"150", {ExpoGain(150)}, Gain(683)},
           // 2048 - 40 = 2008 = 0x7D8.
           {"5000", {ExpoGain(5000)}, Gain(2008)},
       }}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, 660),
         Line(kUsb3, 0, k8, 1, 440),
         Line(kUsb3, 0, k8, 2, 330),
         // The fast link doubles at high bit depth in full only.
         Line(kUsb3, 0, k12, 0, 1320),
         Line(kUsb3, 0, k12, 2, 660),
         Line(kUsb3, 1, k8, 0, 660),
         Line(kUsb3, 1, k12, 1, 440),
         Line(kUsb2, 0, k8, 0, 5280),
         Line(kUsb2, 0, k8, 2, 2640),
         Line(kUsb2, 1, k8, 1, 1760),
         // The slow link doubles at high bit depth in either mode.
         Line(kUsb2, 0, k12, 2, 5280),
         Line(kUsb2, 1, k12, 0, 5280),
         Line(kUsb2, 1, k12, 2, 2640),
     }},
    {kSuite,
     "Window",
     {
         // Centred: the sensor's row 2160 - 2060 = 100 (halved 50), (2160 -
         // 1960) / 2 = 100 rows left out; V0 = 3920 + 142 = 4062: SHS 2607.
         WindowWrites(kUsb3, 0, {0, 100, 3840, 2060},
                      Join<Row>({FullWindow(3840, 1960, 0, 100), {B(0x8000, 330)}, Exposure(2607, 4062)})),
         // Not centred: the rows count from the bottom, 2160 - 1000 = 1160
         // (halved 580); columns 1200 to 2424; V0 = 2000 + 142: SHS 687.
         WindowWrites(kUsb3, 0, {1200, 0, 2400, 1000},
                      Join<Row>({FullWindow(1200, 1000, 1200, 1160), {B(0x8000, 330)}, Exposure(687, 2142)})),
         // The old window logic: the crop 1200 / 6 = 200, 3.
         OnBoard(kNewBoard,
                 WindowWrites(
                     kUsb3, 0, {1200, 0, 2400, 1000},
                     Join<Row>({FullWindow(1200, 1000, 1200, 1160, false), {B(0x8000, 330)}, Exposure(687, 2142)}))),
         // Binned: the crop at the region's own left and top, V0 still 2226.
         WindowWrites(kUsb3, 1, {16, 8, 336, 248},
                      Join<Row>({BinnedWindow(320, 240, 16, 8), {B(0x8000, 330)}, kExposureBinned10ms})),
         OnBoard(kOld, WindowWrites(
                           kUsb3, 1, {16, 8, 336, 248},
                           Join<Row>({BinnedWindow(320, 240, 16, 8, false), {B(0x8000, 330)}, kExposureBinned10ms}))),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned", {StillResolution(1, 1, 0)}, StillRows(BinnedMode(), 2)},
        {"back to the full frame", {StillResolution(1, 0, 0)}, StillRows(FullMode(), 4)}}},
      OnBoard(kOld, {kUsb3,
                     Started(),
                     {{"to binned", {StillResolution(1, 1, 0)}, StillRows(BinnedMode(false), 2)},
                      {"back to the full frame", {StillResolution(1, 0, 0)}, StillRows(FullMode(false), 2)}}})}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), P(10), B(0x0A00, 0)})}},
});

// Columns in 24s, rows in 4s; in full at least 240 x 32, grown away from
// the nearer edge, then centred on the smaller margin; binned the aligned
// rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
                                    // Aligned to {3696, 0, 3816, 2160}; the right margin 24 is
                                    // not greater than 3696: grown leftward.
                                    {kUsb3, 0, {3700, 0, 3800, 2160}, {3576, 0, 3816, 2160}},
                                    {kUsb3, 0, {0, 100, 3840, 200}, {0, 100, 3840, 2060}},
                                    // Aligned to {48, 1968, 504, 1976}; 8 rows grow to 32
                                    // upward (the bottom margin 184 is not greater than
                                    // 1968), then the top takes the smaller margin 184.
                                    {kUsb3, 0, {48, 1968, 500, 1975}, {48, 184, 504, 1976}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 120, 40}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace mtr3ispm08290kpb_writes_test
}  // namespace vantrel::test::cases
