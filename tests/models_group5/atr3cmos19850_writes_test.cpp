// The cooled 5440 x 3648 cameras' writes on the first board generation, read
// from their documentation apart from the models' code: ATR3CMOS19850KMA
// (0x11D2, its USB 2.0 row 0x11D3) and ATR3CMOS19850KPA (0x1114). A started
// camera is at resolution 0 with 8-bit samples, speed 3 and in video mode
// unless a case says otherwise. A sensor register A = V goes to board
// register 0x1000 + (A >> 8) with value (A & 0xFF) << 8 | V.
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos19850_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kKma = 0x11D2, kKmaU2 = 0x11D3, kKpa = 0x1114;
const char kSuite[] = "Atr3cmos19850Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

constexpr Row Sr(uint16_t a, uint8_t v) {
  return B(static_cast<uint16_t>(0x1000 + (a >> 8)), static_cast<uint16_t>((a & 0xFF) << 8 | v));
}
constexpr Row kList = {'L', 0, 0};

// One bulk list: shutter low and high bytes, then the frame length's words.
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return {Sr(0x0B, shutter & 0xFF), Sr(0x0C, (shutter >> 8) & 0xFF), B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF),
          kList};
}
Rows Gain(uint16_t code) { return {Sr(0x09, code & 0xFF), Sr(0x0A, (code >> 8) & 0x07), kList}; }

// The flush toggle between pauses.
const Rows kToggle = {P(1), B(0xE800, 0), P(1), B(0xE800, 1), P(1)};
// The stop: long readout off, sensor 0x08 and 0x00 cleared, no frames.
const Rows kStop = Join<Row>({{B(0xB600, 0), Sr(0x08, 0), Sr(0x00, 0), B(0x0A00, 0), P(1), kFifo}, kToggle});
// The re-arm with n frames.
Rows ReArm(uint16_t n) { return Join<Row>({{B(0x0A00, 0), P(1), kFifo}, kToggle, {B(0x0A00, n)}}); }

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// Every camera read with every board write however it came, the pair
// lists' ends ('L') and the FIFO resets.
std::vector<Case> Lists(std::vector<Case> cases) {
  for (Case& c : cases)
    for (Camera& cam : c.cameras) cam.reader = Reader::Lists;
  return cases;
}

std::vector<Step> Triggering(int64_t us) { return Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(us)}}); }

