// The fourth board of the fan-cooled 5440 x 3648 camera, E3CMOS19850KMC
// (0x1497, its USB 2.0 row 0x1498), its writes read from the documentation,
// apart from the model's code. Most writes go out as hardware-record lists
// ('K' ends one); a sensor register A = V is the board record 0x1000 + (A >>
// 8) with value (A & 0xFF) << 8 | V. The stream gate is board 0x0100, the
// line length 0x0700, the frame length 0x0500/0x0600, the crop
// 0x0800..0x0B00, the frame memory 0xB600..0xBE00 with the transfer words
// 0x5A00..0x5E00. Lines of 49 MHz, rounded: (49 t + L / 2) / L, at least 4
// (8 at resolution 1); frame bases the window height + 62, 2240, 3713, 3744.
// The default speed is 2 and the default exposure 10,000 us. Cameras that
// only take settings are started in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos19850kmc_writes_test {

using namespace cooled1200;  // NOLINT: the shared rows
using pages::Pages;
using pages::Pg;

constexpr uint16_t kMc = 0x1497, kMcU2 = 0x1498;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
const char kSuite[] = "E3cmos19850kmcWrites";
constexpr Row kBulk = {'K', 0, 0};

Rows Exposure(uint32_t s, uint32_t frame) {
  return {Pg(0x000B, s & 0xFF), Pg(0x000C, (s >> 8) & 0xFF), B(0x0500, frame >> 16), B(0x0600, frame & 0xFFFF), kBulk};
}
Rows Gain(uint16_t code) { return {Pg(0x0009, code & 0xFF), Pg(0x000A, (code >> 8) & 0x07), kBulk}; }

// The frame memory of w x h: B = w h (twice at 12 bits) + 4096 bytes a
// slot, S = 512,000,000 / B - 1 slots (none in real time); Q = w h / 16 + 4
// (/ 8 at 12 bits) transfer words: Q % 64 << 8, then Q / 64 in two words.
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false, bool realtime = false) {
  const uint32_t p = w * h, b = (wide ? 2 * p : p) + 4096, s = 512000000 / b - 1, q = (wide ? p / 8 : p / 16) + 4;
  const uint32_t all = s * b;
  return {B(0xB600, realtime ? 0 : s),  B(0xB800, b & 0xFFF8),     B(0xBA00, b >> 16),
          B(0xBC00, all & 0xFFFF),      B(0xBE00, all >> 16),      B(0x5A00, (q % 64) << 8),
          B(0x5C00, (q / 64) & 0xFFFF), B(0x5E00, (q / 64) >> 16), kBulk};
}

