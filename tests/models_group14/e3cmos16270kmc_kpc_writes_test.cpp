// The third board of the fan-cooled 4640 x 3506 camera, mono E3CMOS16270KMC
// (0x1215, its USB 2.0 row 0x1216) and colour E3CMOS16270KPC (0x1213,
// 0x1214), their writes read from the documentation, apart from the models'
// code. Against the second board: the line in 0x4200, the frame's low word
// in 0x4100, the capture window in fours, an output gate (0x5200) closed
// around every window and depth change, and the frame's size in packets
// (0x5A00, 0x5C00, 0x5E00): by rows of 512-byte blocks on the mono camera,
// by the whole frame on the colour one. Lines of 54 MHz, lines = (t x 54 +
// L / 2) / L; frame bases 3710 with 12-bit samples, else the window's height
// + 303, 2051 at resolution 1, 1540 at resolution 2. The window writer
// stops the gate and resets the FIFO first and (video) opens the gate last.
// The colour camera's trigger releases single frames only, each through the
// sensor's one-frame program. Defaults: speed 3, 10,000 us, gain 100 %,
// black level 1, fan level 2 (mono) and 1 (colour). Cameras that only take
// settings are started in trigger mode, so that no full frame streams.
#include "support/sensor_4640_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos16270kmc_kpc_writes_test {

using namespace fan4640;  // NOLINT: the family's rows

constexpr uint16_t kMc = 0x1215, kMcU2 = 0x1216, kPc = 0x1213, kPcU2 = 0x1214;
constexpr HRESULT kInvalid = static_cast<HRESULT>(0x80070057u);
const char kSuite[] = "E3cmos16270kmcKpcWrites";

// Resolution, 12-bit samples, the window w x h at (x, y), the speed's line,
// the shutter of the camera's exposure at that line and window, the gain
// code of 100 %, the packet words of the window (0x5A00, 0x5C00, 0x5E00).
struct State {
  uint16_t res;
  bool wide;
  uint16_t w, h, x, y;
  uint16_t line;
  uint16_t shs;
  uint32_t vmax;
  uint16_t gain;
  uint16_t rest, low, high;
};

Rows Exposure(uint16_t shs, uint32_t vmax) { return Shutter(shs, vmax, kFrameLowNew); }

// The capture window; the long exposure's timing value is 8 at resolution
// 0 and 1 binned (22, 20 and 14 otherwise), and its sensor rows start a row
// earlier.
Rows Capture(const State& s, bool longExposure) {
  if (s.res == 1) return {B(0xA200, 576), B(0xA400, 1770), B(0xA600, 15), B(0xA800, longExposure ? 1 : 14)};
  if (s.res == 2) return {B(0xA200, 384), B(0xA400, 1180), B(0xA600, 15), B(0xA800, longExposure ? 1 : 14)};
  if (s.wide) return {B(0xA200, 1160), B(0xA400, 3526), B(0xA600, 13), B(0xA800, longExposure ? 8 : 22)};
  const uint32_t h = s.h, y = s.y, early = longExposure ? 1 : 0;
  return Join<Row>({Sensor({{0x0218, h + 28},
                            {0x021C, h + 29},
                            {0x021E, h + 28},
                            {0x02DC, y + 35 - early},
                            {0x02DD, h + y + 50 - early},
                            {0x0209, h + 80}}),
                    {P(10), B(0xA200, s.w >> 2), B(0xA400, s.h + 20), B(0xA600, (s.x >> 2) + 13),
                     B(0xA800, longExposure ? 8 : 20)}});
}
Rows Packets(const State& s) {
  return {B(0x5200, 0), B(0x5A00, s.rest), B(0x5C00, s.low), B(0x5E00, s.high), B(0x5200, 1)};
}
// The normal window writer: the gate stopped around the FIFO reset, the
// width, the capture window, the speed's line and the exposure, the
// packets behind the output gate, (video) the gate open.
Rows Window(const State& s, bool video) {
  return Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x0200, s.wide)},
                    Capture(s, false),
                    {B(0x4200, s.line)},
                    Exposure(s.shs, s.vmax),
                    Packets(s),
                    video ? Rows{B(0x0A00, 0xFFFF)} : Rows{}});
}
// The long exposure's window: no gate, no FIFO reset.
Rows LongWindow(const State& s) {
  return Join<Row>({{B(0x0200, s.wide)}, Capture(s, true), {B(0x4200, s.line)}, Exposure(s.shs, s.vmax), Packets(s)});
}