const bool kCases = AddCases(Lists({
    // Lines of 48 MHz: n = (t x 48 + L / 2) / L, at least 4 (8 binned by
    // 3); the frame the window's height + 80 in full (2240, 3713, 3744
    // by mode) unless n needs more (n + 15, shutter 15).
    {kSuite,
     "Exposure",
     {// Speed 0: L = 32 + 2160 = 2192. 1000 us: (48,000 + 1096) / 2192 =
      // 22 lines, frame 3728, shutter 3706.
      {kKma, Join<Step>({Started(), {SetSpeed(0)}}), {{"1000 us", {ExpoTime(1000)}, Exposure(3706, 3728)}}},
      // Speed 3: L = 32 + 720 = 752. 6 s: (288,000,000 + 376) / 752 =
      // 382,979 lines, frame 382,994 = 0x5_D812, shutter 15.
      {kKma, Started(), {{"6 s", {ExpoTime(6000000)}, Exposure(15, 382994)}}},
      // Mode 1, speed 3: L = 520. 54,162 us: (2,599,776 + 260) / 520 =
      // 5000 lines: frame 5015, shutter 15.
      {kKma, Started(1), {{"past the frame", {ExpoTime(54162)}, Exposure(15, 5015)}}},
      // Mode 2 on USB 2.0, speed 3: L = 2000. 100 us: (4800 + 1000) / 2000
      // = 2 lines, raised to 4: frame 3713, shutter 3709.
      {kKmaU2, Started(2), {{"fewest lines", {ExpoTime(100)}, Exposure(3709, 3713)}}},
      // Mode 3 on USB 2.0: L = 800. 100 us: 6 lines, raised to 8: frame
      // 3744, shutter 3736.
      {kKmaU2, Started(3), {{"binned by 3", {ExpoTime(100)}, Exposure(3736, 3744)}}}}},
    // code = 2048 - 204800 / g, 11 bits.
    {kSuite,
     "Gain",
     {{kKma,
       Started(),
       {{"100 %", {ExpoGain(100)}, Gain(0)},
        {"200 %", {ExpoGain(200)}, Gain(1024)},
        {"5000 %", {ExpoGain(5000)}, Gain(2008)}}}}},
    // The line by speed, mode, link and sample width; in full resolution
    // 32 + the window's share of it, at least 720 (7200 on USB 2.0).
    {kSuite,
     "LineLengths",
     {SpeedWrites(kKma, 0, NX_PIXELFORMAT_RAW8, 0, {B(0x8000, 2192)}),
      SpeedWrites(kKmaU2, 0, NX_PIXELFORMAT_RAW8, 0, {B(0x8000, 21632)}),
      SpeedWrites(kKma, 0, NX_PIXELFORMAT_RAW12, 1, {B(0x8000, 2912)}),
      SpeedWrites(kKma, 0, NX_PIXELFORMAT_RAW8, 3, {B(0x8000, 752)}),
      SpeedWrites(kKma, 2, NX_PIXELFORMAT_RAW12, 2, {B(0x8000, 630)}),
      SpeedWrites(kKmaU2, 3, NX_PIXELFORMAT_RAW12, 3, {B(0x8000, 1600)}),
      SpeedWrites(kKpa, 1, NX_PIXELFORMAT_RAW8, 1, {B(0x8000, 1040)}),
      // A 1000-pixel window at speed 0: 32 + 397 = 429, raised to 720.
      {kKma,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {{"narrow", {WriteRoi(0, 0, 1000, 240)}, {B(0x8000, 720)}, Match::Last}}}}},
    // Full frame: the stop and re-arm, the sensor rows (c = (3648 - h) / 2
    // = 0), the crop 5440 >> 2 = 1360 x 3648 at 30, 41, the line again, the
    // packets inside the flush toggle (5440 >> 9 = 10 full, (5440 >> 3) &
    // 63 = 40 rest: 0x280A, 11 a row, 40,128), and video again.
    {kSuite,
     "Windows",
     {{kKma,
       Started(),
       {{"full",
         {WriteRoi(0, 0, 0, 0)},
         Join<Row>({kStop,
                    ReArm(0),
                    {P(1), kFifo, P(1)},
                    {Sr(0x6F, 0), Sr(0x70, 0), Sr(0x71, 0), Sr(0x72, 0), B(0xA200, 1360), B(0xA400, 3648),
                     B(0xA600, 30), B(0xA800, 41), B(0x8000, 752), kAny, B(0xE800, 0), B(0x5A00, 0x280A),
                     B(0x5C00, 40128), B(0x5E00, 0), B(0xE800, 1)},
                    {B(0xB600, 0), Sr(0x08, 0), Sr(0x00, 0), B(0x0A00, 0), P(1), kFifo},
                    kToggle,
                    {B(0x0A00, 0xFFFF)},
                    ReArm(0xFFFF)})},
        // 240 x 240 at 96, 104: c = (3648 - 240) / 2 = 1704 = 0x6A8; crop
        // 60 at (96 >> 2) + 30 = 54; packets 0 full, 30 rest: 0x1E00, 240.
        {"region",
         {WriteRoi(96, 104, 336, 344)},
         {Sr(0x6F, 104), Sr(0x70, 0), Sr(0x71, 0xA8), Sr(0x72, 0x06), B(0xA200, 60), B(0xA400, 240), B(0xA600, 54),
          B(0xA800, 41), B(0x8000, 720), kAny, B(0xE800, 0), B(0x5A00, 0x1E00), B(0x5C00, 240), B(0x5E00, 0),
          B(0xE800, 1)},
         Match::Within}}},
      // Mode 1: crop left + 20, top + 17.
      {kKma,
       Started(1),
       {{"binned crop",
         {WriteRoi(96, 100, 336, 340)},
         {B(0xA200, 60), B(0xA400, 240), B(0xA600, 44), B(0xA800, 117)},
         Match::Within}}}}},
    // Trigger mode: above 5 s a single frame arms the long readout; other
    // counts are refused; a stop writes the stop alone; a short frame
    // after a long one ends the readout first.
    {kSuite,
     "Triggers",
     {{kKma,
       Triggering(6000000),
       {{"long", {Trigger(1)}, {Sr(0x08, 0),  B(0xE600, 0), B(0x0A00, 0), B(0x0A00, 1),   P(10),
                                B(0x0A00, 0), P(1),         B(0xE600, 1), kFifo,          P(1),
                                Sr(0x08, 1),  B(0xB600, 1), B(0xE800, 0), P(1),           B(0xE800, 1),
                                P(1),         B(0x0A00, 1), P(10),        Sr(0x00, 0x10), B(0xB600, 1)}},
        {"short after long",
         {ExportExpoTime(1000000), Clear(), Trigger(1)},
         Join<Row>({{B(0xB600, 0), Sr(0x08, 0), Sr(0x00, 0)}, ReArm(1)})}}},
      // Five frames are refused: the long readout serves one.
      {kKma,
       Triggering(6000000),
       {{"five frames", {Returns(kInvalidArg, Trigger(5))}, {}}, {"stop", {Trigger(0)}, kStop}}},
      {kKma, Triggering(1000000), {{"stop", {Trigger(0)}, Join<Row>({kStop, ReArm(0)})}}},
      // Exactly 5 s is a normal frame.
      {kKma, Triggering(5000000), {{"5 s", {Trigger(3)}, ReArm(3)}}}}},
    // Black level b = v >> 2 at high bit depth, else v << 2, to sensor 0x45.
    {kSuite,
     "BlackLevel",
     {{kKma, Started(), {{"8 bits", {BlackLevel(16)}, {Sr(0x45, 0x40)}}}},
      {kKma, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"12 bits", {BlackLevel(256)}, {Sr(0x45, 0x40)}}}}}},
    // The target after 20 ms in 0x2600; with the TEC powered the
    // temperature word is read as signed tenths of a degree.
    {kSuite,
     "Cooling",
     {{kKma,
       Join<Step>({Started(), {Tec(1)}}),
       {{"target", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
        {"minus 20", {SetRegister(0x6000, 0xFF38), Temperature(-200)}, {}, Match::Leading},
        // The family's fan: level 0 powers the cooling down (20 ms, the
        // power byte with its settling pauses, then both switches off).
        {"fan on", {Fan(1)}, {P(20), B(0xB000, 0)}},
        {"fan off", {Fan(0)}, {P(20), P(20), B(0x2700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
        // A refused power-down is returned, the fan left running.
        {"fan off refused", {FailWrites(0x2700, 1), Returns(kFailed, Fan(0))}, {P(20), P(20), P(100)}}}}}},
    {kSuite,
     "DdrFlush",
     {{kKpa, Started(), {{"flush", {DdrFlush()}, {B(0xE800, 0), P(1), kFifo, P(30), B(0xE800, 1), P(1)}}}}}},
}));

// Edges to 8 columns and 4 rows (left and top down, right and bottom up);
// in full resolution an empty rectangle is the whole frame and a window
// grows to 240 x 240 toward the larger margin. Binned modes only align.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKma, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
                                    {kKma, 0, {103, 5, 201, 99}, {96, 4, 336, 244}},
                                    {kKma, 0, {5400, 3600, 5440, 3648}, {5200, 3408, 5440, 3648}},
                                    {kKma, 2, {0, 0, 100, 100}, {0, 0, 104, 100}},
                                    {kKma, 2, {3, 5, 101, 99}, {0, 4, 104, 100}}}}});

}  // namespace atr3cmos19850_writes_test
}  // namespace vantrel::test::cases