// The restart pulse: board 0xB200 1 then 0 between pauses of 1 ms.
const Rows kPulse = {P(1), B(0xB200, 1), P(1), B(0xB200, 0), P(1)};
// The stop list (the long readout off, sensor 0x08 and 0x00 cleared, no
// frames, the board's 1 ms wait), the FIFO reset and the pulse.
const Rows kStop = Join<Row>({{B(0x1F03, 0), Pg(0x0008, 0), Pg(0x0000, 0), B(0x0100, 0), P(1), kBulk, kFifo}, kPulse});
Rows ReArm(uint16_t n) { return Join<Row>({{B(0x0100, 0), P(1), kFifo}, kPulse, {B(0x0100, n)}}); }
const Rows kVideo = Join<Row>({kStop, {B(0x0100, 0xFFFF)}, ReArm(0xFFFF)});
// The long readout's arm list, the FIFO reset and its start list.
const Rows kLong = {Pg(0x0008, 0), B(0x1F0F, 0), B(0x0100, 0), B(0x0100, 1), P(10),         B(0x0100, 0), P(1),
                    B(0x1F0F, 1),  kBulk,        kFifo,        P(1),         Pg(0x0008, 1), B(0x1F03, 1), B(0xB200, 1),
                    P(1),          B(0xB200, 0), P(1),         B(0x0100, 1), P(10),         B(0x1F03, 1), kBulk};

Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {}) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = false) {
  return group14::StartUpAt(product, res, format, Reader::Lists, std::move(rows), video);
}
// In trigger mode at resolution 3 with an exposure of `us`.
Camera Exposed(int64_t us, std::vector<Check> checks) {
  return At(kMc, 3, NX_PIXELFORMAT_RAW8, std::move(checks), {ExportExpoTime(us)});
}
// The speed's frame memory for the whole frame, then its line.
Camera Line(uint16_t product, int64_t res, int64_t format, int64_t speed, uint16_t line) {
  return At(product, res, format, {{"speed", {SetSpeed(speed)}, {B(0x0700, line)}, Match::Last}});
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Resolution 0, 8 bits, speed 2 on USB 3.0, trigger mode: the 48-record
     // list; the mode list (board mode 3); the window 1360 x 3648 at 92 >> 2
     // = 23, 41 behind the sensor's rows; the frame memory (B = 19,849,216,
     // S = 24, S B = 476,381,184 = 0x1C65_0000; Q = 1,240,324: 0x0400,
     // 19,380); line 32 + 700 = 732; 10,000 us (490,000 + 366) / 732 = 669
     // lines, frame 3648 + 62 = 3710, shutter 3041 = 0xBE1; the speed again;
     // the start marks; the gate the list opened shut again for the
     // triggers. No fan.
     {StartAt(kMc, 0, NX_PIXELFORMAT_RAW8,
              Join<Row>({{B(0x0100, 0)},
                         Pages({{0x0058, 0x37}, {0x005A, 0x2B}, {0x0312, 0x11}, {0x0355, 0x00}, {0x0381, 0x00},
                                {0x052E, 0x02}, {0x0530, 0x0B}, {0x0531, 0x0B}, {0x0532, 0x0B}, {0x0533, 0x0B},
                                {0x0534, 0x0B}, {0x0535, 0x0B}, {0x053F, 0x1D}, {0x0541, 0x1D}, {0x0545, 0x00},
                                {0x0549, 0x02}, {0x054B, 0x00}, {0x0555, 0x02}, {0x0563, 0x05}, {0x05A4, 0x00},
                                {0x05A5, 0x07}, {0x05AA, 0x00}, {0x05D1, 0x16}, {0x05D2, 0x15}, {0x05D3, 0x14},
                                {0x065C, 0x01}, {0x065E, 0x01}, {0x0002, 0x00}}),
                         {B(0x0200, 0)},
                         Pages({{0x08, 0}, {0x0D, 0}, {0x0E, 0}, {0x0F, 0}, {0x10, 0}, {0x11, 0}, {0x1A, 0},
                                {0x45, 1}, {0x6F, 0}, {0x70, 0}, {0x71, 0}, {0x72, 0}}),
                         {Pg(0x00, 0x02), P(5), Pg(0x00, 0x00), P(25), Pg(0x01, 0x11), B(0x0100, 0xFFFF), kBulk},
                         Pages({{0x03, 0}, {0x04, 0}, {0x05, 0x01}, {0x06, 0x20}, {0x07, 0x50}}),
                         {B(0x0400, 3), B(0x0200, 0), kBulk},
                         Pages({{0x6F, 0}, {0x70, 0}, {0x71, 0}, {0x72, 0}}),
                         {B(0x0800, 1360), B(0x0900, 3648), B(0x0A00, 23), B(0x0B00, 41), kBulk},
                         FrameMemory(5440, 3648), {B(0x0700, 732)}, Exposure(3041, 3710),
                         FrameMemory(5440, 3648), {B(0x0700, 732)}, Exposure(3041, 3710),
                         {B(0xEE00, 1), B(0x1F0F, 1), B(0x0100, 0)}})),
      // Binned by 3 in video at 12 bits: board mode 2, the crop at (0 + 32)
      // >> 2 = 8, 15; line 200: (490,000 + 100) / 200 = 2450 lines, frame
      // 3744, shutter 1294 = 0x50E; the stream let run at the end.
      StartAt(kMc, 3, NX_PIXELFORMAT_RAW12,
              Join<Row>({Pages({{0x03, 0x33}, {0x04, 0x2E}, {0x05, 0x18}, {0x06, 0x10}, {0x07, 0x00}}),
                         {B(0x0400, 2), B(0x0200, 1), kBulk},
                         {B(0x0800, 456), B(0x0900, 1216), B(0x0A00, 8), B(0x0B00, 15), kBulk},
                         FrameMemory(1824, 1216, true), {B(0x0700, 200)}, Exposure(1294, 3744),
                         FrameMemory(1824, 1216, true), {B(0x0700, 200)}, Exposure(1294, 3744),
                         {B(0xEE00, 1), B(0x1F0F, 1)}, kVideo}),
              true),
      // The start list failing ends the start at once: its request (index
      // 0) tried twice, nothing after it.
      {kMc, group14::BeforeStart(2, NX_PIXELFORMAT_RAW8, false),
       {{"list fails", {FailWrites(0, 2), Returns(kFailed, Start(2))}, {kBulk, kBulk}}}, Reader::Lists}}},
    {kSuite, "Exposure",
     // Resolution 1 at speed 2 (line 480): 50 us is (2450 + 240) / 480 = 5
     // lines, raised to 8: shutter 2232. Resolution 3 (line 200): 10 us is 2
     // lines, raised to 4 only: shutter 3740. 1 s at resolution 0 (line
     // 732): 66,940 lines, frame 66,955 = 0x1_058B behind 15.
     {At(kMc, 1, NX_PIXELFORMAT_RAW8, {{"fewest at 1", {ExpoTime(50)}, Exposure(2232, 2240)}}),
      At(kMc, 3, NX_PIXELFORMAT_RAW8, {{"fewest at 3", {ExpoTime(10)}, Exposure(3740, 3744)}}),
      At(kMc, 0, NX_PIXELFORMAT_RAW8, {{"1 s", {ExpoTime(1000000)}, Exposure(15, 66955)}})}},
    {kSuite, "Gain",
     // code = 2048 - 204800 / g: 200 % 1024, 5000 % 2008 = 0x7D8.
     {At(kMc, 3, NX_PIXELFORMAT_RAW8, {{"200 %", {ExpoGain(200)}, Gain(1024)}, {"5000 %", {ExpoGain(5000)}, Gain(2008)}})}},
    {kSuite, "Speed",
     // The frame memory of the window first, then the line: at resolution
     // 0, 32 + the window's share of the table's value, at least 720 (7200
     // on USB 2.0); elsewhere the table's.
     {At(kMc, 0, NX_PIXELFORMAT_RAW8,
         {{"whole frame", {SetSpeed(0)}, Join<Row>({FrameMemory(5440, 3648), {B(0x0700, 2192)}})},
          {"real time", {ExportRealTime(1), Clear(), SetSpeed(0)}, Join<Row>({FrameMemory(5440, 3648, false, true),
                                                                    {B(0x0700, 2192)}})}}),
      // A 1024-pixel window at the stored speed 0: 32 + 406 = 438, raised to 720.
      At(kMc, 0, NX_PIXELFORMAT_RAW8, {{"narrow", {Speed(0), WriteRoi(0, 0, 1024, 3648)}, {B(0x0700, 720)}, Match::Last}}),
      Line(kMc, 0, NX_PIXELFORMAT_RAW12, 1, 2912), Line(kMc, 1, NX_PIXELFORMAT_RAW12, 2, 1050),
      Line(kMc, 2, NX_PIXELFORMAT_RAW8, 0, 750), Line(kMc, 3, NX_PIXELFORMAT_RAW12, 1, 400),
      Line(kMc, 3, NX_PIXELFORMAT_RAW8, 5, 2160),
      Line(kMcU2, 0, NX_PIXELFORMAT_RAW8, 2, 7200), Line(kMcU2, 0, NX_PIXELFORMAT_RAW12, 0, 43232),
      Line(kMcU2, 2, NX_PIXELFORMAT_RAW12, 0, 12600), Line(kMcU2, 3, NX_PIXELFORMAT_RAW8, 1, 4000)}},
    {kSuite, "Windows",
     // 256 x 32 at 96, 104 in full resolution: o = (3648 - 32) / 2 = 1808 =
     // 0x710, the crop 64 x 32 at (96 + 92) >> 2 = 47, 41 behind the sensor's
     // rows at 8 bits, line 720, 10,000 us (490,000 + 360) / 720 = 681 lines
     // past the frame of 32 + 62: 696 behind 15; at 12 bits the crop alone,
     // its top 104 + 41.
     // Resolution 1: (96 + 100) >> 2 = 49, 104 + 17.
     {At(kMc, 0, NX_PIXELFORMAT_RAW8,
         {{"8 bits", {WriteRoi(96, 104, 352, 136)},
           Join<Row>({Pages({{0x6F, 104}, {0x70, 0}, {0x71, 0x10}, {0x72, 7}}),
                      {B(0x0800, 64), B(0x0900, 32), B(0x0A00, 47), B(0x0B00, 41), kBulk},
                      FrameMemory(256, 32), {B(0x0700, 720)}, Exposure(15, 696)})}}),
      At(kMc, 0, NX_PIXELFORMAT_RAW12,
         {{"12 bits", {WriteRoi(96, 104, 352, 136)},
           Join<Row>({{B(0x0800, 64), B(0x0900, 32), B(0x0A00, 47), B(0x0B00, 145), kBulk}, FrameMemory(256, 32, true),
                      {B(0x0700, 720)}}),
           Match::Leading}}),
      At(kMc, 1, NX_PIXELFORMAT_RAW8,
         {{"crop", {WriteRoi(96, 104, 352, 136)},
           {B(0x0800, 64), B(0x0900, 32), B(0x0A00, 49), B(0x0B00, 121), kBulk}, Match::Leading}})}},
    {kSuite, "Triggers",
     // Above 5 s one frame arms and starts the long readout; other counts are
     // refused without a write; a short frame after a long one ends the
     // readout with single writes first. Exactly 5 s is a normal count.
     {Exposed(6000000,
              {{"long", {Trigger(1)}, kLong},
               {"short after long", {ExportExpoTime(1000000), Clear(), Trigger(1)},
                Join<Row>({{B(0x1F03, 0), Pg(0x0008, 0), Pg(0x0000, 0)}, ReArm(1)})}}),
      Exposed(5000001,
              {{"three", {Returns(kInvalidArg, Trigger(3))}, {}},
               {"stop", {Trigger(0)}, kStop},
               {"video", {Trigger(0xFFFF)}, Join<Row>({kStop, {B(0x0100, 0xFFFF)}})}}),
      Exposed(5000000, {{"5 s", {Trigger(3)}, ReArm(3)}, {"video", {Trigger(0xFFFF)}, kVideo}}),
      Exposed(1000, {{"stop list fails", {FailWrites(0, 2), Returns(kFailed, Trigger(0))}, {kBulk, kBulk}}})}},
    {kSuite, "DepthFanStop",
     // 12 bits: the restart pulse around the FIFO reset with the sample width
     // inside, then the stored window again (resolution 3, 1824 x 1216 at 8,
     // 15) with its frame memory and line. The fan: level 0 clears the power
     // switch and writes 0x4200 and 0x4A00; other levels 0x4900. The stop
     // closes the gate alone.
     {At(kMc, 3, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1), B(0xB200, 0)},
                      {B(0x0800, 456), B(0x0900, 1216), B(0x0A00, 8), B(0x0B00, 15), kBulk},
                      FrameMemory(1824, 1216, true), {B(0x0700, 200)}}),
           Match::Leading},
          {"fan on", {Fan(1)}, {B(0x4900, 0)}},
          {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0)}},
          {"stop", {Stop()}, {B(0x0100, 0)}, Match::Leading}})}},
});

// Edges to 16 columns and 4 rows at every resolution: an empty rectangle is
// the resolution's whole frame, a window at least 256 x 32 toward the
// larger margin.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kMc, 2, {0, 0, 0, 0}, {0, 0, 2736, 1824}},
                                    {kMc, 2, {100, 100, 200, 110}, {96, 100, 352, 132}},
                                    {kMc, 0, {5400, 3640, 5440, 3648}, {5184, 3616, 5440, 3648}},
                                    {kMc, 3, {1, 2, 3, 4}, {0, 0, 256, 32}}}}});
// clang-format on

}  // namespace e3cmos19850kmc_writes_test
}  // namespace vantrel::test::cases
