// The second board of the fan-cooled 4640 x 3506 camera, mono E3CMOS16270KMB
// (0x1184, its USB 2.0 row 0x1185) and colour E3CMOS16270KPB (0x1182,
// 0x1183), their writes read from the documentation, apart from the models'
// code. Against the first board: a capture window (width in eights) and, at
// resolution 0 with 8-bit samples, the sensor's row window; lines of 53.539
// MHz, lines = t x 53.539 / L + 0.5, truncated; frame bases 3710 with 12-bit
// samples, else the window's height + 101, 2051 at resolution 1, 1540 at
// resolution 2 (below base - 10 lines the frame is the base, SHS = base -
// lines; else lines + 10, SHS 10). A trigger re-writes the window, gain and
// black level before the gate; past 5 s of exposure a single trigger
// restarts the sensor for one frame in a window of its own. Two writes go
// out as the FPGA request ('F'). Defaults: speed 3, 10,000 us, gain 100 %,
// black level 1, fan level 1. Cameras that only take settings are started
// in trigger mode, so that no full frame streams.
#include "support/sensor_4640_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos16270kmb_kpb_writes_test {

using namespace fan4640;  // NOLINT: the family's rows

constexpr uint16_t kMb = 0x1184, kMbU2 = 0x1185, kPb = 0x1182;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalid = static_cast<HRESULT>(0x80070057u);
const char kSuite[] = "E3cmos16270kmbKpbWrites";

constexpr Row F(uint16_t reg, uint16_t value) { return {'F', reg, value}; }

// What the window rows follow from: resolution, 12-bit samples, the window
// w x h at (x, y), the speed's line, the shutter of the camera's exposure at
// that line and window, the gain code of 100 %.
struct State {
  uint16_t res;
  bool wide;
  uint16_t w, h, x, y;
  uint16_t line;
  uint16_t shs;
  uint32_t vmax;
  uint16_t gain;
  bool colour = false;  // the colour camera, whose default black level is 0
};

// Speed 3, 10,000 us. Resolution 0 at 8 bits: line 660, the full window's
// base 3506 + 101 = 3607, 811 lines (SHS 2796); 1000 us 81 lines (3526).
// Resolution 1: line 600, 892 lines (2051 - 892 = 1159), 89 (1962).
// Resolution 2: line 600, 892 (1540 - 892 = 648), 89 (1451). 12-bit samples
// at resolution 0: line 1320, 406 (3710 - 406 = 3304), 41 (3669), gain 288.
constexpr State kFull8 = {0, false, 4640, 3506, 0, 0, 660, 2796, 3607, 160};
constexpr State kRes1 = {1, false, 2304, 1750, 0, 0, 600, 1159, 2051, 160};
constexpr State kRes2 = {2, false, 1536, 1160, 0, 0, 600, 648, 1540, 160};
constexpr State kRes2Colour = {2, false, 1536, 1160, 0, 0, 600, 648, 1540, 160, true};
constexpr State kFull12 = {0, true, 4640, 3506, 0, 0, 1320, 3304, 3710, 288};
// The USB 2.0 row at 8 bits: line 7920, 68 lines (3539), 1000 us 7 (3600).
constexpr State kFull8U2 = {0, false, 4640, 3506, 0, 0, 7920, 3539, 3607, 160};

