// The writes of U3CMOS02070KPB (0x3312 on USB 3.0, 0x4312 its USB 2.0 row),
// a colour CMOS camera of 16-bit sensor registers in the 0x3000 range, read
// from its documentation apart from the model's code: 'S' a sensor register
// written with request 0x0B, 'P' a wait.
//
// Lines (0x3012) = (t x c + L / 2) / L at c = 80, 90, 98 for speeds 0, 1, 2,
// L twice the line register (0x300C). Started at speed 2, exposure 94 ms.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos02070kpb_writes_test {

constexpr uint16_t k2070 = 0x3312, k2070Usb2 = 0x4312;
const char kSuite[] = "U3cmos02070kpbWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The nineteen start-up rows.
Rows Program() {
  return {S(0x301A, 0x00D8),
          P(100),
          S(0x3021, 0x0100),
          P(30),
          S(0x301A, 0x10D8),
          S(0x30B0, 0),
          S(0x3064, 0x1902),
          S(0x31AC, 0x0C0C),
          S(0x3082, 9),
          S(0x30BA, 0x06EC),
          S(0x3064, 0x1802),
          S(0x31AE, 0x0301),
          S(0x301A, 0x10D8),
          P(100),
          S(0x302A, 6),
          S(0x302E, 10),
          S(0x3030, 0x93),
          S(0x302C, 1),
          P(100)};
}
// The window: increment 1, columns from 134, rows from 6 (four more rows at
// 1280 x 720, and at 1920 x 1080 on USB 2.0), the frame length.
Rows Window(int res, bool usb3) {
  const uint32_t x1 = res ? 1413 : 2053, y1 = res ? 729 : usb3 ? 1085 : 1089, frame = res ? 800 : 1200;
  return {S(0x30A2, 1),  S(0x30A6, 1),     S(0x3004, 134), S(0x3008, x1),     S(0x3002, 6),
          S(0x3006, y1), S(0x300A, frame), S(0x3040, 0),   S(0x301A, 0x10DE), P(10)};
}
Rows Clock(uint32_t multiplier) {
  return {S(0x301A, 0x10D8), P(100), S(0x3030, multiplier), P(100), S(0x301A, 0x10DC)};
}

const bool kCases = AddCases({
    // At 1280 x 720 on USB 3.0: the line 1150 (L = 2300), speed 2's clock
    // and (9,212,000 + 1150) / 2300 = 4005 lines. At 1920 x 1080 on USB
    // 2.0: the line 3000 (L = 6000): 1535 lines. The stop ends on the
    // standby word.
    {kSuite,
     "Start",
     {{k2070,
       {Open(), Size(1)},
       {{"usb3",
         {Start(1)},
         Join<Row>({Program(), Window(1, true), {S(0x300C, 1150)}, Clock(147), {S(0x3012, 4005)}}),
         Match::Within},
        {"stop", {Stop()}, {S(0x301A, 0x10C8)}, Match::Ending}},
       Reader::CmosFpga},
      {k2070Usb2,
       {Open(), Size(0)},
       {{"usb2",
         {Start(0)},
         Join<Row>({Program(), Window(0, false), {S(0x300C, 3000)}, Clock(147), {S(0x3012, 1535)}}),
         Match::Within}},
       Reader::CmosFpga}}},
    // A still of 1920 x 1080 on USB 2.0 from 1280 x 720: the line 3000,
    // speed 0's clock, 5 ms, the exposure at 80 ((7,520,000 + 3000) / 6000
    // = 1253), the window.
    {kSuite,
     "Still",
     {{k2070Usb2,
       Started(1),
       {{"enter",
         {StillResolution(0, 1, 0)},
         Join<Row>({{P(10), S(0x300C, 3000)}, Clock(120), {P(5), S(0x3012, 1253)}, Window(0, false)}),
         Match::Leading}},
       Reader::CmosFpga}}},
});

}  // namespace u3cmos02070kpb_writes_test
}  // namespace vantrel::test::cases
