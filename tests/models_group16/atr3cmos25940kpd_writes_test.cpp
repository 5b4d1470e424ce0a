// ATR3CMOS25940KPD's writes read from its documentation, apart from the
// model's code: the colour twin of ATR3CMOS25940KME with the board's ISP.
// What it does otherwise: its ISP set up after the mode program, the packet
// layout sent by the speed rather than the window, two of the window's
// board columns, the long exposure released without the 100 ms pause, an
// open that only polls the chip. Single writes and pair lists ('L' ends
// one). On a started camera of the fast row, 8-bit samples, speed 2, low
// noise off, mode 0, video mode, unless a case says otherwise.
#include "models_group16/gated_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos25940kpd_writes_test {

using cooled9568rows::B;
using cooled9568rows::kFlush;
using cooled9568rows::kList;
using cooled9568rows::Lists;
using cooled9568rows::P;
using cooled9568rows::S;
using gatedrows::kSkip;

constexpr uint16_t kFast = 0x12B9, kSlow = 0x12BA;
const char kSuite[] = "Atr3cmos25940kpdWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8;

std::vector<Step> Started(int64_t res = 0) { return gatedrows::Started(res, k8, 0); }

// The speed: the packets of the window first, then the line period and
// 0x1D00 = 400 at 8 bits.
Rows Speed(uint32_t w, uint32_t h, uint32_t line) {
  return Join<Row>({gatedrows::Packets(w, h, false), {B(0x8000, line), B(0x1D00, 400)}});
}
// The window's table: Y, V = h + 40, the board's w / 4, h, column X and row
// constant A.
Rows WindowTable(uint32_t w, uint32_t h, uint32_t y, uint32_t x, uint32_t a) {
  const uint32_t v = h + 40;
  return {S(0x0008, y & 0xFF), S(0x0009, (y >> 8) & 0x3F),
          S(0x000A, v & 0xFF), S(0x000B, (v >> 8) & 0x3F),
          B(0xA200, w >> 2),   B(0xA400, h),
          B(0xA600, x),        B(0xA800, a)};
}

// A window of 320 x 200 at (64, 8) in one mode: the sensor's first row,
// the board's column and row constant, then the speed with the packets.
struct WindowCase {
  const char* name;
  int64_t res;
  Rows rows;
};
const WindowCase kWindows[] = {
    // Mode 0's column (64 + 24) >> 2 = 22 as the monochrome twin's.
    {"mode 0", 0, Join<Row>({WindowTable(320, 200, 33, 22, 0x2D), Speed(320, 200, 1200)})},
    // (64 + 24) >> 2 = 22 where the twin writes 24.
    {"binned 2", 1, Join<Row>({WindowTable(320, 200, 41, 22, 0x17), Speed(320, 200, 906)})},
    // (64 + 16) >> 2 = 20 where the twin writes 22.
    {"binned 3", 2, Join<Row>({WindowTable(320, 200, 51, 20, 0x17), Speed(320, 200, 454)})},
};
std::vector<Camera> WindowCameras() {
  std::vector<Camera> cameras;
  for (const WindowCase& c : kWindows)
    cameras.push_back(Lists(kFast, Started(c.res), {{c.name, {WriteRoi(64, 8, 384, 208)}, c.rows, Match::Leading}}));
  return cameras;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     // The start table; 8 bits; mode 0 with its table and the whole frame's
     // window (no packets there), the speed with the packets; then the ISP
     // (Bayer 4, demosaic 4), 10 ms, the gate open, 0xEE00 = 1.
     {gatedrows::StartAt(
         kFast, 0, "mode 0",
         Join<Row>({{B(0xBF00, 0x00EE), B(0x0200, 0), B(0x2000, 0), B(0x0300, 1), S(0x0001, 0x00), kSkip},
                    WindowTable(6224, 4168, 25, 6, 0x2D),
                    Speed(6224, 4168, 1200),
                    {kSkip, kList, B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4), P(10), B(0x0A00, 0xFFFF),
                     B(0xEE00, 1)}}))}},
    {kSuite,
     "Speed",
     // Speed 1 on the fast row (1606), 0 on the slow one (29500).
     {Lists(kFast, Started(), {{"fast 1", {SetSpeed(1)}, Speed(6224, 4168, 1606), Match::Leading}}),
      Lists(kSlow, Started(), {{"slow 0", {SetSpeed(0)}, Speed(6224, 4168, 29500), Match::Leading}})}},
    {kSuite, "Window", WindowCameras()},
    {kSuite,
     "Trigger",
     // Above 5 s: the release's 0xB600 = 1 right after sensor 0x01EE = 5.
     {Lists(kFast, Join<Step>({Started(), {TriggerMode(1), ExportExpoTime(6000000)}}),
            {{"one above 5 s",
              {Trigger(1)},
              Join<Row>({{S(0x0003, 0x10), B(0x0A00, 0), B(0x0A00, 1), P(10), B(0x0A00, 0), S(0x0003, 0x11),
                          B(0xB600, 1), P(1)},
                         kFlush,
                         {P(10), B(0x0A00, 1), P(5), S(0x01EE, 0x05), B(0xB600, 1)}})}})}},
    {kSuite,
     "Caps",
     // The trigger reload and the board's processor.
     {Lists(kFast, {Open()}, {{"caps", {Caps(5)}, {}}})}},
});

}  // namespace atr3cmos25940kpd_writes_test
}  // namespace vantrel::test::cases
