// ATR3CMOS20890KPB's writes, read from its documentation apart from the
// model's code: the 5280 x 3956 sensor on the slow first cooled board, one
// request a register (USB 3 row 0x125A, USB 2.0 row 0x125B). A started
// camera is at resolution 0 with 8-bit samples, speed 3, high conversion
// gain and in video mode unless a case says otherwise. A sensor register
// A = V goes to board register 0x1000 + (A >> 8) with value
// (A & 0xFF) << 8 | V.
#include "support/cooled_1200_rows.h"
#include "support/first_5280_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos20890kpb_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows
using namespace first5280;   // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x125A, kUsb2 = 0x125B;
const char kSuite[] = "Atr3cmos20890kpbWrites";
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row kRead6000 = {'Q', 0x6000, 0};

// Resolution `res`'s readout list: the all-pixel one at 0 to 2, the
// binned one at 3 and 4, led by 0x201 = 0x0B (0x0F at resolution 4).
Rows ModeList(int res) {
  if (res <= 2) return kListP;
  return Join<Row>({{Sr(0x0201, res == 3 ? 0x0B : 0x0F)}, kListQ});
}

// Table G: the flush pulse between pauses of 1 ms.
const Rows kG = {P(1), B(0xE800, 1), P(1), B(0xE800, 0), P(1)};
const Rows kReArm = {B(0xB800, 1), B(0xB800, 0)};
// The trigger's normal sensor state (phase 1's head and the end of a long
// frame): the long readout's switch off, sensor 0x202 = 0xA1, 0x200 = 4.
const Rows kNormal = {B(0xB600, 0), Sr(0x0202, 0xA1), Sr(0x0200, 4)};
// The gate closed, 1 ms, the FIFO reset, table G.
Rows GateRestart() { return Join<Row>({{B(0x0A00, 0), P(1), kFifo}, kG}); }
// Trigger(n) for n = 0 or 0xFFFF with at most 5 s and no long frame
// before: phase 1, then the count once more (phase 3).
Rows StopOrRun(uint16_t n) {
  Rows phase1 = Join<Row>({kNormal, GateRestart()});
  if (n == 0xFFFF) phase1.push_back(B(0x0A00, 0xFFFF));
  return Join<Row>({phase1, GateRestart(), {B(0x0A00, n)}});
}

