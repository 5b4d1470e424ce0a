// The writes of ATR3CMOS19850KMD (0x11EE, its USB 2.0 row 0x11EF) and
// ATR3CMOS19850KPD (0x1116, USB 2.0 0x1117) on the first cooled board of the
// 5440 x 3648 sensor, read from their documentation apart from the models'
// code. The board takes one request a register: every table is written row
// by row, no pair list. A started camera is at resolution 0 with 8-bit
// samples, speed 3, 10 ms exposure and in video mode unless a case says
// otherwise. A sensor register A = V goes to board register
// 0x1000 + (A >> 8) with value (A & 0xFF) << 8 | V.
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos19850kmd_kpd_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kKmd = 0x11EE, kKmdU2 = 0x11EF, kKpd = 0x1116, kKpdU2 = 0x1117;
const char kSuite[] = "Atr3cmos19850KmdKpdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row Sr(uint16_t a, uint8_t v) {
  return B(static_cast<uint16_t>(0x1000 + (a >> 8)), static_cast<uint16_t>((a & 0xFF) << 8 | v));
}
constexpr Row kRead = {'Q', 0xFEFF, 0};
constexpr Row kReadTemperature = {'Q', 0x6000, 0};

// The exposure's table of four rows: shutter low and high byte, the frame
// length's high and low word.
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return {Sr(0x0B, shutter & 0xFF), Sr(0x0C, (shutter >> 8) & 0xFF), B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF)};
}
// The gain code's two writes.
Rows Gain(uint16_t code) { return {Sr(0x09, code & 0xFF), Sr(0x0A, (code >> 8) & 0x07)}; }

// The sensor's set-up after its wake (100 ms, which the first row cannot
// show, standby, 10 ms): 27 rows, 0x0545 = 0x01 on the monochrome camera
// and 0x00 on the colour one.
Rows Setup(uint8_t r545) {
  return {Sr(0x0000, 0x03), P(10),
          Sr(0x0058, 0x37), Sr(0x005A, 0x2B),
          Sr(0x0312, 0x11), Sr(0x0355, 0),
          Sr(0x0381, 0),    Sr(0x052E, 0x02),
          Sr(0x0530, 0x0B), Sr(0x0531, 0x0B),
          Sr(0x0532, 0x0B), Sr(0x0533, 0x0B),
          Sr(0x0534, 0x0B), Sr(0x0535, 0x0B),
          Sr(0x053F, 0x1D), Sr(0x0541, 0x1D),
          Sr(0x0545, r545), Sr(0x0549, 0x02),
          Sr(0x054B, 0),    Sr(0x0555, 0x02),
          Sr(0x0563, 0x05), Sr(0x05A4, 0),
          Sr(0x05A5, 0x07), Sr(0x05AA, 0),
          Sr(0x05D1, 0x16), Sr(0x05D2, 0x15),
          Sr(0x05D3, 0x14), Sr(0x065C, 0x01),
          Sr(0x065E, 0x01)};
}
// The monochrome camera's 13 more rows of the same table, then the sample
// width; the colour camera's five-row table: the sample width, then four
// sensor rows (0x0045 = 0x00).
const Rows kKmdRest = {Sr(0x02, 0), Sr(0x08, 0), Sr(0x0D, 0), Sr(0x0E, 0), Sr(0x0F, 0), Sr(0x10, 0), Sr(0x11, 0),
                       Sr(0x1A, 0), Sr(0x45, 1), Sr(0x6F, 0), Sr(0x70, 0), Sr(0x71, 0), Sr(0x72, 0), B(0x0200, 0)};
const Rows kKpdRest = {B(0x0200, 0), Sr(0x02, 0), Sr(0x08, 0), Sr(0x1A, 0), Sr(0x45, 0)};
// The full resolution's seven rows at 8 bits.
const Rows kModeFull = {Sr(0x03, 0),    Sr(0x04, 0),  Sr(0x05, 0x01), Sr(0x06, 0x20),
                        Sr(0x07, 0x50), B(0x2000, 0), B(0x0200, 0)};
// The restart into streaming, then Trigger(0xFFFF): its stop part with
// the gate run, its re-arm with the gate run again.
const Rows kToggle = {P(1), B(0xE800, 0), P(1), B(0xE800, 1), P(1)};
const Rows kRestart = {Sr(0x00, 0x02), P(10), Sr(0x00, 0), P(30), Sr(0x01, 0x11)};
Rows ReArm(uint16_t n) { return Join<Row>({{B(0x0A00, 0), P(1), kFifo}, kToggle, {B(0x0A00, n)}}); }
const Rows kRun = Join<Row>(
    {{B(0xB600, 0), Sr(0x08, 0), Sr(0x00, 0), B(0x0A00, 0), P(1), kFifo}, kToggle, {B(0x0A00, 0xFFFF)}, ReArm(0xFFFF)});

