// The writes of ATR3CMOS16270KMB and ATR3CMOS16270KPB on their third cooled
// board, with frame memory, read from their documentation apart from the
// models' code: mono 0x11F4 (USB 2.0 row 0x11F5), colour 0x11F2 (0x11F3).
// Lines in 0x4200, the frame length in 0x4000/0x4100, the frame memory held
// at 0x5200 around every layout change, single frames as the sensor's
// one-frame program, past 5 s the long readout. A started camera is at
// resolution 0 with 8-bit samples, speed 3, exposure 10 ms and in video mode
// unless a case says otherwise.
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos16270kmbr3_kpbr3_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kMono = 0x11F4, kMonoUsb2 = 0x11F5, kColour = 0x11F2, kColourUsb2 = 0x11F3;
const char kSuite[] = "Atr3cmos16270kmbr3Kpbr3Writes";
constexpr HRESULT kFailed31 = static_cast<HRESULT>(0x8007001F);

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
std::vector<Step> InTriggerModeAt(int64_t us) {
  return Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(us)}});
}

Rows Exposure(uint32_t shutter, uint32_t frame) {
  return Join<Row>({S(0x56, 0), S(0x57, shutter), {B(0x4000, frame >> 16), B(0x4100, frame & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return Join<Row>({S(0x52, code), S(0x54, 256)}); }

// The 15-pair single-frame program between the gate's 0 and 1.
const Rows kSingleShot = Join<Row>({{B(0x0A00, 0)},
                                    Sensor({{0x0A, 1}, {0x1C, 8}, {0x00, 0x53}, {0x0A, 0}, {0x0A, 0}, {0x0A, 0}}),
                                    {P(30)},
                                    Sensor({{0x05, 0x1000},
                                            {0x5F, 7},
                                            {0x61, 0x877},
                                            {0x1C, 8},
                                            {0x11, 0x3C43},
                                            {0x06, 0x7400},
                                            {0x00, 0x173},
                                            {0x00, 0x173}}),
                                    {B(0x0A00, 1)}});
// The stop program.
const Rows kStop = {B(0x0A00, 0), B(0xB600, 0), B(0xE600, 1), B(0x1200, 5), P(3)};
// The restart's last sensor program.
const Rows kReArm = Join<Row>({{P(1)},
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
                               S(0x05, 0x1000)});

// The whole frame at 8 bits in the long readout (W 4640, H 3506): rows to
// H + 28 / 29 / 28, first row 34, last H + 49, end H + 80; crop 4640 / 4 =
// 1160, H + 20 = 3526 rows, left 13, top 8; the speed forced (line 660) with
// the stored exposure; the layout: B = 4640, (580 mod 64) << 8 | 9 = 0x0409,
// 10 packets a row, 35,260 in all.
Rows LongFullWindow(const Rows& exposure) {
  return Join<Row>(
      {{B(0x0200, 0)},
       Sensor({{0x0218, 3534}, {0x021C, 3535}, {0x021E, 3534}, {0x02DC, 34}, {0x02DD, 3555}, {0x0209, 3586}}),
       {P(10), B(0xA200, 1160), B(0xA400, 3526), B(0xA600, 13), B(0xA800, 8), B(0x4200, 660)},
       exposure,
       {B(0x5200, 0), B(0x5A00, 0x0409), B(0x5C00, 35260), B(0x5E00, 0), B(0x5200, 1)}});
}

const bool kCases = AddCases({
    // lines = (t x 54 + L / 2) / L; the frame the window's rows + 303 at 8
    // bits; below frame - 10 lines the shutter is frame - lines, else the
    // frame lines + 10 and the shutter 10.
    {kSuite,
     "Exposure",
     {// L = 660, frame 3809. 1000 us: (54,000 + 330) / 660 = 82 lines,
      // shutter 3727. 46,426 us: 3798 lines, shutter 11; 46,427 us: 3799 =
      // 3809 - 10: shutter 10. 5 s: 409,091 lines, frame 409,101 =
      // 0x6_3E0D; 6 s: 490,909 lines, frame 490,919 = 0x7_7DA7.
      {kMono,
       Started(),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3727, 3809)},
        {"11 lines short", {ExpoTime(46426)}, Exposure(11, 3809)},
        {"10 lines short", {ExpoTime(46427)}, Exposure(10, 3809)},
        {"5 s", {ExpoTime(5000000)}, Exposure(10, 409101)},
        {"6 s", {ExpoTime(6000000)}, Exposure(10, 490919)}},
       Reader::Lists},
      // Binned by 3 on the colour camera, L = 720: (54,000 + 360) / 720 =
      // 75 lines, frame 1540.
      {kColour, Started(2), {{"binned by 3", {ExpoTime(1000)}, Exposure(1465, 1540)}}, Reader::Lists}}},
    // k = +3 dB at resolution 0 with wide samples, else -9 dB.
    {kSuite,
     "Gain",
     {{kMono, Started(), {{"100 %", {ExpoGain(100)}, Gain(160)}}, Reader::Lists},
      {kMono, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"wide", {ExpoGain(100)}, Gain(288)}}, Reader::Lists},
      {kColour, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"wide", {ExpoGain(2000)}, Gain(565)}}, Reader::Lists}}},
    // Resolution 0 as the table stands; binned (and a speed beyond the
    // table there) doubled on USB 2.0 at high bit depth.
    {kSuite,
     "LineLengths",
     {SpeedWrites(kMonoUsb2, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x4200, 47808)}),
      SpeedWrites(kMonoUsb2, 1, NX_PIXELFORMAT_RAW12, 0, {B(0x4200, 21600)}),
      SpeedWrites(kMonoUsb2, 2, NX_PIXELFORMAT_RAW12, 4, {B(0x4200, 12880)}),
      SpeedWrites(kMono, 1, NX_PIXELFORMAT_RAW12, 3, {B(0x4200, 720)}),
      SpeedWrites(kMono, 1, NX_PIXELFORMAT_RAW8, 3, {B(0x4200, 600)}),
      SpeedWrites(kMono, 0, NX_PIXELFORMAT_RAW8, 4, {B(0x4200, 6440)}),
      SpeedWrites(kColour, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x4200, 6930)}),
      SpeedWrites(kColour, 0, NX_PIXELFORMAT_RAW8, 2, {B(0x4200, 3460)}),
      SpeedWrites(kColour, 1, NX_PIXELFORMAT_RAW12, 3, {B(0x4200, 1320)}),
      SpeedWrites(kColour, 2, NX_PIXELFORMAT_RAW8, 1, {B(0x4200, 1440)}),
      SpeedWrites(kColourUsb2, 0, NX_PIXELFORMAT_RAW12, 1, {B(0x4200, 18480)}),
      SpeedWrites(kColourUsb2, 2, NX_PIXELFORMAT_RAW12, 3, {B(0x4200, 3600)})}},
    // 240 x 240 at 96, 100: rows 268 / 269 / 268, first 135, last 390, end
    // 320; crop 60, 260 rows, left 24 + 13 = 37, top 20; B = 240: (30 mod
    // 64) << 8 | 0 = 0x1E00, one packet a row, 260.
    {kSuite,
     "Window",
     {{kMono,
       Started(),
       {{"region",
         {WriteRoi(96, 100, 336, 340)},
         Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x0200, 0)},
                    Sensor({{0x0218, 268}, {0x021C, 269}, {0x021E, 268}, {0x02DC, 135}, {0x02DD, 390}, {0x0209, 320}}),
                    {P(10), B(0xA200, 60), B(0xA400, 260), B(0xA600, 37), B(0xA800, 20), kAny, B(0x5200, 0),
                     B(0x5A00, 0x1E00), B(0x5C00, 260), B(0x5E00, 0), B(0x5200, 1), B(0x0A00, 0xFFFF)}}),
         Match::FromFirst}},
       Reader::Lists}}},
    // In trigger mode: counts other than 1 do nothing; 1 frame up to 5 s
    // is the single-frame program.
    {kSuite,
     "Triggers",
     {{kMono,
       InTriggerModeAt(100000),
       {{"3 frames", {Trigger(3)}, {}}, {"1 frame", {Trigger(1)}, kSingleShot}},
       Reader::Lists},
      {kColour, InTriggerModeAt(5000000), {{"exactly 5 s", {Trigger(1)}, kSingleShot}}, Reader::Lists}}},
    // Past 5 s: the long window, the sensor mode 5, 3 ms, the gain again
    // (no black level: these boards have none), the restart: 1000 us (82
    // lines, shutter 3727), the slow line 660, the frame path stopped, one
    // short run, 5,000,001 us (409,091 lines, frame 409,101), the speed
    // again, the frame path restarted, the readout's rows, one frame and the
    // re-arm. Again: no window. Back to 1 s: the mode, the gain, the frame
    // path, the window, the single frame.
    {kSuite,
     "LongExposure",
     {{kMono,
       InTriggerModeAt(5000001),
       {{"enter",
         {Trigger(1)},
         Join<Row>({LongFullWindow(Exposure(10, 409101)),
                    {B(0x1200, 5), P(3)},
                    Gain(160),
                    Exposure(3727, 3809),
                    {B(0x4200, 660), B(0xB600, 0), B(0xE600, 0)},
                    S(0x0A, 1),
                    {B(0x0A00, 0), B(0x0A00, 1), P(150), B(0x0A00, 0)},
                    Exposure(10, 409101),
                    {B(0x4200, 660)},
                    Exposure(10, 409101),
                    {B(0xE600, 1), B(0xB600, 1)},
                    Sensor({{0x01DC, 0x20}, {0x01DD, 0xDE4}, {0x000A, 1}}),
                    {B(0x0A00, 0)},
                    S(0x60, 0x11),
                    {B(0x0A00, 1)},
                    kReArm}),
         Match::FromFirst},
        {"again", {Trigger(1)}, {B(0x1200, 5), P(3)}, Match::Leading},
        {"leave",
         {ExportExpoTime(1000000), Clear(), Trigger(1)},
         Join<Row>({{B(0x1200, 5), P(3)},
                    Gain(160),
                    {B(0xB600, 0), B(0xE600, 1), B(0x0A00, 0), P(1), kFifo, kAny, B(0x5200, 1)},
                    kSingleShot}),
         Match::FromFirst}},
       Reader::Lists}}},
    // The depth switched at resolution 0: the stream and frame memory held,
    // the frame path, the sensor mode and set-up after 100 ms, the fixed
    // crop 1160 x 3526 at 13, top 22 (B = 9280: 0x0812, 19 packets a row,
    // 66,994), the gain at +3 dB, the FIFO reset, the memory and video.
    {kSuite,
     "Depth",
     {{kMono,
       Started(),
       {{"wide",
         {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
         Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x5200, 0), B(0x0200, 1), B(0xB600, 0), B(0xE600, 1),
                     B(0x1200, 4), P(100)},
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {B(0x0A00, 0), P(1), kFifo, P(1), B(0x0200, 1), B(0xA200, 1160), B(0xA400, 3526), B(0xA600, 13),
                     B(0xA800, 22), kAny, B(0x5200, 0), B(0x5A00, 0x0812), B(0x5C00, 1458), B(0x5E00, 1), B(0x5200, 1),
                     B(0x0A00, 0xFFFF)},
                    Gain(288),
                    {kFifo, B(0x5200, 1), B(0x0A00, 0xFFFF)}}),
         Match::FromFirst}},
       Reader::Lists}}},
    // The start binned by 3: the hold, the modes, the window 1536 x 1160
    // (crop 384 x 1180 at 15, top 14; 3 packets a row, 3540), the set-up,
    // the depth, the speed, the frame path (mono: three plain writes), 1000
    // us (line 600: 90 lines, shutter 1450), the run-in, the memory and
    // video; no start flag. The colour camera's frame path is one program
    // ending in 20 ms.
    {kSuite,
     "StartUp",
     {StartUp(kMono,
              Join<Row>({{B(0x0A00, 0),    P(50),
                          B(0x5200, 0),    B(0x2000, 2),
                          B(0x1200, 3),    P(100),
                          B(0x0A00, 0),    P(1),
                          kFifo,           P(1),
                          B(0x0200, 0),    B(0xA200, 384),
                          B(0xA400, 1180), B(0xA600, 15),
                          B(0xA800, 14),   kAny,
                          B(0x5200, 0),    B(0x5A00, 3),
                          B(0x5C00, 3540), B(0x5E00, 0),
                          B(0x5200, 1),    B(0x0A00, 0xFFFF)},
                         Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                         {B(0x0200, 0), kAny, B(0xB400, 0), B(0xB600, 0), B(0xE800, 20)},
                         Exposure(1450, 1540),
                         kStop,
                         {kAny, B(0x5200, 1), B(0x0A00, 0xFFFF), B(0x0A00, 0xFFFF), P(600)},
                         kStop,
                         {kAny, B(0x5200, 1), B(0x0A00, 0xFFFF), B(0x5200, 1)},
                         kStop,
                         {kAny, B(0x5200, 1), B(0x0A00, 0xFFFF), B(0x0A00, 0xFFFF)}}),
              2),
      StartUp(kColour, {B(0xB400, 0), B(0xB600, 0), B(0xE800, 20), P(20)}, 2, false),
      StopWrites(kMono, Join<Row>({kStop, {kAny}, S(0x00, 0)}), Reader::Lists)}},
    // The mono camera's still switch to resolution 1: the gate closed, the
    // memory flushed, the modes after which 100 ms pass, then the window.
    {kSuite,
     "Still",
     {{kMono,
       Started(),
       {{"to binned by 2",
         {StillResolution(1, 1, 0)},
         {B(0x0A00, 0), B(0x5200, 0), P(1), kFifo, P(30), B(0x5200, 1), P(1), B(0x2000, 1), B(0x1200, 2), P(100)},
         Match::Leading}},
       Reader::Lists}}},
    // The switches: real time at 0x5100; the flush; the FPGA version read
    // from the board on each query (mono) or kept from the open (colour).
    {kSuite,
     "Switches",
     {{kMono,
       Started(),
       {{"real time", {Realtime(1)}, {B(0x5100, 1)}},
        {"flush", {DdrFlush()}, {B(0x5200, 0), P(1), kFifo, P(30), B(0x5200, 1), P(1)}},
        {"version", {ReadFpgaVersion(0x0300)}, {{'Q', 0xFEFF, 0}}, Match::Leading}},
       Reader::Lists},
      {kColour, Started(), {{"version", {ReadFpgaVersion(0x0300)}, {}}}, Reader::Lists}}},
    // A cooler drive that fails is reported and leaves the TEC unpowered, on
    // both cameras.
    {kSuite,
     "Cooling",
     {{kMono,
       Started(),
       {{"drive fails", {FailWrites(0xD000, 1), Returns(kFailed31, Tec(1))}, {B(0x2700, 0)}, Match::Last}},
       Reader::Lists},
      {kColour,
       Started(),
       {{"drive fails", {FailWrites(0xA000, 1), Returns(kFailed31, Tec(1))}, {B(0x2700, 0)}, Match::Last}},
       Reader::Lists}}},
});

// At 8 bits in the whole frame: 24-pixel columns, even rows, at least 240 x
// 240; binned or wide always the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kMono, 0, {100, 101, 130, 120}, {96, 100, 336, 340}},
                                    {kColour, 0, {4600, 3400, 4630, 3505}, {4392, 3266, 4632, 3506}},
                                    {kMono, 1, {10, 10, 300, 300}, {0, 0, 2304, 1750}}}}});

}  // namespace atr3cmos16270kmbr3_kpbr3_writes_test
}  // namespace vantrel::test::cases