const bool kCases = AddCases(Lists({
    // Lines E = (t x 36 + L / 2) / L, at least 2; the base frame the
    // window's height + 34 (2 x height + 40 at resolution 2); below base - 2
    // lines the shutter is base - E, else the frame E + 2 and the shutter 2.
    {kSuite,
     "Exposure",
     {// Speed 0, L = 4510. 1000 us: (36,000 + 2255) / 4510 = 8 lines,
      // base 3956 + 34 = 3990, shutter 3982 = 0xF8E. 6 s: 216,002,255 /
      // 4510 = 47,894 lines, frame 47,896. 0 us: 2 lines, shutter 3988.
      {kUsb3,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3982, 3990)},
        {"6 s", {ExpoTime(6000000)}, Exposure(2, 47896)},
        {"0 us", {ExpoTime(0)}, Exposure(3988, 3990)}}},
      // Speed 3, L = 1804: 3600 s is (129,600,000,000 + 902) / 1804 =
      // 71,840,355 lines, frame 71,840,357 = 0x448_3265: 1096, 12901.
      {kUsb3, Started(), {{"3600 s", {ExpoTime(3600000000)}, Exposure(2, 71840357)}}},
      // Resolution 2 at speed 3 (L = 600), window 1978 rows: base 2 x 1978
      // + 40 = 3996. 66,542 us: (2,395,512 + 300) / 600 = 3993 lines, below
      // 3994: shutter 3. 66,559 us: 3994 lines, frame 3996, shutter 2.
      // 66,575 us: 3995 lines, frame 3997.
      {kUsb3,
       Started(2),
       {{"3993 lines", {ExpoTime(66542)}, Exposure(3, 3996)},
        {"3994 lines", {ExpoTime(66559)}, Exposure(2, 3996)},
        {"3995 lines", {ExpoTime(66575)}, Exposure(2, 3997)}}}}},
    // code = 4095 - 409500 / g in integers.
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {{"100 %", {ExpoGain(100)}, Gain(0)},
        {"300 %", {ExpoGain(300)}, Gain(2730)},        // 4095 - 1365 = 0xAAA
        {"2000 %", {ExpoGain(2000)}, Gain(3891)}}}}},  // 4095 - 204 = 0xF33
    // The line by connection, speed and resolution, doubled for high bit
    // depth on USB 2.0 only.
    {kSuite,
     "LineLengths",
     {SpeedWrites(kUsb3, 0, NX_PIXELFORMAT_RAW8, 0, {B(0x8000, 4510)}),
      SpeedWrites(kUsb3, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 4510)}),
      SpeedWrites(kUsb3, 1, NX_PIXELFORMAT_RAW8, 1, {B(0x8000, 3006)}),
      SpeedWrites(kUsb3, 2, NX_PIXELFORMAT_RAW8, 1, {B(0x8000, 900)}),
      SpeedWrites(kUsb3, 3, NX_PIXELFORMAT_RAW8, 2, {B(0x8000, 1024)}),
      SpeedWrites(kUsb3, 4, NX_PIXELFORMAT_RAW8, 3, {B(0x8000, 352)}),
      SpeedWrites(kUsb2, 0, NX_PIXELFORMAT_RAW8, 0, {B(0x8000, 16000)}),
      SpeedWrites(kUsb2, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 32000)}),
      SpeedWrites(kUsb2, 2, NX_PIXELFORMAT_RAW8, 1, {B(0x8000, 5974)}),
      SpeedWrites(kUsb2, 3, NX_PIXELFORMAT_RAW12, 2, {B(0x8000, 4424)}),
      SpeedWrites(kUsb2, 4, NX_PIXELFORMAT_RAW8, 3, {B(0x8000, 584)})}},
    // Conversion gain: 0x0600 = mode, then the list at resolutions 0 to 2.
    {kSuite,
     "ConversionGain",
     {{kUsb3,
       Started(),
       {{"low", {ConversionGain(0)}, Join<Row>({{B(0x0600, 0)}, kCgLow})},
        {"high", {ConversionGain(1)}, Join<Row>({{B(0x0600, 1)}, kCgHigh})}}},
      {kUsb3, Started(3), {{"binned by 3", {ConversionGain(1)}, {B(0x0600, 1)}}}}}},
    // The start: lists A and B, readout 0 on 0x2000, the all-pixel list,
    // the whole window (row 51, 3956 = 0xF74 rows, column 72 / 4 = 18,
    // M 23; 5280 columns: r = 660 & 0x3F = 20, q = 10, 11 x 3956 = 43,516
    // packets), the gate run, the speed (L = 1804) with the exposure again;
    // then 8-bit samples, high conversion gain and its list, 0x0800 = 0,
    // the sensor streaming, 0xEE00 = 1, 10 ms and the gate run again.
    {kSuite,
     "StartUp",
     {StartUp(kUsb3,
              Join<Row>({kTableA,
                         kTableB,
                         {B(0x2000, 0)},
                         ModeList(0),
                         Window(5280, 3956, 0, 51, 3956, 72, 23),
                         StopOrRun(0xFFFF),
                         {B(0x8000, 1804), kAny, B(0x0200, 0), B(0x0600, 1)},
                         kCgHigh,
                         {B(0x0800, 0), Sr(0x0200, 4), B(0xEE00, 1), P(10)},
                         StopOrRun(0xFFFF)}),
              0, true),
      // Resolution 3: readout 3, the binned list, the window 1760 x 1318
      // (row 51, 0x526 rows, column 24 / 4 = 6, M 9; r = 220 & 0x3F = 28,
      // q = 3, 4 x 1318 = 5272 packets); no conversion-gain list.
      StartUp(kUsb3,
              Join<Row>({{B(0x2000, 3)},
                         ModeList(3),
                         Window(1760, 1318, 0, 51, 1318, 24, 9),
                         StopOrRun(0xFFFF),
                         {B(0x8000, 886), kAny, B(0x0200, 0), B(0x0600, 1), B(0x0800, 0)}}),
              3, false),
      // Resolution 4: readout 4 and the binned list with 0x201 = 0x0F.
      StartUp(kUsb3, Join<Row>({{B(0x2000, 4)}, ModeList(4), {Sr(0x020E, 51)}}), 4, false)}},
    // Windows {left, top, right, bottom}: start row Y, rows R, offset O and
    // M by resolution; packets of 512 pixels (256 at high bit depth) with
    // a rest in 8-pixel units (4).
    {kSuite,
     "Window",
     {// 256 x 100 at 16, 10: Y = 61, column (16 + 72) / 4 = 22; r = 32,
      // q = 0, 100 packets; then the gate run and the speed.
      WindowWrites(kUsb3, 0, {16, 10, 272, 110},
                   Join<Row>({Window(256, 100, 16, 61, 100, 72, 23), StopOrRun(0xFFFF), {B(0x8000, 1804)}})),
      // The crop's whole frame 3952 x 3952: Y = 51, column 732 / 4 = 183;
      // r = 494 & 0x3F = 46, q = 7, 8 x 3952 = 31,616 packets.
      WindowWrites(kUsb3, 1, {0, 0, 0, 0}, Window(3952, 3952, 0, 51, 3952, 732, 23)),
      // Binned by 2: Y = 2 x 10 + 51 = 71, R = 200, column (16 + 36) / 4 =
      // 13, M 11.
      WindowWrites(kUsb3, 2, {16, 10, 272, 110}, Window(256, 100, 16, 71, 200, 36, 11)),
      // Binned by 9: Y = 9 x 8 + 51 = 123, R = 32, column (16 + 8) / 4 = 6.
      WindowWrites(kUsb3, 4, {16, 8, 272, 40}, Window(256, 32, 16, 123, 32, 8, 9)),
      // 12-bit samples: r = (256 >> 2) & 0x3F = 0, q = 1, 100 packets.
      WindowWrites(kUsb3, 0, {16, 10, 272, 110}, Window(256, 100, 16, 61, 100, 72, 23, true), NX_PIXELFORMAT_RAW12)}},
    // Triggers in trigger mode. Up to 5 s a count closes the gate, resets
    // the FIFO, pulses the flush and lets n frames through; 0 runs phase 1
    // first. A single frame past 5 s takes the long readout: the sensor's
    // mode register 0x200 gets the 6 (board register 0x0200, the sample
    // width, is left alone), and the next count up to 5 s restores the
    // sensor's state and pulses the re-arm 0xB800.
    {kSuite,
     "Trigger",
     {{kUsb3,
       Triggering(1000),
       {{"one frame", {Trigger(1)}, Join<Row>({GateRestart(), {B(0x0A00, 1)}})},
        {"three frames", {Trigger(3)}, Join<Row>({GateRestart(), {B(0x0A00, 3)}})},
        {"stop", {Trigger(0)}, StopOrRun(0)}}},
      {kUsb3,
       Triggering(6000000),
       {// Three frames past 5 s cannot be served: refused, nothing written.
        {"three long frames", {Returns(kInvalidArg, Trigger(3))}, {}},
        {"long frame", {Trigger(1)}, kLongFrame},
        {"a short frame after it",
         {ExportExpoTime(1000000), Trigger(1)},
         Join<Row>({kNormal, GateRestart(), {B(0x0A00, 1)}, kReArm}),
         Match::Within},
        {"and the next", {Trigger(1)}, Join<Row>({GateRestart(), {B(0x0A00, 1)}})}}},
      // A stop after a long frame: phase 1 with the re-arm, no second pass
      // while the exposure stays past 5 s.
      {kUsb3,
       Join<Step>({Triggering(6000000), {Trigger(1)}}),
       {{"stop", {Trigger(0)}, Join<Row>({kNormal, GateRestart(), kReArm})},
        {"the sample width kept", {ExportExpoTime(1000), Trigger(0)}, {B(0x0200, 0)}, Match::Last}}}}},
    // The trigger-mode switch closes or runs the gate, then 20 ms, the
    // FIFO reset, 30 ms.
    {kSuite,
     "TriggerMode",
     {TriggerModeChanges(kUsb3,
                         [](uint16_t n) {
                           return Join<Row>({StopOrRun(n), {P(20), kFifo, P(30)}});
                         })}},
    // Bit depth: the gate closed, 0x0200, the window again.
    {kSuite,
     "BitDepth",
     {{kUsb3,
       Started(),
       {{"wide", {HighBitDepth(1)}, Join<Row>({StopOrRun(0), {B(0x0200, 1), Sr(0x020E, 51)}}), Match::Within}}}}},
    // The stop: gate closed, sensor standby, the family's cooling power-down.
    {kSuite,
     "Standby",
     {{kUsb3,
       Started(),
       {{"stop",
         {Stop()},
         {B(0x0A00, 0), Sr(0x0200, 1), P(20), B(0x2700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)},
         Match::Leading}}}}},
    // Cooling behind the power switch 0x2700, the target in 0x2600 and the
    // temperature in 0x6000, woken by two writes while unpowered. A failing
    // set-up write of the TEC is its result and leaves it unpowered.
    {kSuite,
     "Cooling",
     {{kUsb3,
       Started(),
       {{"target", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
        {"TEC on", {Tec(1)}, {B(0x2700, 0), B(0xB000, 0), B(0xD000, 0), B(0xA000, 0x30), B(0x2700, 1)}, Match::Within},
        {"temperature", {SetRegister(0x6000, 0xFF38), Temperature(-200)}, {kRead6000, kRead6000}, Match::Ending},
        {"TEC off", {Tec(0)}, {B(0x2700, 0), B(0xF000, 0)}, Match::Within},
        {"woken", {Clear(), AnyTemperature()}, {B(0x6000, 0), P(1), B(0x6000, 0), P(1)}, Match::Leading},
        {"wake fails", {FailWrites(0x6000, 1), NoTemperature()}, {}, Match::Leading},
        {"drive fails", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))}, {B(0x2700, 0)}, Match::Last},
        {"fan on", {Fan(1)}, {B(0xB000, 0)}}}}}},
    // The frame memory's flush and the real-time switch in 0xEA00.
    {kSuite,
     "Memory",
     {{kUsb3,
       Started(),
       {{"flush", {DdrFlush()}, kFlush},
        {"real time", {Realtime(1)}, {B(0xEA00, 1)}},
        {"off", {Realtime(0)}, {B(0xEA00, 0)}}}}}},
}));

// Rectangles in columns of 8 and even rows, at least 32 x 32, grown to the
// right (or down) where there is room, else to the left (or up); all zeros
// the whole frame.
const bool kRegions = AddRegions({
    {kSuite,
     "Rectangle",
     {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 5280, 3956}},
      {kUsb3, 4, {0, 0, 0, 0}, {0, 0, 584, 440}},
      {kUsb3, 0, {5256, 0, 5276, 40}, {5248, 0, 5280, 40}},
      {kUsb3, 0, {0, 0, 20, 20}, {0, 0, 32, 32}},
      {kUsb3, 0, {8, 11, 108, 51}, {8, 10, 112, 52}},
      {kUsb3, 0, {100, 3940, 200, 3956}, {96, 3924, 200, 3956}}}},
});

}  // namespace atr3cmos20890kpb_writes_test
}  // namespace vantrel::test::cases