// The rows without their pauses: the last rows of a transcript are
// counted without them.
Rows Bare(const Rows& rows) {
  Rows out;
  for (const Row& r : rows)
    if (r.kind != 'P') out.push_back(r);
  return out;
}

std::vector<Step> Triggering(int64_t us) { return Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(us)}}); }

// Every camera read with every write however it came, 'L' ending a pair
// list (none is expected).
std::vector<Case> Lists(std::vector<Case> cases) {
  for (Case& c : cases)
    for (Camera& cam : c.cameras) cam.reader = Reader::Lists;
  return cases;
}

const bool kCases = AddCases(Lists({
    // Lines of 48 MHz: n = (t x 48 + L / 2) / L, at least 4 (8 binned by
    // 3); the frame is the window's height + 80 in full, 2240, 3713 and
    // 3744 in modes 1 to 3, unless n reaches 15 lines short of it (then
    // n + 15 behind a shutter of 15).
    {kSuite,
     "Exposure",
     {// Speed 0: L = 32 + 2160 = 2192. 1000 us: (48,000 + 1096) / 2192 = 22
      // lines, frame 3728, shutter 3706. Speed 3: L = 752; 0 us: 376 / 752
      // = 0, raised to 4: shutter 3724. 6 s: (288,000,000 + 376) / 752 =
      // 382,979 lines, frame 382,994 = 0x5_D812.
      {kKmd,
       Started(),
       {{"fewest lines", {ExpoTime(0)}, Exposure(3724, 3728)},
        {"6 s", {ExpoTime(6000000)}, Exposure(15, 382994)},
        {"speed 0", {SetSpeed(0), Clear(), ExpoTime(1000)}, Exposure(3706, 3728)}}},
      // Mode 1 (frame 2240), L = 520: 24,088 us gives (1,156,224 + 260) /
      // 520 = 2224 lines, shutter 16; 24,099 us 2225 lines = 2240 - 15:
      // the frame 2240 behind a shutter of 15.
      {kKmd,
       Started(1),
       {{"2224 lines", {ExpoTime(24088)}, Exposure(16, 2240)}, {"2225 lines", {ExpoTime(24099)}, Exposure(15, 2240)}}},
      // Mode 3, USB 2.0 at speed 3: L = 800. 100 us: (4800 + 400) / 800 = 6
      // lines, raised to 8: shutter 3736, frame 3744.
      {kKmdU2, Started(3), {{"binned by 3", {ExpoTime(100)}, Exposure(3736, 3744)}}}}},
    // code = 2048 - 204800 / g, 11 bits, in two writes of their own; the
    // second's result is the gain's.
    {kSuite,
     "Gain",
     {{kKmd,
       Started(),
       {{"100 %", {ExpoGain(100)}, Gain(0)},
        {"5000 %", {ExpoGain(5000)}, Gain(2008)},  // 0xD8, then 7
        // 200 %: code 1024 = 0x400; the first write fails unseen.
        {"first write fails", {FailWrites(0x1000, 1), ExpoGain(200)}, {Sr(0x0A, 4)}}}}}},
    // The line by speed, mode, link and sample width; in full resolution
    // 32 + the window's share of it, at least 720 (7200 on USB 2.0). The
    // colour camera's USB 3 lines are its own and keep to the sample width.
    {kSuite,
     "LineLengths",
     {SpeedWrites(kKmd, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 4352)}),  // 32 + 4320
      SpeedWrites(kKmd, 2, NX_PIXELFORMAT_RAW12, 2, {B(0x8000, 630)}),
      SpeedWrites(kKmd, 3, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 600)}),
      SpeedWrites(kKmdU2, 0, NX_PIXELFORMAT_RAW8, 3, {B(0x8000, 7232)}),  // 32 + 7200
      SpeedWrites(kKpd, 0, NX_PIXELFORMAT_RAW8, 0, {B(0x8000, 6432)}),    // 32 + 6400
      SpeedWrites(kKpd, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x8000, 6432)}),
      SpeedWrites(kKpd, 1, NX_PIXELFORMAT_RAW12, 1, {B(0x8000, 3530)}),
      SpeedWrites(kKpd, 2, NX_PIXELFORMAT_RAW8, 2, {B(0x8000, 1068)}),
      SpeedWrites(kKpd, 3, NX_PIXELFORMAT_RAW8, 3, {B(0x8000, 420)}),
      SpeedWrites(kKpdU2, 1, NX_PIXELFORMAT_RAW12, 1, {B(0x8000, 21000)}),
      // A 1000-pixel window at speed 3: 32 + 1000 x 2560 / 5440 = 502,
      // raised to 720.
      {kKpd, Started(), {{"narrow", {WriteRoi(0, 0, 1000, 240)}, {B(0x8000, 720)}, Match::Last}}}}},
    // The start: the sensor's set-up table, the camera's own rows, the mode
    // table, the whole window, the restart and the free run. Nothing is
    // written after the free run.
    {kSuite,
     "StartUp",
     {StartUp(kKmd, Join<Row>({Setup(0x01), kKmdRest, kModeFull}), 0, false),
      StartUp(kKpd, Join<Row>({Setup(0x00), kKpdRest, kModeFull}), 0, false),
      // The end: the speed (L = 752) with 10 ms: (480,000 + 376) / 752 =
      // 638 lines, shutter 3090 = 0xC12; the restart; the free run.
      {kKmd,
       {Open(), Size(0)},
       {{"end", {Start(0)}, Bare(Join<Row>({{B(0x8000, 752)}, Exposure(3090, 3728), kRestart, kRun})), Match::Ending}}},
      // A failing sample-width write: the monochrome camera goes on, on
      // the colour camera it ends the start.
      {kKmd, {Open(), Size(0)}, {{"width fails", {FailWrites(0x0200, 1), Start(0)}, Bare(kRun), Match::Ending}}},
      {kKpd,
       {Open(), Size(0)},
       {{"width fails",
         {FailWrites(0x0200, 1), Returns(kFailed, Start(0))},
         {Sr(0x065C, 0x01), Sr(0x065E, 0x01)},
         Match::Ending}}}}},
    // A still at mode 2: the gate closed, the flush, the mode table, the
    // window (its speed again), the gate open. At speed 3 L = 250; 10 ms:
    // (480,000 + 125) / 250 = 1920 lines, shutter 3713 - 1920 = 1793.
    {kSuite,
     "Still",
     {{kKmd,
       Started(),
       {{"switch",
         {StillResolution(2, 1, 0)},
         {B(0x0A00, 0), B(0xE800, 0), P(1), kFifo, P(30), B(0xE800, 1), P(1), Sr(0x03, 0x22), Sr(0x04, 0x19),
          Sr(0x05, 0x11), Sr(0x06, 0x50), Sr(0x07, 0x00), B(0x2000, 2), B(0x0200, 0)},
         Match::Leading},
        {"open again",
         {Clear(), StillResolution(2, 1, 0)},
         Join<Row>({{B(0x8000, 250)}, Exposure(1793, 3713), {B(0x0A00, 0xFFFF)}}),
         Match::Ending}}}}},
    // Triggers of the shared first-board body: a count re-arms the gate;
    // past 5 s one frame takes the long readout.
    {kSuite,
     "Trigger",
     {{kKpd, Triggering(1000000), {{"three", {Trigger(3)}, ReArm(3)}}},
      {kKmd, Triggering(6000000), {{"long", {Trigger(1)}, {B(0xB600, 1)}, Match::Last}}}}},
    // Cooling: the target after 20 ms in 0x2600, the TEC behind the power
    // switch 0x2700; a failing set-up write is the TEC's result and leaves
    // it unpowered. The temperature in 0x6000 in tenths of a degree.
    {kSuite,
     "Cooling",
     {{kKmd,
       Started(),
       {{"target", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
        {"TEC on", {Tec(1)}, {B(0x2700, 0), B(0xB000, 0), B(0xD000, 0), B(0xA000, 0x30), B(0x2700, 1)}, Match::Within},
        {"minus 3",
         {SetRegister(0x6000, 0xFFE2), Temperature(-30)},
         {kReadTemperature, kReadTemperature},
         Match::Ending},
        {"drive fails", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))}, {B(0x2700, 0)}, Match::Last},
        {"fan off", {Fan(0)}, {B(0xF000, 0)}, Match::Ending}}}}},
    // The version in 0xFEFF, read at each ask; the frame memory's flush;
    // the real-time switch in 0xEA00.
    {kSuite,
     "Board",
     {{kKpd,
       Started(),
       {{"version", {SetRegister(0xFEFF, 0x0123), ReadFpgaVersion(0x0123)}, {kRead, kRead}},
        {"flush", {DdrFlush()}, {B(0xE800, 0), P(1), kFifo, P(30), B(0xE800, 1), P(1)}},
        {"real time", {Realtime(1)}, {B(0xEA00, 1)}}}}}},
}));

// Edges to 8 columns and 4 rows; in full resolution an empty rectangle is
// the whole frame and a window grows to 240 x 240 toward the larger margin.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKmd, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
                                    {kKmd, 0, {0, 8, 100, 300}, {0, 8, 240, 300}},
                                    {kKpd, 0, {5340, 8, 5440, 300}, {5200, 8, 5440, 300}},
                                    {kKpd, 1, {3, 5, 101, 99}, {0, 4, 104, 100}}}}});

}  // namespace atr3cmos19850kmd_kpd_writes_test
}  // namespace vantrel::test::cases
