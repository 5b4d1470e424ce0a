// The writes of ATR3CMOS16270KPB on its second cooled board, read from its
// documentation apart from the model's code: 0x11F0 (USB 2.0 row 0x11F1).
// Lines of 53.539 MHz in 0x8000, the frame length in 0x4000/0x5000, the
// board's crop of the sensor's 20 extra rows, frames released by count
// through the gate, past 5 s one frame in the long readout. A started camera
// is at resolution 0 with 8-bit samples, speed 2, exposure 10 ms and in
// video mode unless a case says otherwise.
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos16270kpbr2_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x11F0, kUsb2 = 0x11F1;
const char kSuite[] = "Atr3cmos16270kpbr2Writes";
constexpr HRESULT kFailed31 = static_cast<HRESULT>(0x8007001F);

std::vector<Step> InTriggerModeAt(int64_t us) {
  return Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(us)}});
}

Rows Exposure(uint32_t shutter, uint32_t frame) {
  return Join<Row>({S(0x56, 0), S(0x57, shutter), {B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return Join<Row>({S(0x52, code), S(0x54, 256)}); }
const Rows kSetUp = Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}});

const bool kCases = AddCases({
    // lines = t x 53.539 / L + 0.5; the frame the window's rows + 101 at 8
    // bits.
    {kSuite,
     "Exposure",
     {// Speed 2 on USB 3, L = 2400: 1000 us is 22.81, 22 lines, frame 3607,
      // shutter 3585. 161,220 us: 3596 lines, shutter 11; 161,221 us:
      // 3597 = 3607 - 10: shutter 10. 6 s: 133,848 lines, frame 133,858 =
      // 0x2_0AE2.
      {kUsb3,
       Started(),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3585, 3607)},
        {"11 lines short", {ExpoTime(161220)}, Exposure(11, 3607)},
        {"10 lines short", {ExpoTime(161221)}, Exposure(10, 3607)},
        {"6 s", {ExpoTime(6000000)}, Exposure(10, 133858)}},
       Reader::Lists}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"wide", {ExpoGain(100)}, Gain(288)}},
       Reader::Lists},
      {kUsb3, Started(1), {{"binned", {ExpoGain(100)}, Gain(160)}}, Reader::Lists}}},
    // Resolution 0 as the table stands; binned (and a speed beyond the
    // table there) doubled on USB 2.0 at high bit depth; speeds 0 to 2.
    {kSuite,
     "LineLengths",
     {SpeedWrites(kUsb2, 1, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 14400)}),
      SpeedWrites(kUsb2, 0, NX_PIXELFORMAT_RAW12, 1, {B(0x8000, 17160)}),
      SpeedWrites(kUsb2, 2, NX_PIXELFORMAT_RAW12, 3, {B(0x8000, 12880)}),
      SpeedWrites(kUsb3, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 4800)}),
      SpeedWrites(kUsb3, 2, NX_PIXELFORMAT_RAW8, 2, {B(0x8000, 960)}),
      SpeedWrites(kUsb3, 1, NX_PIXELFORMAT_RAW8, 1, {B(0x8000, 2280)}),
      SpeedWrites(kUsb3, 0, NX_PIXELFORMAT_RAW8, 3, {B(0x8000, 6440)})}},
    // The depth flag, the sensor's rows at 8 bits in the whole frame, the
    // board's crop, then the speed forced with the stored 10 ms.
    {kSuite,
     "Windows",
     {// 240 x 240 at 96, 100: rows 268 / 269 / 268, first 134, last 389;
      // crop 30, 260 rows, left 22, top 26. 10 ms: 223 lines on a frame of
      // 341, shutter 118.
      WindowWrites(kUsb3, 0, {96, 100, 336, 340},
                   Join<Row>({{B(0x0200, 0)},
                              Sensor({{0x0218, 268}, {0x021C, 269}, {0x021E, 268}, {0x02DC, 134}, {0x02DD, 389}}),
                              {P(10), B(0xA200, 30), B(0xA400, 260), B(0xA600, 22), B(0xA800, 26), B(0x8000, 2400)},
                              Exposure(118, 341)})),
      // Binned by 2: the fixed crop 384 x 1770 at 17, top 16; L = 1680,
      // 319 lines on 2051.
      WindowWrites(
          kUsb3, 1, {0, 0, 0, 0},
          Join<Row>({{B(0x0200, 0), B(0xA200, 384), B(0xA400, 1770), B(0xA600, 17), B(0xA800, 16), B(0x8000, 1680)},
                     Exposure(1732, 2051)}))}},
    // Counts through the gate up to 5 s; past it only one frame acts.
    {kSuite,
     "Triggers",
     {{kUsb3,
       InTriggerModeAt(2000000),
       {{"5 frames", {Trigger(5)}, Join<Row>({S(0x0A, 1), {B(0x0A00, 0), B(0x0A00, 5)}})}},
       Reader::Lists},
      {kUsb3, InTriggerModeAt(6000000), {{"5 frames at 6 s", {Trigger(5)}, {}}}, Reader::Lists}}},
    // Past 5 s: the long window (top 12), the mode 5, 3 ms, the gain, the
    // restart: 1000 us (22 lines, shutter 3585), the slow line 660, the frame
    // path stopped, one short run, 6 s, the speed again, the frame path
    // restarted in one program, the readout's rows with the black level
    // cleared, one frame and the re-arm.
    {kSuite,
     "LongExposure",
     {{kUsb3,
       InTriggerModeAt(6000000),
       {{"enter",
         {Trigger(1)},
         Join<Row>({{B(0x0200, 0)},
                    Sensor({{0x0218, 3534}, {0x021C, 3535}, {0x021E, 3534}, {0x02DC, 34}, {0x02DD, 3555}}),
                    {P(10), B(0xA200, 580), B(0xA400, 3526), B(0xA600, 10), B(0xA800, 12), B(0x8000, 2400)},
                    Exposure(10, 133858),
                    {B(0x1200, 5), P(3)},
                    Gain(160),
                    Exposure(3585, 3607),
                    {B(0x8000, 660), B(0xB600, 0), B(0xE600, 0)},
                    S(0x0A, 1),
                    {B(0x0A00, 0), B(0x0A00, 1), P(150)},
                    Exposure(10, 133858),
                    {B(0x8000, 2400)},
                    Exposure(10, 133858),
                    {B(0x0A00, 0), B(0xE600, 1), B(0xB600, 1)},
                    Sensor({{0x01DC, 0x20}, {0x01DD, 0xDE4}, {0x01CC, 0}, {0x000A, 1}}),
                    {B(0x0A00, 0)},
                    S(0x60, 0x11),
                    {B(0x0A00, 1), P(1)},
                    S(0x06, 0x73FF),
                    {P(1)},
                    S(0x11, 0x3C42),
                    {P(1)},
                    S(0x1C, 0),
                    {P(1)},
                    S(0x00, 0),
                    {P(1)},
                    S(0xD600, 0x10),
                    {P(1)},
                    S(0x05, 0x1000)}),
         Match::FromFirst}},
       Reader::Lists}}},
    // The depth at resolution 0: the wake program with the sensor mode, the
    // set-up, the window (crop 580 x 3526 at 10, top 26).
    {kSuite,
     "Depth",
     {{kUsb3,
       Started(),
       {{"wide",
         {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
         Join<Row>({{B(0xE600, 1), B(0x2400, 1), P(50), B(0x2800, 1), P(200), B(0x1200, 4), P(100)},
                    kSetUp,
                    {B(0x0200, 1), B(0xA200, 580), B(0xA400, 3526), B(0xA600, 10), B(0xA800, 26)}}),
         Match::Within}},
       Reader::Lists}}},
    // The start binned by 3: 100 ms, the modes, 100 ms, the window (crop 256
    // x 1180 at 17, top 16; L = 960), 100 ms, the set-up, the depth, 20 ms,
    // the speed, the frame path, 20 ms, 1000 us (56 lines, shutter 1484).
    // The stop: the stop program, the window, the sensor to standby.
    {kSuite,
     "StartStop",
     {StartUp(kUsb3,
              {B(0x2000, 2), B(0x1200, 3), P(100), B(0x0200, 0), B(0xA200, 256), B(0xA400, 1180), B(0xA600, 17),
               B(0xA800, 16), B(0x8000, 960)},
              2, false),
      StartUp(kUsb3,
              Join<Row>({kSetUp,
                         {B(0x0200, 0), P(20), B(0x8000, 960), kAny, B(0xB400, 1), B(0xB600, 0), P(20)},
                         Exposure(1484, 1540)}),
              2, false),
      StopWrites(kUsb3, Join<Row>({{B(0x0A00, 0), B(0xB600, 0), B(0xE600, 1), B(0x1200, 5), P(3), kAny}, S(0x00, 0)}),
                 Reader::Lists)}},
    // The version read from the board; a failing cooler drive reported
    // with the TEC left unpowered.
    {kSuite,
     "Switches",
     {{kUsb3,
       Started(),
       {{"version", {ReadFpgaVersion(0x0200)}, {{'Q', 0xFEFF, 0}}, Match::Leading},
        {"drive fails", {FailWrites(0xB000, 1), Returns(kFailed31, Tec(1))}, {B(0x2700, 0)}, Match::Last}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions(
    {{kSuite,
      "Regions",
      {{kUsb3, 0, {100, 101, 130, 120}, {96, 100, 336, 340}}, {kUsb3, 2, {10, 10, 300, 300}, {0, 0, 1536, 1160}}}}});

}  // namespace atr3cmos16270kpbr2_writes_test
}  // namespace vantrel::test::cases
