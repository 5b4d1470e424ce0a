// The third board of the fan-cooled 5440 x 3648 camera, mono E3CMOS19850KMB
// (0x11EC, its USB 2.0 row 0x11ED) and colour E3CMOS19850KPC (0x11E6,
// 0x11E7), their writes read from the documentation, apart from the models'
// code. Sensor register A = V goes through the bridge (board register 0x1000
// | (A >> 8), value (A & 0xFF) << 8 | V). The board stops its stream and
// pulses a restart (0xE800 0 then 1) around every window; its crop counts
// fours at every resolution and it is told the rows' packets. Shutter lines:
// mono (41 t - c) / L, c = 209 / 157 / 135 by resolution; colour (48 t + L /
// 2) / L; at least 4 (8 from resolution 3). Frame bases at resolution 0: the
// height last written there + 60 (mono) or + 80 (colour); 2240, 3713, 3744
// at resolutions 1 to 3. The default speed is 3, the default exposure
// 10,000 us, the stored fan level 2. Above 5 s of exposure only a single
// frame is served, by the sensor's long-exposure readout; other counts are
// refused.
#include "models_group14/fan_5440_rows.h"

namespace vantrel::test::cases {
namespace e3cmos19850kmb_kpc_writes_test {

using namespace fan5440;  // NOLINT: the camera's rows
using pages::Pages;

constexpr uint16_t kMb = 0x11EC, kMbU2 = 0x11ED, kPc = 0x11E6, kPcU2 = 0x11E7;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
const char kSuite[] = "E3cmos19850kmbKpcWrites";

// The restart pulse between pauses of 1 ms.
const Rows kPulse = {P(1), B(0xE800, 0), P(1), B(0xE800, 1), P(1)};
// The stop: the long readout off, sensor 0x08 and 0x00 cleared, no frames,
// the FIFO reset, the pulse.
const Rows kStop = Join<Row>({{B(0xB600, 0), Pg(0x0008, 0), Pg(0x0000, 0), B(0x0A00, 0), P(1), kFifo}, kPulse});
// The gate re-armed with n frames.
Rows ReArm(uint16_t n) { return Join<Row>({{B(0x0A00, 0), P(1), kFifo}, kPulse, {B(0x0A00, n)}}); }
const Rows kStopped = Join<Row>({kStop, ReArm(0)});
const Rows kVideo = Join<Row>({kStop, {B(0x0A00, 0xFFFF)}, ReArm(0xFFFF)});
// The board's window between its stop and the speed, after the sensor's
// `rows`.
Rows Window(uint16_t w4, uint16_t h, uint16_t left, uint16_t top, const Rows& rows = {}) {
  return Join<Row>(
      {kStopped, {P(1), kFifo, P(1)}, rows, {B(0xA200, w4), B(0xA400, h), B(0xA600, left), B(0xA800, top)}});
}
// The sensor's row window of a full-resolution window at row 0.
const Rows kRowsAt0 = Pages({{0x6F, 0}, {0x70, 0}, {0x71, 0}, {0x72, 0}});
// The packets inside the window-update gate.
Rows Packets(uint16_t layout, uint32_t count) {
  return {B(0xE800, 0), B(0x5A00, layout), B(0x5C00, count & 0xFFFF), B(0x5E00, count >> 16), B(0xE800, 1)};
}

// In trigger mode at resolution 3 with an exposure of `us`.
Camera Exposed(uint16_t product, int64_t us, std::vector<Check> checks) {
  return At(product, 3, NX_PIXELFORMAT_RAW8, std::move(checks), {ExportExpoTime(us)});
}

// The arm and start of the long-exposure readout.
const Rows kLong = {
    Pg(0x0008, 0), B(0xE600, 0), B(0x0A00, 0),     B(0x0A00, 1), P(10),        B(0x0A00, 0), P(1),         B(0xE600, 1),
    kFifo,         P(1),         Pg(0x0008, 1),    B(0xB600, 1), B(0xE800, 0), P(1),         B(0xE800, 1), P(1),
    B(0x0A00, 1),  P(10),        Pg(0x0000, 0x10), B(0xB600, 1)};

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Mono, resolution 0, 8 bits, speed 3 on USB 3.0 (trigger mode): the
     // window 5440 / 4 = 1360 x 3648 at 0 / 4 + 30, 41 with the sensor's rows
     // (o = 0); line 500: (410,000 - 209) / 500 = 819 lines, frame 3648 + 60
     // = 3708, shutter 2889 = 0xB49; the packets 5440 >> 9 = 10 full, (5440
     // >> 3) & 63 = 40 rest: 0x280A, 11 x 3648 = 40,128; the speed again.
     {StartAt(kMb, 0, NX_PIXELFORMAT_RAW8,
              Join<Row>({{Pg(0x0000, 0x03), P(10), Pg(0x0058, 0x37)}, {kAny},
                         {Pg(0x065E, 0x01), B(0x0200, 0), Pg(0x0002, 0), Pg(0x0008, 0), Pg(0x001A, 0)},
                         Pages({{0x03, 0}, {0x04, 0}, {0x05, 0x01}, {0x06, 0x20}, {0x07, 0x50}}),
                         {B(0x2000, 0), B(0x0200, 0)},
                         Window(1360, 3648, 30, 41, kRowsAt0),
                         {B(0x8000, 500)}, Shutter(2889, 3708), Packets(0x280A, 40128),
                         {B(0x8000, 500)}, Shutter(2889, 3708), kRestart, {B(0x0C00, 2)}})),
      // Colour binned by 3 in video: 1824 / 4 = 456 x 1216 at 11, 15; line
      // 200: (480,000 + 100) / 200 = 2400 lines, frame 3744, shutter 1344 =
      // 0x540; packets 3 full and 36 rest (0x2403), 4 x 1216 = 4864; the
      // stream let run after the window and again after the restart.
      StartAt(kPc, 3, NX_PIXELFORMAT_RAW8,
              Join<Row>({{B(0x0200, 0), Pg(0x0002, 0), Pg(0x0008, 0), Pg(0x001A, 0)},
                         Pages({{0x03, 0x33}, {0x04, 0x2E}, {0x05, 0x18}, {0x06, 0x10}, {0x07, 0x00}}),
                         {B(0x2000, 3), B(0x0200, 0)},
                         Window(456, 1216, 11, 15),
                         {B(0x8000, 200)}, Shutter(1344, 3744), Packets(0x2403, 4864), kVideo,
                         {B(0x8000, 200)}, Shutter(1344, 3744), kRestart, kVideo, {B(0x0C00, 2)}}),
              true)}},
    {kSuite, "Exposure",
     // Mono at speed 0 (L = 2160): 10,000 us (410,000 - 209) / 2160 = 189
     // lines, shutter 3708 - 189 = 3519; 1,000,000,000 us 18,981,481 lines,
     // frame 18,981,496 = 0x121_A278 behind 15. Resolution 1, line 400:
     // (410,000 - 157) / 400 = 1024 lines, frame 2240, shutter 1216.
     {At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"10 ms", {SetSpeed(0), ExpoTime(10000)}, Join<Row>({{B(0x8000, 2160)}, Shutter(3519, 3708)})},
          {"longest", {ExpoTime(1000000000)}, Shutter(15, 18981496)}}),
      At(kMb, 1, NX_PIXELFORMAT_RAW8, {{"cropped", {ExpoTime(10000)}, Shutter(1216, 2240)}}),
      // Colour at speed 0: L = 32 + 2160 = 2192; 1000 us (48,000 + 1096) /
      // 2192 = 22 lines, frame 3648 + 80 = 3728, shutter 3706. Binned by 3,
      // line 200: 10 us is 2 lines, raised to 8: shutter 3736.
      At(kPc, 0, NX_PIXELFORMAT_RAW8,
         {{"1 ms", {SetSpeed(0), ExpoTime(1000)}, Join<Row>({{B(0x8000, 2192)}, Shutter(3706, 3728)})}}),
      At(kPc, 3, NX_PIXELFORMAT_RAW8, {{"fewest", {ExpoTime(10)}, Shutter(3736, 3744)}})}},
    {kSuite, "LineLength",
     // Mono: the table's value at every resolution; colour: at resolution 0
     // 32 + the window's share of it, at least 720 (7200 on USB 2.0).
     {Line(kMb, 0, NX_PIXELFORMAT_RAW8, 2, 750), Line(kMb, 0, NX_PIXELFORMAT_RAW12, 3, 1000),
      Line(kMb, 1, NX_PIXELFORMAT_RAW12, 3, 800), Line(kMb, 1, NX_PIXELFORMAT_RAW8, 2, 690),
      Line(kMb, 2, NX_PIXELFORMAT_RAW12, 0, 1260), Line(kMb, 3, NX_PIXELFORMAT_RAW8, 1, 400),
      Line(kMb, 3, NX_PIXELFORMAT_RAW8, 7, 2160),
      Line(kMbU2, 0, NX_PIXELFORMAT_RAW8, 2, 7500), Line(kMbU2, 0, NX_PIXELFORMAT_RAW12, 3, 10000),
      Line(kMbU2, 1, NX_PIXELFORMAT_RAW12, 3, 10500), Line(kMbU2, 3, NX_PIXELFORMAT_RAW12, 0, 4800),
      Line(kPc, 0, NX_PIXELFORMAT_RAW8, 2, 1112), Line(kPc, 1, NX_PIXELFORMAT_RAW8, 3, 520),
      Line(kPcU2, 0, NX_PIXELFORMAT_RAW12, 3, 14432), Line(kPcU2, 0, NX_PIXELFORMAT_RAW8, 7, 7200),
      // A 2720-pixel window at the stored speed 0: 32 + 1080 = 1112; 240 pixels: 32 +
      // 95 = 127, raised to 720.
      At(kPc, 0, NX_PIXELFORMAT_RAW8,
         {{"half", {Speed(0), WriteRoi(0, 0, 2720, 3648)}, {B(0x8000, 1112)}, Match::Last},
          {"narrow", {WriteRoi(0, 0, 240, 3648)}, {B(0x8000, 720)}, Match::Last}})}},
    {kSuite, "Windows",
     // 240 x 240 at 96, 104 in full resolution: o = (3648 - 240) / 2 = 1704
     // = 0x6A8, the crop 60 x 240 at 24 + 30, 41; the mono frame base 240 +
     // 60; packets 0 full and 30 rest (0x1E00), 240 of them. The mono board
     // writes the sensor's rows at 12 bits as well; the colour one writes its
     // crop alone there, the top 104 + 41, and 12-bit packets (60 rest:
     // 0x3C00).
     {At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"8 bits", {WriteRoi(96, 104, 336, 344)},
           Join<Row>({Pages({{0x6F, 104}, {0x70, 0}, {0x71, 0xA8}, {0x72, 6}}),
                      {B(0xA200, 60), B(0xA400, 240), B(0xA600, 54), B(0xA800, 41), B(0x8000, 500)},
                      Shutter(15, 834), Packets(0x1E00, 240)}),
           Match::Within}}),
      At(kMb, 0, NX_PIXELFORMAT_RAW12,
         {{"12 bits", {WriteRoi(96, 104, 336, 344)},
           Join<Row>({Pages({{0x6F, 104}, {0x70, 0}, {0x71, 0xA8}, {0x72, 6}}),
                      {B(0xA200, 60), B(0xA400, 240), B(0xA600, 54), B(0xA800, 41), B(0x8000, 1000)}}),
           Match::Within}}),
      At(kPc, 0, NX_PIXELFORMAT_RAW12,
         {{"12 bits", {WriteRoi(96, 104, 336, 344)},
           Join<Row>({Window(60, 240, 54, 145), {B(0x8000, 720)}, {kAny}, Packets(0x3C00, 240)}),
           Match::Within}}),
      // Binned by 2: left + 17, top + 15.
      At(kMb, 2, NX_PIXELFORMAT_RAW8,
         {{"binned", {WriteRoi(96, 100, 336, 340)}, Window(60, 240, 41, 115), Match::Leading}})}},
    {kSuite, "Gain",
     {At(kMb, 0, NX_PIXELFORMAT_RAW8, {{"200 %", {ExpoGain(200)}, Gain(1024)}, {"5000 %", {ExpoGain(5000)}, Gain(2008)}})}},
    {kSuite, "Triggers",
     // Above 5 s one frame arms and starts the long readout; other counts are
     // refused without a write; 0 and 0xFFFF still stop (and 0xFFFF lets
     // frames through). A short frame after a long one ends the readout
     // first. Exactly 5 s is a normal count.
     {Exposed(kMb, 6000000,
              {{"long", {Trigger(1)}, kLong},
               {"short after long", {ExportExpoTime(1000000), Clear(), Trigger(1)},
                Join<Row>({{B(0xB600, 0), Pg(0x0008, 0), Pg(0x0000, 0)}, ReArm(1)})}}),
      Exposed(kMb, 6000000,
              {{"five frames", {Returns(kInvalidArg, Trigger(5))}, {}},
               {"stop", {Trigger(0)}, kStop},
               {"video", {Trigger(0xFFFF)}, Join<Row>({kStop, {B(0x0A00, 0xFFFF)}})}}),
      Exposed(kPc, 5000001, {{"just over", {Trigger(1)}, kLong}, {"two", {Returns(kInvalidArg, Trigger(2))}, {}}}),
      Exposed(kPc, 5000000, {{"5 s", {Trigger(3)}, ReArm(3)}, {"video", {Trigger(0xFFFF)}, kVideo}}),
      // A failing restart pulse ends the stop with its failure, on both.
      Exposed(kMb, 1000, {{"pulse fails", {FailWrites(0xE800, 1), Returns(kFailed, Trigger(0))},
                           {B(0xB600, 0), Pg(0x0008, 0), Pg(0x0000, 0), B(0x0A00, 0), P(1), kFifo}}}),
      Exposed(kPc, 1000, {{"pulse fails", {FailWrites(0xE800, 1), Returns(kFailed, Trigger(0))},
                           {B(0xB600, 0), Pg(0x0008, 0), Pg(0x0000, 0), B(0x0A00, 0), P(1), kFifo}}})}},
    {kSuite, "DepthFanStop",
     // 12 bits in full resolution: the sensor's readout registers, the
     // sample width, then the stored window again. The fan at its level.
     // The frame memory flushed by the family's pulse of 0xB200 (the
     // restart's 0xE800 is no flush here). The stop: the fan off, the
     // stream stopped.
     {At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({Pages({{0x05, 0x03}, {0x06, 0x30}, {0x07, 0x50}}), {B(0x0200, 1)},
                      Window(1360, 3648, 30, 41, kRowsAt0)}),
           Match::Leading},
          {"fan 1", {Fan(1)}, {B(0x0C00, 1)}},
          {"flush", {DdrFlush()}, {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)}},
          {"stop", {Stop()}, Join<Row>({{B(0x0C00, 0)}, kStopped}), Match::Leading}})}},
});

// Edges to 8 columns and 4 rows; only the full resolution widens a window,
// to 240 x 32 (mono) or 240 x 160 (colour) toward the larger margin, and
// fills an empty rectangle.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kMb, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
                                    {kMb, 0, {10, 10, 20, 20}, {8, 8, 248, 40}},
                                    {kPc, 0, {10, 10, 20, 20}, {8, 8, 248, 168}},
                                    {kPc, 0, {5400, 3640, 5440, 3648}, {5200, 3488, 5440, 3648}},
                                    {kMb, 2, {3, 5, 101, 99}, {0, 4, 104, 100}},
                                    {kMb, 2, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});
// clang-format on

}  // namespace e3cmos19850kmb_kpc_writes_test
}  // namespace vantrel::test::cases
