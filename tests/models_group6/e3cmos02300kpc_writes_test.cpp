// E3CMOS02300KPC's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 1 and the default
// exposure of 94 ms, unless a case says otherwise. Every sensor register
// is a Sony I2C write ('S'); 0x3001 is the sensor's register hold. Lines
// are (t - 3.85) x 150.5 / HMAX, truncated.
#include <gtest/gtest.h>

#include "support/cmos_camera.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos02300kpc_writes_test {

constexpr uint16_t kUsb3 = 0x3723, kUsb2 = 0x4723;
const char kSuite[] = "E3cmos02300kpcWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// VMAX in 0x3018..0x301A and SHS in 0x3020..0x3022, held.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3001, 1),          S(0x3018, vmax & 0xFF),     S(0x3019, vmax >> 8 & 0xFF), S(0x301A, vmax >> 16 & 1),
          S(0x3020, shs & 0xFF), S(0x3021, shs >> 8 & 0xFF), S(0x3022, shs >> 16 & 1),    S(0x3001, 0)};
}
// HMAX in 0x301B/0x301C, held.
Rows Line(uint16_t hmax) { return {S(0x3001, 1), S(0x301B, hmax & 0xFF), S(0x301C, hmax >> 8), S(0x3001, 0)}; }

// 94 ms at HMAX 3750: 93996.15 x 150.5 / 3750 = 3772 lines, not below
// 1320: SHS 0, VMAX 3773.
const Rows kDefaultMode0 = Exposure(0, 3773);
// At HMAX 4500: 3143 lines; VMAX 3144 in either mode.
const Rows kAt4500 = Exposure(0, 3144);

// The base list: the hold, the four analogue settings known of 95 (the
// rest never sent), the closing rows and 20 ms.
const Rows kBase = {S(0x3001, 0x01),
                    S(0x311D, 0x0A),
                    S(0x3123, 0x0F),
                    S(0x3147, 0x87),
                    S(0x31E1, 0x9E),
                    S(0x305C, 0x2C),
                    S(0x305D, 0x00),
                    S(0x305E, 0x2C),
                    S(0x305F, 0x00),
                    S(0x3063, 0x54),
                    S(0x3009, 0x00),
                    S(0x3001, 0x00),
                    P(20)};
// The reset, the base list, the hold, the depth and the four settings after it.
Rows Program(uint16_t depth = 0) {
  return Join<Row>(
      {{S(0x3003, 1), P(20)},
       kBase,
       {S(0x3001, 1), B(0x0200, depth), S(0x3044, 0x61), S(0x3007, 0x00), S(0x3047, 0x08), S(0x3046, 0x00)}});
}
// The mode's board register and, after 10 ms, its readout and shortest
// frame (1320 = 0x528 lines full, 660 = 0x294 binned).
Rows ModeTable(int mode) {
  return mode ? Rows{B(0x2000, 1),    P(10),           S(0x3005, 0x10), S(0x3006, 0x22),
                     S(0x3018, 0x94), S(0x3019, 0x02), S(0x301A, 0x00)}
              : Rows{B(0x2000, 0),    P(10),           S(0x3005, 0x11), S(0x3006, 0x00),
                     S(0x3018, 0x28), S(0x3019, 0x05), S(0x301A, 0x00)};
}
const Rows kRun = {S(0x3049, 0x0A), S(0x300A, 0x00), S(0x300B, 0x00), S(0x300E, 0x00),
                   S(0x3001, 0x00), S(0x3002, 0x00), S(0x3000, 0x00), P(25)};

Rows StartRows(int mode, uint16_t hmax, const Rows& exposure) {
  return Join<Row>({Program(), ModeTable(mode), Line(hmax), exposure, kRun});
}