const Rows kStopProgram = {B(0x0A00, 0), B(0xB600, 0), B(0xE600, 1), B(0x1200, 5), P(3)};
// A trigger of 0 or 0xFFFF frames: the stop program, gain, black level,
// the window, (0xFFFF) the gate opened; the mono camera then gates `n`
// frames at 5 s or less, the colour one ends there.
Rows Release(const State& s, uint16_t n, bool mono, bool video) {
  return Join<Row>({kStopProgram, Gain(s.gain), Black(mono ? DefaultBlack(s) : 0), Window(s, video),
                    n ? Rows{B(0x0A00, 0xFFFF)} : Rows{}, mono ? Gate(n) : Rows{}});
}
// The colour camera's single frame: the gate closed, the sensor's one-frame
// program, the gate of one frame.
Rows OneFrame() {
  return Join<Row>({{B(0x0A00, 0)},
                    Sensor({{0x000A, 1}, {0x001C, 8}, {0x0000, 0x0053}, {0x000A, 0}, {0x000A, 0}, {0x000A, 0}}),
                    {P(30)},
                    Sensor({{0x0005, 0x1000},
                            {0x005F, 7},
                            {0x0061, 0x0877},
                            {0x001C, 8},
                            {0x0011, 0x3C43},
                            {0x0006, 0x7400},
                            {0x0000, 0x0173},
                            {0x0000, 0x0173}}),
                    {B(0x0A00, 1)}});
}
// The start-up: the gate and the output gate closed, resolution and mode
// value, the full window, the depth program, the width and the speed again,
// the control values (the colour camera's with 20 ms), 1000 us (`shs1`), the
// warm-up run between two releases, the output gate open, (video) the gate,
// then the fan level 2 (mono) or 0xEE00 (colour).
Rows StartRows(const State& s, uint16_t mode, uint16_t shs1, bool mono, bool video) {
  return Join<Row>({{B(0x0A00, 0), P(50), B(0x5200, 0), B(0x2000, s.res), B(0x1200, mode), P(100)},
                    Window(s, video),
                    DepthProgram(),
                    {B(0x0200, s.wide), B(0x4200, s.line)},
                    Exposure(s.shs, s.vmax),
                    {B(0xB400, 0), B(0xB600, 0), B(0xE800, 20)},
                    mono ? Rows{} : Rows{P(20)},
                    Exposure(shs1, s.vmax),
                    Release(s, 0xFFFF, mono, video),
                    {P(600)},
                    Release(s, 0, mono, video),
                    {B(0x5200, 1)},
                    video ? Release(s, 0xFFFF, mono, video) : Rows{},
                    {mono ? B(0x0C00, 2) : B(0xEE00, 1)}});
}

