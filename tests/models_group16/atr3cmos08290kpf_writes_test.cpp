// ATR3CMOS08290KPF's writes read from its documentation, apart from the
// model's code: ATR3CMOS08290KPC's cooled colour 3840 x 2160 Sony sensor
// (chip 0x485A at board register 0xFFFF) behind the board's I2C master ('S'
// rows, one request each) on a board without I/O lines ('B' rows single
// writes): the gate 0x0A00 is its trigger. Two readout modes, 3840 x 2160
// (0) and 1920 x 1080 binned (1), that are the resolution index; times in
// clocks of 34.783 MHz. On a camera of the USB 3 row, 8-bit samples, speed
// 2 (the row's default), mode 0, video mode, unless a case says otherwise.
#include "models_group15/sensor_485a_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08290kpf_writes_test {

using namespace sensor485arows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x12F6;
const char kSuite[] = "Atr3cmos08290kpfWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// The speed: the window's packets in 512-byte blocks a line (R the line's
// rest in eights, B its whole blocks; 0x5A00 = R x 256 + B, then the
// frame's lines x (B + 1 when R is not 0) over two words; at high bit depth
// in fours and 256-pixel blocks), the line L, 0x1D00 = 3000.
Rows Speed(uint16_t layout, uint32_t packets, uint32_t line) {
  return {B(0x5A00, layout), B(0x5C00, packets), B(0x5E00, packets >> 16), B(0x8000, line), B(0x1D00, 3000)};
}
// 3840 at 8 bits: R = 480 & 63 = 32, B = 7, 0x5A00 = 0x2007, 8 blocks a
// line, 2160 x 8 = 17280; at 12 bits R = 960 & 63 = 0, B = 15, 2160 x 15 =
// 32400.
const Rows kSpeedFull = Speed(0x2007, 17280, 510);

// One exposure: SHS S in the sensor's hold, then the board's frame V and
// the exposure clocks E.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e) {
  return {
      S(0x3001, 1),       S(0x3050, s & 0xFF), S(0x3051, (s >> 8) & 0xFF), S(0x3052, (s >> 16) & 0x0F), S(0x3001, 0),
      B(0x4000, v >> 16), B(0x5000, v),        B(0xEC05, e >> 16),         B(0xEC06, e & 0xFFFF)};
}
// 10 ms at line 510: E = 347,830, L = 682.0 + 0.5 = 682, V = 2160 + 90 =
// 2250, S = 1568.
const Rows kExposure10ms = Exposure(1568, 2250, 347830);

Camera Lists(std::vector<Step> setup, std::vector<Check> checks) {
  return {kUsb3, std::move(setup), std::move(checks), Reader::Lists};
}