// A still switch's closing rows around the gain again (100 %: 0).
const Rows kStillEnd = {S(0x3049, 0x0A), S(0x300A, 0x00), S(0x300B, 0x00), S(0x3001, 0x00),
                        S(0x3014, 0),    S(0x3002, 0x00), S(0x3000, 0x00), P(25)};

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(0, 3750, kDefaultMode0), 0), StartUp(kUsb3, StartRows(1, 4500, kAt4500), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           // 240.15 x 150.5 / 3750 = 9.64: 9 lines, SHS = 1320 - 9 - 1.
           {"244 us", {ExpoTime(244)}, Exposure(1310, 1320)},
           // Less than 3.85 us is taken as one line.
           {"0 us", {ExpoTime(0)}, Exposure(1318, 1320)},
           // 32890.15 x 150.5 / 3750 = 1319.99: 1319 lines, still inside the frame.
           {"1319 lines", {ExpoTime(32894)}, Exposure(0, 1320)},
           // 1320 lines: SHS 0, the frame one line longer.
           {"1320 lines", {ExpoTime(32895)}, Exposure(0, 1321)},
           // 131072 lines would need VMAX 0x20001: the frame stays 0x1FFFF.
           {"0x20000 lines", {ExpoTime(3265918)}, Exposure(0, 0x1FFFF)},
       }}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, {S(0x3014, 0)}},
           // log10(2) x 66.67 = 20.07.
           {"200", {ExpoGain(200)}, {S(0x3014, 20)}},
           // log10(50) x 66.67 = 113.3.
           {"5000", {ExpoGain(5000)}, {S(0x3014, 113)}},
       }}}},
    {kSuite,
     "Speed",
     {
         SpeedWrites(kUsb3, 0, k8, 0, Line(4500)),
         SpeedWrites(kUsb3, 0, k8, 1, Line(3750)),
         SpeedWrites(kUsb3, 0, k8, 2, Line(3120)),
         SpeedWrites(kUsb3, 0, k12, 0, Line(5250)),
         SpeedWrites(kUsb3, 0, k12, 2, Line(3750)),
         SpeedWrites(kUsb3, 1, k8, 0, Line(5400)),
         SpeedWrites(kUsb3, 1, k12, 1, Line(4500)),
         SpeedWrites(kUsb3, 1, k8, 2, Line(3600)),
         SpeedWrites(kUsb3, 0, k8, 3, Line(3750)),
         SpeedWrites(kUsb2, 0, k8, 0, Line(9500)),
         SpeedWrites(kUsb2, 0, k12, 0, Line(19000)),
         SpeedWrites(kUsb2, 0, k8, 1, Line(8500)),
         SpeedWrites(kUsb2, 0, k12, 2, Line(15000)),
         SpeedWrites(kUsb2, 1, k8, 0, Line(7750)),
         SpeedWrites(kUsb2, 1, k12, 1, Line(10500)),
         SpeedWrites(kUsb2, 1, k8, 2, Line(3750)),
         SpeedWrites(kUsb2, 1, k12, 3, Line(3750)),
     }},
    {kSuite,
     "BitDepth",
     {{kUsb3,
       Started(),
       {{"to 12 bits",
         {PixelFormat(k12), HighBitDepth(1)},
         // Speed 1's line at 12 bits, 4500.
         Join<Row>({{B(0x0200, 1)}, Line(4500), kAt4500})}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(1),
       {{"binned preview, full still",
         {StillResolution(0, 1, 0)},
         // Speed 0's line 4500, 5 ms, 2^2 x 94000 / 1^2 = 376000 us:
         // 375996.15 x 150.5 / 4500 = 12574 lines, VMAX 12575.
         Join<Row>({Program(), ModeTable(0), Line(4500), {P(5)}, Exposure(0, 12575), kStillEnd})},
        {"back to the binned preview",
         {StillResolution(0, 0, 0)},
         // The user's speed 1 again (4500 binned) and its exposure.
         Join<Row>({Program(), ModeTable(1), Line(4500), kAt4500, kStillEnd})}}},
      {kUsb3,
       Started(0),
       {{"full preview, binned still",
         {StillResolution(1, 1, 0)},
         // Speed 0's line 5400, 94000 / 4 = 23500 us: 654 lines below 660,
         // SHS = 660 - 654 - 1.
         Join<Row>({Program(), ModeTable(1), Line(5400), {P(5)}, Exposure(5, 660), kStillEnd})},
        {"back",
         {StillResolution(1, 0, 0)},
         Join<Row>({Program(), ModeTable(0), Line(3750), kDefaultMode0, kStillEnd})},
        {"full preview, full still",
         {StillResolution(0, 1, 0)},
         // The same mode: the exposure as it is, at speed 0's 4500.
         Join<Row>({Program(), ModeTable(0), Line(4500), {P(5)}, kAt4500, kStillEnd})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {S(0x3003, 1)})}},
    {kSuite,
     "SilentSensor",
     {// Every identifier read fails: retried every 30 ms, the start given up
      // once more than 2000 ms have passed.
      SilentSensorStart(kUsb3, FailWrites(0x3010, 1000), {S(0x3014, 0)})}},
});

// The open: on firmware from revision 256 the new open request, then on
// every revision the board's stream step 0 (request 0x01, value 0, index
// 15), whose result is the open's.
uint16_t g_revision = 0;
void Revision(VsimConfig& c) { c.revision = g_revision; }

TEST(E3cmos02300kpcOpen, NewOpenFromRevision256ThenStreamStepZero) {
  for (const uint16_t revision : {0x0100, 0x0010}) {
    SCOPED_TRACE(testing::Message() << std::hex << "revision 0x" << revision);
    g_revision = revision;
    CmosCamera cam(kUsb3, Revision);
    ASSERT_NE(nullptr, cam.handle);
    std::vector<uint8_t> requests;
    for (const VsimRecord& r : cam.Records()) {
      if (r.kind != VSIM_RECORD_CONTROL || (r.request != 0x87 && r.request != 0x01)) continue;
      requests.push_back(r.request);
      if (r.request == 0x01) {
        EXPECT_EQ(0, r.value);
        EXPECT_EQ(15, r.index);
      }
    }
    const std::vector<uint8_t> want =
        revision >= 0x0100 ? std::vector<uint8_t>{0x87, 0x01} : std::vector<uint8_t>{0x01};
    EXPECT_EQ(want, requests);
    EXPECT_EQ(S_OK, cam.Impl()->EnsureOpen());
  }
}

}  // namespace e3cmos02300kpc_writes_test
}  // namespace vantrel::test::cases