// The capture window's rows; the long exposure's timing value is 12 at
// resolution 0 and 3 binned (26 and 16 otherwise).
Rows Capture(const State& s, bool longExposure) {
  if (s.res == 1) return {B(0xA200, 384), B(0xA400, 1770), B(0xA600, 17), B(0xA800, longExposure ? 3 : 16)};
  if (s.res == 2) return {B(0xA200, 256), B(0xA400, 1180), B(0xA600, 17), B(0xA800, longExposure ? 3 : 16)};
  if (s.wide) return {B(0xA200, 580), B(0xA400, 3526), B(0xA600, 10), B(0xA800, longExposure ? 12 : 26)};
  const uint32_t h = s.h, y = s.y;
  return Join<Row>(
      {Sensor({{0x0218, h + 28}, {0x021C, h + 29}, {0x021E, h + 28}, {0x02DC, y + 34}, {0x02DD, h + y + 49}}),
       {P(10), B(0xA200, s.w >> 3), B(0xA400, s.h + 20), B(0xA600, (s.x >> 3) + 10),
        B(0xA800, longExposure ? 12 : 26)}});
}
// A window: the sample width, the capture rows, the speed's line and the
// exposure again, its frame from the window.
Rows Window(const State& s, bool longExposure = false) {
  return Join<Row>({{B(0x0200, s.wide)}, Capture(s, longExposure), {B(0x8000, s.line)}, Shutter(s.shs, s.vmax)});
}
// A trigger of 0 or 0xFFFF frames at 5 s or less: the gate's stop program,
// gain, black level, the window again, (0xFFFF) the gate opened, then the
// gate of `n`.
Rows Release(const State& s, uint16_t n) {
  return Join<Row>({{B(0x0A00, 0), B(0xB600, 0), B(0xE600, 1), B(0x1200, 5), P(3)},
                    Gain(s.gain),
                    Black(s.colour ? 0 : DefaultBlack(s)),
                    Window(s),
                    n ? Rows{B(0x0A00, 0xFFFF)} : Rows{},
                    Gate(n)});
}
// The trigger-mode switch: the trigger of 0 frames (trigger mode) or 0xFFFF
// (video) at resolution 2, 20 ms, the FIFO reset, 30 ms.
Rows Switch(uint16_t output) { return Join<Row>({Release(kRes2, output), {P(20), kFifo, P(30)}}); }

// The start-up: resolution and mode value, the full window, the depth
// program, the width and speed again, the control values (0xE800 by the
// FPGA request), 1000 us (`shs1`), the warm-up run between two releases,
// (video) the gate open, the fan.
Rows StartRows(const State& s, uint16_t mode, uint16_t shs1, bool video = true) {
  return Join<Row>({{B(0x2000, s.res), B(0x1200, mode), P(100)},
                    Window(s),
                    {P(100)},
                    DepthProgram(),
                    {B(0x0200, s.wide), P(20), B(0x8000, s.line)},
                    Shutter(s.shs, s.vmax),
                    {B(0xB400, 1), B(0xB600, 0), F(0xE800, 20), P(20)},
                    Shutter(shs1, s.vmax),
                    Release(s, 0xFFFF),
                    {P(600)},
                    Release(s, 0),
                    video ? Release(s, 0xFFFF) : Rows{},
                    {B(0x0C00, 1)}});
}

// The sensor's restart for `n` frames of the exposure whose shutter is
// (`shs`, `vmax`): 1000 us at the speed's line (`shs1`, `base`), the restart's
// own line `restart` (the member keeps the speed's), one short frame, 150 ms
// (whatever the grab thread writes after that frame is not compared), the
// exposure, the speed's line with the exposure again, the control values,
// the sensor's long-exposure rows, the gate, the readout program.
Rows Restart(const State& s, uint16_t restart, uint16_t shs1, uint16_t base, uint16_t shs, uint32_t vmax,
             uint16_t n = 1) {
  return Join<Row>({Shutter(shs1, base),
                    {B(0x8000, restart), B(0xB600, 0), B(0xE600, 0)},
                    Gate(1),
                    {P(150), kAny},
                    Shutter(shs, vmax),
                    {B(0x8000, s.line)},
                    Shutter(shs, vmax),
                    {B(0x0A00, 0), B(0xE600, 1), B(0xB600, 1)},
                    Sensor({{0x01DC, 0x0020}, {0x01DD, 0x0DE4}, {0x01CC, 0}, {0x000A, 1}}),
                    {B(0x0A00, 0)},
                    Sensor({{0x0060, 0x0011}}),
                    {B(0x0A00, n), P(1)},
                    Sensor({{0x0006, 0x73FF}}),
                    {P(1)},
                    Sensor({{0x0011, 0x3C42}}),
                    {P(1)},
                    Sensor({{0x001C, 0}}),
                    {P(1)},
                    Sensor({{0x0000, 0}}),
                    {P(1)},
                    Sensor({{0xD600, 0x0010}}),
                    {P(1)},
                    Sensor({{0x0005, 0x1000}})});
}