// The restart for one frame of the exposure (`shs`, `vmax`): 1000 us at the
// speed's line (`shs1`, `base`), the restart's line, one short frame and 150
// ms (the gate closed after it and whatever the grab thread writes after
// that frame are not compared), the exposure, the speed's line with the
// exposure again, the control values, the sensor's long-exposure rows, the
// gate, the readout program.
Rows Restart(const State& s, uint16_t restart, uint16_t shs1, uint16_t base, uint16_t shs, uint32_t vmax) {
  return Join<Row>({Exposure(shs1, base),
                    {B(0x4200, restart), B(0xB600, 0), B(0xE600, 0)},
                    Sensor({{0x000A, 1}}),
                    {B(0x0A00, 0), B(0x0A00, 1), P(150), kAny},
                    Exposure(shs, vmax),
                    {B(0x4200, s.line)},
                    Exposure(shs, vmax),
                    {B(0xE600, 1), B(0xB600, 1)},
                    Sensor({{0x01DC, 0x0020}, {0x01DD, 0x0DE4}, {0x000A, 1}}),
                    {B(0x0A00, 0)},
                    Sensor({{0x0060, 0x0011}}),
                    {B(0x0A00, 1), P(1)},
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
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, res, format, Reader::Lists, std::move(rows), video);
}

// Speed 3, 10,000 us. Resolution 0 at 8 bits: line 660, base 3506 + 303 =
// 3809, (540,000 + 330) / 660 = 818 lines (SHS 2991), 1000 us 82 (3727).
// Resolution 1: line 600, 900 lines (2051 - 900 = 1151), 90 (1961).
// Resolution 2: line 600, 900 (640), 90 (1450). 12-bit samples at resolution
// 0: line 1320 (mono, 409 lines, SHS 3301) or 1328 (colour, 407, 3303),
// 1000 us 41 lines (3669); gain 288 (mono, +3 dB) or 256 (colour, 0 dB).
// Packets of the mono camera, rows of 512-byte blocks: 4640 bytes are 9
// blocks and 4 eights (0x0409), 10 a row, 10 x 3526 = 35,260; 12-bit rows
// of 9280 bytes 18 blocks and 8 (0x0812), 19 x 3526 = 66,994 = 0x1_05B2;
// 2304: 4 blocks and 32 eights (0x2004), 5 x 1770 = 8850; 1536: 3 blocks
// (0x0003), 3 x 1180 = 3540. Of the colour camera, the whole frame: 4640 x
// 3526 + 64 = 16,360,704 = 31,954 x 512 + 256 (32 eights); at 12 bits
// 4640 x 3526 + 32 = 16,360,672 = 63,908 x 256 + 224 (56 fours); 2304 x
// 1770 + 64 = 7965 x 512 + 64 (8); 1536 x 1180 + 64 = 3540 x 512 + 64 (8).
constexpr State kM8 = {0, false, 4640, 3506, 0, 0, 660, 2991, 3809, 160, 0x0409, 35260, 0};
constexpr State kM12 = {0, true, 4640, 3506, 0, 0, 1320, 3301, 3710, 288, 0x0812, 1458, 1};
constexpr State kM2 = {2, false, 1536, 1160, 0, 0, 600, 640, 1540, 160, 0x0003, 3540, 0};
constexpr State kC8 = {0, false, 4640, 3506, 0, 0, 660, 2991, 3809, 160, 32, 31954, 0};
constexpr State kC12 = {0, true, 4640, 3506, 0, 0, 1328, 3303, 3710, 256, 56, 63908, 0};
constexpr State kC1 = {1, false, 2304, 1750, 0, 0, 600, 1151, 2051, 160, 8, 7965, 0};
constexpr State kC2 = {2, false, 1536, 1160, 0, 0, 600, 640, 1540, 160, 8, 3540, 0};
// The USB 2.0 colour row at 8 bits: line 7920, 68 lines (3741), 1000 us 7
// (3802).
constexpr State kC8U2 = {0, false, 4640, 3506, 0, 0, 7920, 3741, 3809, 160, 32, 31954, 0};

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {StartAt(kPc, 0, NX_PIXELFORMAT_RAW8, StartRows(kC8, 1, 3727, false, true)),
      StartAt(kPc, 1, NX_PIXELFORMAT_RAW8, StartRows(kC1, 2, 1961, false, true)),
      StartAt(kPc, 2, NX_PIXELFORMAT_RAW8, StartRows(kC2, 3, 1450, false, false), false),
      StartAt(kPc, 0, NX_PIXELFORMAT_RAW12, StartRows(kC12, 4, 3669, false, false), false),
      StartAt(kPcU2, 0, NX_PIXELFORMAT_RAW8, StartRows(kC8U2, 1, 3802, false, false), false),
      StartAt(kMc, 0, NX_PIXELFORMAT_RAW8, StartRows(kM8, 1, 3727, true, true)),
      StartAt(kMc, 2, NX_PIXELFORMAT_RAW8, StartRows(kM2, 3, 1450, true, false), false),
      StartAt(kMc, 0, NX_PIXELFORMAT_RAW12, StartRows(kM12, 4, 3669, true, false), false)}},
    {kSuite, "Exposure",
     // Line 660, the full 8-bit window: 1000 us 82 lines (3727); 6 s
     // (324,000,330 / 660) 490,909 lines, frame 490,919 = 0x7_7DA7 (7,
     // 32,167); 0 us is one line (3808).
     {At(kPc, 0, NX_PIXELFORMAT_RAW8,
         {{"1 ms", {ExpoTime(1000)}, Exposure(3727, 3809)},
          {"6 s", {ExpoTime(6000000)}, Exposure(10, 490919)},
          {"none", {ExpoTime(0)}, Exposure(3808, 3809)}})}},
    {kSuite, "LineLength",
     // The colour camera's own lines at resolution 0, not doubled there on
     // the USB 2.0 row; binned 12-bit lines doubled there.
     {At(kPcU2, 0, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x4200, 47808)}}}),
      At(kMcU2, 0, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x4200, 19800)}}}),
      At(kPc, 0, NX_PIXELFORMAT_RAW12,
         {{"2", {SetSpeed(2)}, {B(0x4200, 2048)}}, {"6", {SetSpeed(6)}, {B(0x4200, 6440)}}}),
      At(kPc, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x4200, 1980)}}}),
      At(kPcU2, 1, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x4200, 21600)}}}),
      At(kMc, 0, NX_PIXELFORMAT_RAW12, {{"2", {SetSpeed(2)}, {B(0x4200, 1980)}}})}},
    {kSuite, "GainBlack",
     // 0 dB in the colour camera's full-depth readout (100 %: 256; 3000 %:
     // 29.54 dB, 571), +3 dB in the mono one's (288); -9 dB elsewhere.
     {At(kPc, 0, NX_PIXELFORMAT_RAW12,
         {{"100 %", {ExpoGain(100)}, Gain(256)}, {"3000 %", {ExpoGain(3000)}, Gain(571)},
          {"black", {BlackLevel(16)}, Black(16)}}),
      At(kMc, 0, NX_PIXELFORMAT_RAW12, {{"100 %", {ExpoGain(100)}, Gain(288)}}),
      At(kPc, 2, NX_PIXELFORMAT_RAW8, {{"binned", {ExpoGain(150)}, Gain(197)}, {"black", {BlackLevel(16)}, Black(64)}})}},
    {kSuite, "Window",
     // 240 x 240 at (96, 100): sensor rows 268, 269, 268, 135, 390, 320;
     // capture 60 fours, 260 rows, 96 / 4 + 13 = 37, timing 20; base 543, so
     // 10,000 us (818 lines) is a frame of 828, SHS 10. Packets: a row of 240
     // bytes is no block and 30 eights (0x1E00), one a row, 260; the colour
     // frame 240 x 260 + 64 = 62,464 = 122 x 512.
     {At(kMc, 0, NX_PIXELFORMAT_RAW8,
         {{"240 x 240", {WriteRoi(96, 100, 336, 340)},
           Window({0, false, 240, 240, 96, 100, 660, 10, 828, 160, 0x1E00, 260, 0}, false)},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Window(kM8, false)}}),
      At(kPc, 0, NX_PIXELFORMAT_RAW8,
         {{"240 x 240", {WriteRoi(96, 100, 336, 340)},
           Window({0, false, 240, 240, 96, 100, 660, 10, 828, 160, 0, 122, 0}, false)}}),
      At(kPc, 0, NX_PIXELFORMAT_RAW12, {{"12 bits", {WriteRoi(0, 0, 0, 0)}, Window(kC12, false)}})}},
    {kSuite, "Trigger",
     // The colour camera: any count but 0, 1 and 0xFFFF does nothing; one
     // frame at 5 s or less is the sensor's one-frame program. The mono
     // camera gates 3 frames. In video mode a stop trigger leaves the
     // colour camera's gate open by its window writer, the mono one closes
     // it after.
     {At(kPc, 2, NX_PIXELFORMAT_RAW8, {{"3", {Trigger(3)}, {}}, {"1", {Trigger(1)}, OneFrame()}}),
      At(kMc, 2, NX_PIXELFORMAT_RAW8, {{"3", {Trigger(3)}, Gate(3)}}),
      At(kPc, 2, NX_PIXELFORMAT_RAW8, {{"stop", {Trigger(0)}, Release(kC2, 0, false, true)}}, {}, true),
      At(kMc, 2, NX_PIXELFORMAT_RAW8, {{"stop", {Trigger(0)}, Release(kM2, 0, true, true)}}, {}, true)}},
    {kSuite, "TriggerModeSwitch",
     // The switch to trigger mode: the trigger of 0 frames (video's window
     // writer gone), 20 ms, the FIFO reset, 30 ms.
     {{kMc, Started(2),
       {{"trigger mode 1", {TriggerMode(1)}, Join<Row>({Release(kM2, 0, true, false), {P(20), kFifo, P(30)}})}},
       Reader::Lists}}},
    {kSuite, "LongExposure",
     // Past 5 s a single trigger arms the long window and restarts the
     // sensor for one frame. Mono at 8 bits, speed 0 (line 1980): 6 s is
     // 163,636 lines, frame 163,646 = 0x2_7F3E (2, 32,574); 1000 us at 1980
     // is 27 lines (3782); the restart's line 660. Other counts are refused
     // on the mono camera (mended from S_OK, as on the second board); back
     // at 100 ms (2727 lines, SHS 1082) the mode value, gain, black level,
     // 0xB600 and 0xE600, the window, one frame.
     {At(kMc, 0, NX_PIXELFORMAT_RAW8,
         {{"2 refused", {Returns(kInvalid, Trigger(2))}, {}},
          {"enter", {Trigger(1)},
           Join<Row>({LongWindow({0, false, 4640, 3506, 0, 0, 1980, 10, 163646, 160, 0x0409, 35260, 0}),
                      {B(0x1200, 5), P(3)}, Gain(160), Black(4),
                      Restart({0, false, 4640, 3506, 0, 0, 1980, 10, 163646, 160, 0x0409, 35260, 0}, 660, 3782, 3809,
                              10, 163646)}),
           Match::Leading},
          {"leave", {ExportExpoTime(100000), Clear(), Trigger(1)},
           Join<Row>({{B(0x1200, 5), P(3)}, Gain(160), Black(4), {B(0xB600, 0), B(0xE600, 1)},
                      Window({0, false, 4640, 3506, 0, 0, 1980, 1082, 3809, 160, 0x0409, 35260, 0}, false),
                      Gate(1)}),
           Match::Leading}},
         {Speed(0), ExportExpoTime(6000000)}),
      // Colour at resolution 2 (line 600): 6 s is 540,000 lines, frame
      // 540,010 = 0x8_3D6A (8, 15,722); 1000 us 90 lines (1450); the
      // restart's line 600; other counts still do nothing; back at 100 ms
      // (9000 lines, frame 9010) the window and the one-frame program.
      At(kPc, 2, NX_PIXELFORMAT_RAW8,
         {{"3 ignored", {Trigger(3)}, {}},
          {"enter", {Trigger(1)},
           Join<Row>({LongWindow({2, false, 1536, 1160, 0, 0, 600, 10, 540010, 160, 8, 3540, 0}),
                      {B(0x1200, 5), P(3)}, Gain(160), Black(0),
                      Restart({2, false, 1536, 1160, 0, 0, 600, 10, 540010, 160, 8, 3540, 0}, 600, 1450, 1540, 10,
                              540010)}),
           Match::Leading},
          {"leave", {ExportExpoTime(100000), Clear(), Trigger(1)},
           Join<Row>({{B(0x1200, 5), P(3)}, Gain(160), Black(0), {B(0xB600, 0), B(0xE600, 1)},
                      Window({2, false, 1536, 1160, 0, 0, 600, 10, 9010, 160, 8, 3540, 0}, false), OneFrame()}),
           Match::Leading}},
         {ExportExpoTime(6000000)})}},
    {kSuite, "Depth",
     // 12 bits at resolution 0: the gate stopped around the FIFO reset, the
     // output gate closed, the width, the control values, the mode value 4,
     // 100 ms, the depth program, the stored window at 12 bits, the gain
     // (256), the FIFO reset, the output gate open. No warm-up, no legacy
     // steps.
     {At(kPc, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x5200, 0), B(0x0200, 1), B(0xB600, 0), B(0xE600, 1),
                       B(0x1200, 4), P(100)},
                      DepthProgram(), Window(kC12, false), Gain(256), {kFifo, B(0x5200, 1)}}),
           Match::Within}}),
      // Binned in video mode on the mono camera: the stored window at 12
      // bits (line 720, 750 lines, SHS 1301; 2304 x 2 bytes are 9 blocks, 9
      // x 1770 = 15,930), the output gate, the trigger of 0xFFFF frames.
      At(kMc, 1, NX_PIXELFORMAT_RAW8,
         {{"binned", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x5200, 0), B(0x0200, 1)},
                      Window({1, true, 2304, 1750, 0, 0, 720, 1301, 2051, 160, 0x0009, 15930, 0}, true),
                      {B(0x5200, 1)},
                      Release({1, true, 2304, 1750, 0, 0, 720, 1301, 2051, 160, 0x0009, 15930, 0}, 0xFFFF, true,
                              true)}),
           Match::Within}},
         {}, true)}},
    {kSuite, "Board",
     // The flush behind the output gate; the real-time flag; the colour
     // camera's trigger reset (0x5F00, pulsed in a trigger mode), the mono
     // one's the family's (0xB400); the mono fan takes its level.
     {At(kPc, 2, NX_PIXELFORMAT_RAW8,
         {{"flush", {DdrFlush()}, {B(0x5200, 0), P(1), kFifo, P(30), B(0x5200, 1)}},
          {"real time", {Realtime(1)}, {B(0x5100, 1)}},
          {"trigger reset", {ResetTrigger()}, {B(0x5F00, 0), B(0x5F00, 1)}}}),
      At(kPc, 2, NX_PIXELFORMAT_RAW8, {{"trigger reset", {ResetTrigger()}, {B(0x5F00, 0)}}}, {}, true),
      At(kMc, 2, NX_PIXELFORMAT_RAW8,
         {{"trigger reset", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
          {"fan 2", {Fan(2)}, {B(0x0C00, 2)}},
          {"fan 0", {Fan(0)}, {B(0x0C00, 0)}}})}},
    {kSuite, "Stop",
     // The model's stop trigger, then the sensor stopped; the fan is left.
     // In video mode the colour camera's gate ends open.
     {At(kPc, 2, NX_PIXELFORMAT_RAW8,
         {{"stop", {Stop()}, Join<Row>({Release(kC2, 0, false, true), Sensor({{0x0000, 0}})}), Match::Leading}},
         {}, true),
      At(kMc, 2, NX_PIXELFORMAT_RAW8,
         {{"stop", {Stop()}, Join<Row>({Release(kM2, 0, true, false), Sensor({{0x0000, 0}})}), Match::Leading}})}},
});

// As on the second board: normalised only at resolution 0 with 8 bits,
// the right edge held at 4640 (mended) with the left edge moved instead.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kPc, 0, {100, 101, 300, 301}, {96, 100, 336, 340}},
                                    {kMc, 0, {4400, 0, 4640, 300}, {4376, 0, 4640, 300}},
                                    {kMc, 0, {0, 0, 0, 0}, {0, 0, 4640, 3506}},
                                    {kPc, 1, {100, 100, 400, 400}, {0, 0, 2304, 1750}}}}});
// clang-format on

}  // namespace e3cmos16270kmc_kpc_writes_test
}  // namespace vantrel::test::cases