std::vector<Step> Started(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The start-up: (100 ms) the board's mode 0, 10 ms, the mode set-up, the 27
// pairs, the sample width, the readout mode's table, its whole window and
// the speed (then the exposure the speed sends again), the black level, the
// sensor running, 20 ms, the ISP (Bayer 2, demosaic 2).
Rows StartRows(uint16_t v311c, bool wide, const Rows& mode, const Rows& window, const Rows& speed) {
  return Join<Row>({{B(0x2000, 0), P(10)},
                    StartMode(v311c),
                    kSetup,
                    {B(0x0200, wide ? 1 : 0)},
                    mode,
                    window,
                    speed,
                    {{'U', 0, 0}, S(0x30DC, 0x0F), S(0x30DD, 0x00), S(0x3000, 0x00), P(20)},
                    {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 2)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists({Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 0",
              {Start(0)},
              StartRows(0xC0, false, kMode0, Window0(3840, 2160, 0, 0, 12), kSpeedFull),
              Match::Within}}),
      Lists({Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
            {{"mode 0, 12 bits",
              {Start(0)},
              StartRows(0xC0, true, kMode0, Window0(3840, 2160, 0, 0, 12), Speed(15, 32400, 1020)),
              Match::Within}}),
      // 1920 at 8 bits: R = 240 & 63 = 48, B = 3, 1080 x 4 = 4320.
      Lists({Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 1",
              {Start(1)},
              StartRows(0x9B, false, kMode1, Window1(1920, 1080, 0, 0, 6), Speed(0x3003, 4320, 380)),
              Match::Within}}),
      // The sample width refused: the start-up ends there.
      Lists({Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), FailWrites(0x0200, 1)},
            {{"sample width refused", {Returns(kFailed, Start(0))}, {S(0x36A4, 0x41)}, Match::Ending}})}},
    {kSuite,
     "Exposure",
     {Lists(Started(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 100 us: E = 3478, L = 6.8 + 0.5 = 7, S = 2243.
                {"100 us", {ExpoTime(100)}, Exposure(2243, 2250, 3478)},
            }),
      // Line 358: 1 s is 34,783,000 clocks, L = 97,159 past 2250 - 6: V =
      // 97,165, S = 6.
      Lists(Join<Step>({Started(), {SetSpeed(4)}}),
            {{"1 s at speed 4", {ExpoTime(1000000)}, Exposure(6, 97165, 34783000)}}),
      // Mode 1: V = 2250 whatever the window; line 380: L = 915, S = 1335.
      Lists(Started(1), {{"10 ms binned", {ExpoTime(10000)}, Exposure(1335, 2250, 347830)}}),
      // The sensor's hold refused: the failure, no board timing.
      Lists(Started(),
            {{"sensor refuses", {FailWrites(0x3050, 1), Returns(kFailed, ExpoTime(10000))}, {S(0x3001, 1)}}})}},
    {kSuite,
     "Window",
     // Mode 0 counts the sensor's start from the right: 3840 - 336 = 3504.
     // 312 at 8 bits: R = 39, B = 0, one block a line: 372.
     {Lists(Started(), {{"region",
                         {WriteRoi(24, 28, 336, 400)},
                         Join<Row>({Window0(312, 372, 3504, 28, 12), Speed(39 * 256, 372, 510)}),
                         Match::Leading}}),
      // Mode 1 keeps the sensor's frame and crops on the board from the left.
      Lists(Started(1),
            {{"binned region", {WriteRoi(48, 40, 336, 400)}, Window1(288, 360, 48, 40, 6), Match::Leading}})}},
    {kSuite,
     "SampleWidth",
     // Stopped, 10 ms, the width, the speed for it, the flush, started.
     {Lists(Started(), {{"to 12 bits",
                         {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
                         Join<Row>({{kHalt, P(10), B(0x0200, 1)}, Speed(15, 32400, 1020)}),
                         Match::Leading},
                        {"tail", {HighBitDepth(1)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending}})}},
    {kSuite,
     "Gate",
     {Lists(Started(),
            {
                // The stored mode at the gate: shut, then open (video) or
                // shut again; 20 ms, the flush.
                {"software", {TriggerMode(1)}, Join<Row>({{B(0x0A00, 0), B(0x0A00, 0), P(20)}, kFlush})},
                {"video", {TriggerMode(0)}, Join<Row>({{B(0x0A00, 0), B(0x0A00, 0xFFFF), P(20)}, kFlush})},
            }),
      Lists(Join<Step>({Started(), {TriggerMode(1)}}),
            {
                {"free running", {Trigger(0xFFFF)}, {B(0x0A00, 0), B(0x0A00, 0xFFFF)}},
                {"three frames", {Trigger(3)}, {B(0x0A00, 0), B(0x0A00, 3)}},
                // The gate's first write refused: its failure, no count.
                {"gate refuses", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}},
            })}},
    {kSuite,
     "StartStep",
     {Lists(Started(), {{"video", {StartStep()}, {B(0x0A00, 0xFFFF), B(0xEE00, 1)}}}),
      // At speed 4 (line 358) 100 us is 3478 clocks, L = 9.7 + 0.5 = 10,
      // V = 2250, S = 2240 = 0x8C0; one frame through the gate; then the
      // real exposure and gain again, 5 ms, the flush, the stream.
      Lists(Join<Step>({Started(), {SetSpeed(4), TriggerModeStored(1)}}),
            {{"priming frame",
              {StartStep()},
              Join<Row>({Exposure(2240, 2250, 3478), {B(0x0A00, 0), B(0x0A00, 1), B(0x0A00, 0)}}),
              Match::Leading},
             {"priming tail", {StartStep()}, Join<Row>({kFlushRows, {B(0xEE00, 1)}}), Match::Ending},
             // The priming shutter refused: no board timing, the frame
             // released all the same.
             {"shutter refused",
              {FailWrites(0x3050, 1), StartStep()},
              {S(0x3001, 1), B(0x0A00, 0), B(0x0A00, 1), B(0x0A00, 0)},
              Match::Leading}})}},
    {kSuite,
     "Cooling",
     {Lists(Started(),
            {
                {"fan on", {Fan(1)}, {P(20), B(0xB000, 0)}},
                // The TEC block unpowered (20 ms, 100 ms), the fan and the TEC
                // off with 20 ms before each.
                {"fan off", {Fan(0)}, {P(20), P(20), B(0x4700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
                // A refused power-down is returned, the fan left running.
                {"fan off refused", {FailWrites(0x4700, 1), Returns(kFailed, Fan(0))}, {P(20), P(20), P(100)}},
                {"fan off, the fan refusing",
                 {FailWrites(0xE000, 1), Returns(kFailed, Fan(0))},
                 {P(20), P(20), B(0x4700, 0), P(100), P(20), P(20), B(0xF000, 0)}},
                {"target", {TecTarget(-100)}, {P(20), B(0x4800, 0xFF9C)}},
            })}},
    {kSuite,
     "Services",
     {Lists(Started(),
            {
                {"high conversion gain", {ConversionGain(1)}, {S(0x3034, 1)}},
                {"real time", {Realtime(1)}, {B(0xB600, 1)}},
                {"gain 200 %", {ExpoGain(200)}, Gain(20)},
                // The trigger reload, and 0x20000 from the capability byte
                // (56) the open read.
                {"capabilities", {Caps(0x20001)}, {}},
                {"stop", {Stop()}, {S(0x3000, 1)}},
            })}},
    {kSuite,
     "StillSwitch",
     // To the binned readout with the stream gated: the sensor in standby,
     // 20 ms, mode 1's table and window, then the sensor running and the
     // gate open.
     {Lists(Started(), {{"to mode 1",
                         {StillResolution(1, 1, 0)},
                         Join<Row>({{B(0x0A00, 0), S(0x3000, 1), P(20)}, kMode1, Window1(1920, 1080, 0, 0, 6)}),
                         Match::Leading},
                        {"tail", {StillResolution(1, 1, 0)}, {S(0x3000, 0), B(0x0A00, 0xFFFF)}, Match::Ending}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
         {kUsb3, 0, {30, 30, 40, 40}, {24, 28, 336, 400}},
         // Mode 1: the alignment alone.
         {kUsb3, 1, {30, 30, 40, 40}, {24, 28, 48, 40}},
     }},
});

}  // namespace atr3cmos08290kpf_writes_test
}  // namespace vantrel::test::cases