// Started at `res` with `format` in trigger mode (unless `video`), `after`
// done; the start-up's writes of a camera so prepared.
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, res, format, Reader::ListsAndFpga, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, res, format, Reader::ListsAndFpga, std::move(rows), video);
}

// The long exposure at resolution 0, 8 bits, speed 0 (line 1980; 10,000 us
// 270 lines, SHS 3337): 6 s is trunc(162,239.9) = 162,239 lines, frame
// 162,249 = 0x2_79C9 (2, 31,177); 1000 us at 1980 is 27 lines (3580); the
// restart's line is 660.
constexpr State kSlow8 = {0, false, 4640, 3506, 0, 0, 1980, 10, 162249, 160};
Rows Armed8() {
  return Join<Row>(
      {Window(kSlow8, true), {B(0x1200, 5), P(3)}, Gain(160), Black(4), Restart(kSlow8, 660, 3580, 3607, 10, 162249)});
}
// At resolution 2 (line 600): 6 s is 535,390 lines, frame 535,400 =
// 0x8_2B68 (8, 11,112); 1000 us 89 lines (1451); the restart's line 600.
constexpr State kLong2 = {2, false, 1536, 1160, 0, 0, 600, 10, 535400, 160};

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {StartAt(kMb, 0, NX_PIXELFORMAT_RAW8, StartRows(kFull8, 1, 3526)),
      StartAt(kMb, 1, NX_PIXELFORMAT_RAW8, StartRows(kRes1, 2, 1962)),
      StartAt(kMb, 2, NX_PIXELFORMAT_RAW8, StartRows(kRes2, 3, 1451)),
      StartAt(kMb, 0, NX_PIXELFORMAT_RAW12, StartRows(kFull12, 4, 3669, false), false),
      StartAt(kMbU2, 0, NX_PIXELFORMAT_RAW8, StartRows(kFull8U2, 1, 3600, false), false),
      StartAt(kPb, 2, NX_PIXELFORMAT_RAW8, StartRows(kRes2Colour, 3, 1451, false), false)}},
    {kSuite, "Exposure",
     // Line 660 and the full window: 1000 us 81 lines (SHS 3526, frame
     // 3607); 6 s 486,718 lines, frame 486,728 = 0x7_6D48 (7, 27,976).
     // After the window 240 x 240: base 341, 10,000 us (811 lines) makes a
     // frame of 821 and 1000 us one of 341 (SHS 260).
     {At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"1 ms", {ExpoTime(1000)}, Shutter(3526, 3607)},
          {"6 s", {ExpoTime(6000000)}, Shutter(10, 486728)},
          {"small window", {WriteRoi(96, 100, 336, 340), Clear(), ExpoTime(1000)}, Shutter(260, 341)}})}},
    {kSuite, "LineLength",
     // The USB 2.0 row doubles 12-bit lines binned only: speed 0 is 19800
     // at resolution 0, 10800 x 2 at resolution 1; 8 bits 10800 there.
     {At(kMbU2, 0, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 19800)}}}),
      At(kMbU2, 1, NX_PIXELFORMAT_RAW12,
         {{"0", {SetSpeed(0)}, {B(0x8000, 21600)}}, {"9", {SetSpeed(9)}, {B(0x8000, 12880)}}}),
      At(kMbU2, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 10800)}}}),
      At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {B(0x8000, 1980)}}, {"7", {SetSpeed(7)}, {B(0x8000, 6440)}}}),
      At(kMb, 1, NX_PIXELFORMAT_RAW12, {{"3", {SetSpeed(3)}, {B(0x8000, 720)}}}),
      At(kMb, 2, NX_PIXELFORMAT_RAW12, {{"2", {SetSpeed(2)}, {B(0x8000, 960)}}})}},
    {kSuite, "GainBlackFan",
     // The first board's rules: +3 dB in the full-depth readout (288), the
     // black level as given there, a quarter binned at 12 bits.
     {At(kMb, 0, NX_PIXELFORMAT_RAW12,
         {{"gain", {ExpoGain(100)}, Gain(288)}, {"black", {BlackLevel(16)}, Black(16)},
          {"fan", {Fan(0)}, {B(0x0C00, 0)}}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW12, {{"black", {BlackLevel(16)}, Black(4)}})}},
    {kSuite, "Window",
     // 240 x 240 at (96, 100): sensor rows 268, 269, 268, 134, 389; capture
     // 240 >> 3 = 30, 260 rows, 96 >> 3 + 10 = 22; base 341, so 10,000 us
     // (811 lines) is a frame of 821, SHS 10. All zero is the whole frame:
     // 3534, 3535, 3534, 34, 3555; 580, 3526, 10, 26. Binned or 12-bit: the
     // fixed windows.
     {At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"240 x 240", {WriteRoi(96, 100, 336, 340)}, Window({0, false, 240, 240, 96, 100, 660, 10, 821, 160})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Window(kFull8)}}),
      At(kMb, 0, NX_PIXELFORMAT_RAW12, {{"12 bits", {WriteRoi(96, 100, 336, 340)}, Window(kFull12)}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW8, {{"binned", {WriteRoi(0, 0, 640, 480)}, Window(kRes1)}})}},
    {kSuite, "Trigger",
     // At 5 s or less: 3 frames are the gate alone; 0 and 0xFFFF re-write
     // the window, gain and black level first. Exactly 5 s is still the
     // normal path.
     {At(kMb, 2, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"none", {Trigger(0)}, Release(kRes2, 0)},
          {"free", {Trigger(0xFFFF)}, Release(kRes2, 0xFFFF)},
          {"flag fails", {FailWrites(0x100A, 1), Returns(kFailed, Trigger(3))}, {}}}),
      At(kPb, 2, NX_PIXELFORMAT_RAW8, {{"5 s", {Trigger(1)}, Gate(1)}}, {ExportExpoTime(5000000)})}},
    {kSuite, "TriggerMode", {TriggerModeChanges(kMb, Switch, Started(2))}},
    {kSuite, "LongExposure",
     // Past 5 s a single trigger arms the long window, gives the mode value
     // 5, gain and black level, and restarts the sensor for one frame;
     // armed, the next single trigger restarts it again without the window.
     // Counts other than 0, 1 and 0xFFFF are refused while the exposure is
     // that long (the documentation's answer, S_OK for a trigger that
     // releases nothing, is mended to E_INVALIDARG).
     {At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"2 frames refused", {Returns(kInvalid, Trigger(2))}, {}},
          {"enter", {Trigger(1)}, Armed8(), Match::Leading},
          {"again", {Trigger(1)},
           Join<Row>({{B(0x1200, 5), P(3)}, Gain(160), Black(4), Restart(kSlow8, 660, 3580, 3607, 10, 162249)}),
           Match::Leading},
          // Back at 100 ms (2704 lines at 1980, SHS 3607 - 2704 = 903): the
          // mode value 5, gain, black level, 0xB600, the normal window, the
          // gate of one frame.
          {"leave", {ExportExpoTime(100000), Clear(), Trigger(1)},
           Join<Row>({{B(0x1200, 5), P(3)}, Gain(160), Black(4), {B(0xB600, 0)},
                      Window({0, false, 4640, 3506, 0, 0, 1980, 903, 3607, 160}), Gate(1)}),
           Match::Leading}},
         {Speed(0), ExportExpoTime(6000000)}),
      // Exactly 5 s + 1 us takes the restart (135,200 lines, 0x2_1022).
      At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"5 s + 1 us", {Trigger(1)},
           Join<Row>({Window({0, false, 4640, 3506, 0, 0, 1980, 10, 135210, 160}, true), {B(0x1200, 5)}}),
           Match::Leading}},
         {Speed(0), ExportExpoTime(5000001)}),
      // Resolution 2 on the colour camera: the long window's timing value 3,
      // the restart's line 600; armed, a stop trigger gives the normal window
      // back and writes no gate.
      At(kPb, 2, NX_PIXELFORMAT_RAW8,
         {{"enter", {Trigger(1)},
           Join<Row>({Window(kLong2, true), {B(0x1200, 5), P(3)}, Gain(160), Black(0),
                      Restart(kLong2, 600, 1451, 1540, 10, 535400)}),
           Match::Leading},
          {"stop trigger", {Trigger(0)},
           Join<Row>({{B(0x0A00, 0), B(0xB600, 0), B(0xE600, 1), B(0x1200, 5), P(3)}, Gain(160), Black(0),
                      Window({2, false, 1536, 1160, 0, 0, 600, 10, 535400, 160})}),
           Match::Leading}},
         {ExportExpoTime(6000000)})}},
    {kSuite, "Depth",
     // 12-bit samples at resolution 0: the stream stopped, 0xB600 by the
     // FPGA request, the board's switch program (50 and 200 ms), the mode
     // value 4, 100 ms, the depth program, the stored window at 12 bits
     // (line 1320, 10,000 us: SHS 3304), gain 288, 1000 us at 1320 (3669),
     // the warm-up run between two releases, the FIFO reset, the width and
     // speed again, the stream again.
     {At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, F(0xB600, 0), B(0xE600, 1), B(0x2400, 1), P(50), B(0x2600, 1), P(200),
                       B(0x1200, 4), P(100)},
                      DepthProgram(), Window(kFull12), Gain(288), Shutter(3669, 3710), Release(kFull12, 0xFFFF),
                      {P(600)}, Release(kFull12, 0), {kFifo, B(0x0200, 1), B(0x8000, 1320)}, Shutter(3304, 3710),
                      {{'I', 0, 3}}}),
           Match::Within}}),
      // A failed write in the switch program: the mono camera skips the
      // rest of it with the mode value; the colour one writes the mode value
      // and waits all the same.
      At(kMb, 0, NX_PIXELFORMAT_RAW8,
         {{"mono skips", {FailWrites(0x2400, 1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, F(0xB600, 0), B(0xE600, 1)}, DepthProgram()}), Match::Within}}),
      At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"colour goes on", {FailWrites(0x2400, 1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, F(0xB600, 0), B(0xE600, 1), B(0x1200, 4), P(100)}, DepthProgram()}),
           Match::Within}}),
      // Binned: the width and the speed alone (line 720 at 12 bits, 744
      // lines of 2051, SHS 1307).
      At(kMb, 1, NX_PIXELFORMAT_RAW8,
         {{"binned", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, B(0x0200, 1), B(0x8000, 720)}, Shutter(1307, 2051), {{'I', 0, 3}}}),
           Match::Within}})}},
    {kSuite, "Stop",
     // The fan off, the gate closed, the sensor stopped.
     {At(kMb, 2, NX_PIXELFORMAT_RAW8,
         {{"stop", {Stop()}, Join<Row>({{B(0x0C00, 0), B(0x0A00, 0)}, Sensor({{0x0000, 0}})}), Match::Leading}},
         {}, true)}},
});

// Normalised only at resolution 0 with 8 bits: even rows, columns of 24
// (left down, right up), at least 240 x 240 grown toward the side with more
// room. Past the right edge the rounded 4656 is held at 4640 and the left
// edge moves by the 16 columns instead (the documentation's window would be
// wider than the frame); a window as wide as the frame stays at column 0.
// Binned: the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kMb, 0, {100, 101, 300, 301}, {96, 100, 336, 340}},
                                    {kMb, 0, {0, 0, 0, 0}, {0, 0, 4640, 3506}},
                                    {kMb, 0, {4400, 0, 4640, 300}, {4376, 0, 4640, 300}},
                                    {kPb, 0, {4600, 3400, 4640, 3506}, {4400, 3266, 4640, 3506}},
                                    {kMb, 0, {0, 0, 4640, 3506}, {0, 0, 4640, 3506}},
                                    {kMb, 1, {100, 100, 400, 400}, {0, 0, 2304, 1750}},
                                    {kPb, 2, {0, 0, 0, 0}, {0, 0, 1536, 1160}}}}});
// clang-format on

}  // namespace e3cmos16270kmb_kpb_writes_test
}  // namespace vantrel::test::cases
