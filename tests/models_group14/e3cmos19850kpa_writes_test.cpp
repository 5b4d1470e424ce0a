// The fan-cooled colour 5440 x 3648 camera E3CMOS19850KPA (0x1112, its USB
// 2.0 row 0x1113), its writes read from the documentation, apart from the
// model's code. A sensor register 0xPPAA goes through the board's bridge
// (board 0x10PP written with AA << 8 | byte); the stream gate 0x0A00 is
// closed, 10 ms pass, then it takes its count. The board crops each readout
// by itself (no region of interest). Shutter: lines = (48 t - c) / L
// truncated (c = 209, 157, 135 by resolution), at least 4 (8 at resolution
// 2); the frame 3728, 3713 or 3744: below the frame - 15 lines S = frame -
// lines, else the frame lines + 15 and S = 15. Defaults: speed 2, 10,000
// us, gain 100 %, fan 1. Cameras that only take settings are started in
// trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos19850kpa_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kKpa = 0x1112, kKpaU2 = 0x1113;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "E3cmos19850kpaWrites";

// The gate closed, 10 ms, then `n`.
Rows Standby(uint16_t n) { return {B(0x0A00, 0), P(10), B(0x0A00, n)}; }
Rows TriggerSwitch(uint16_t output) { return Join<Row>({Standby(output), {P(20), kFifo, P(30)}}); }

// The shutter S in two bytes, then the frame V.
Rows Shutter(uint32_t s, uint32_t v) {
  return Join<Row>(
      {Pages({{0x000B, s & 0xFF}, {0x000C, (s >> 8) & 0xFF}}), {B(0x4000, v >> 16), B(0x5000, v & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return Pages({{0x0009, code & 0xFFu}, {0x000A, (code >> 8) & 7u}}); }

// The readout of a resolution: the sensor's mode, the board's crop of
// 544 x 10, 456 x 6 or 456 x 4 columns from its fixed origin and the
// board's readout mode.
Rows Readout(int res) {
  static constexpr uint8_t kMode[3][5] = {
      {0x00, 0x00, 0x03, 0x10, 0x00}, {0x22, 0x19, 0x11, 0x50, 0x00}, {0x33, 0x2E, 0x18, 0x10, 0x00}};
  static constexpr uint16_t kCrop[3][4] = {{544, 3648, 15, 41}, {456, 1824, 11, 15}, {456, 1216, 11, 15}};
  const uint8_t* m = kMode[res];
  const uint16_t* c = kCrop[res];
  return Join<Row>({Pages({{0x0003, m[0]}, {0x0004, m[1]}, {0x0005, m[2]}, {0x0006, m[3]}, {0x0007, m[4]}}),
                    {B(0xA200, c[0]), B(0xA400, c[1]), B(0xA600, c[2]), B(0xA800, c[3]), B(0x2000, res)}});
}
// The sensor restarted: 0x02, 10 ms, 0x00, 30 ms, then 0x0001 = 0x11.
Rows Restart() { return {Pg(0x0000, 0x02), P(10), Pg(0x0000, 0x00), P(30), Pg(0x0001, 0x11)}; }

// The start-up at resolution 0: the sensor's power-up, the depth, the
// output on, the readout and the speed's line and exposure (`shs` for
// 10,000 us), the levels cleared and the restart with its 20 ms, 1000 us
// (`shs1`), the 600 ms run in the gate, the gate again (video), the fan.
Rows StartRows(bool wide, uint16_t line, uint32_t shs, uint32_t shs1, bool video) {
  return Join<Row>(
      {Pages({{0x0058, 0x37}, {0x005A, 0x2B}, {0x0312, 0x11}, {0x0355, 0x00}, {0x0381, 0x00}, {0x052E, 0x02},
              {0x0530, 0x0B}, {0x0531, 0x0B}, {0x0532, 0x0B}, {0x0533, 0x0B}, {0x0534, 0x0B}, {0x0535, 0x0B},
              {0x053F, 0x1D}, {0x0541, 0x1D}, {0x0545, 0x00}, {0x0549, 0x02}, {0x054B, 0x00}, {0x0555, 0x02},
              {0x0563, 0x05}, {0x05A4, 0x00}, {0x05A5, 0x07}, {0x05AA, 0x00}, {0x05D1, 0x16}, {0x05D2, 0x15},
              {0x05D3, 0x14}, {0x065C, 0x01}, {0x065E, 0x01}}),
       {B(0x0200, wide ? 1 : 0), Pg(0x0002, 0x00)},
       Readout(0),
       {B(0x8000, line)},
       Shutter(shs, 3728),
       Pages({{0x0008, 0},
              {0x000D, 0},
              {0x000E, 0},
              {0x000F, 0},
              {0x0010, 0},
              {0x0011, 0},
              {0x001A, 0},
              {0x0045, 1},
              {0x006F, 0},
              {0x0070, 0},
              {0x0071, 0},
              {0x0072, 0}}),
       Restart(),
       {P(20)},
       Shutter(shs1, 3728),
       Standby(0xFFFF),
       {P(600)},
       Standby(0),
       video ? Standby(0xFFFF) : Rows{},
       {B(0x0C00, 1)}});
}

Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t format, Rows rows, bool video) {
  return group14::StartUpAt(product, 0, format, Reader::Lists, std::move(rows), video);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // USB 3.0, speed 2, 8 bits: line 736; 10,000 us (480000 - 209) / 736 =
     // 651 lines (S 3728 - 651 = 3077), 1000 us 47791 / 736 = 64 (3664). The
     // USB 2.0 row at 12 bits: line 7358 x 2 = 14716, 32 lines (3696), 3 ->
     // at least 4 (3724); in trigger mode the gate stays shut.
     {StartAt(kKpa, NX_PIXELFORMAT_RAW8, StartRows(false, 736, 3077, 3664, true), true),
      StartAt(kKpaU2, NX_PIXELFORMAT_RAW12, StartRows(true, 14716, 3696, 3724, false), false)}},
    {kSuite, "StartUpFailures",
     // The power-up's failing write ends the start-up with its code; so does
     // the fan's write. A failing readout row leaves the rest of the readout
     // out (unreported): the speed's line follows it.
     {{kKpa, group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, false),
       {{"power-up", {FailWrites(0x1006, 1), Returns(kFailed, Start(0))}, Pages({{0x05D3, 0x14}}), Match::Ending},
        {"fan", {FailWrites(0x0C00, 1), Returns(kFailed, Start(0))}, {B(0x0A00, 0), B(0x0A00, 0)}, Match::Ending},
        {"readout", {FailWrites(0xA200, 1), Start(0)}, Join<Row>({Pages({{0x0007, 0}}), {B(0x8000, 736)}}),
         Match::Within}},
       Reader::Lists}}},
    {kSuite, "Exposure",
     // Speed 0 on the USB 2.0 row at 12 bits: line 14716 x 2 = 29432, 10,000
     // us 479791 / 29432 = 16 lines (3712). Resolution 2, speed 2 (line 214):
     // 30 us (1440 - 135) / 214 = 6 lines, at least 8 (3744 - 8 = 3736); 1 s
     // 47999865 / 214 = 224298 lines, frame 224313, S 15.
     {At(kKpaU2, 0, NX_PIXELFORMAT_RAW12, {{"10 ms", {ExpoTime(10000)}, Shutter(3712, 3728)}}, {SetSpeed(0)}),
      At(kKpa, 2, NX_PIXELFORMAT_RAW8,
         {{"30 us", {ExpoTime(30)}, Shutter(3736, 3744)}, {"1 s", {ExpoTime(1000000)}, Shutter(15, 224313)}})}},
    {kSuite, "GainBlackFan",
     // 2048 - trunc(204800 / g): 100 % 0, 200 % 1024 (0x00, 0x04), 5000 % 2008
     // (0xD8, 0x07). Black level 16: 8 bits x 4 = 64, 12 bits >> 2 = 4. Any
     // fan level but 0 is 1.
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(1024)},
          {"5000 %", {ExpoGain(5000)}, Gain(2008)}, {"black", {BlackLevel(16)}, Pages({{0x0045, 64}})},
          {"fan 2", {Fan(2)}, {B(0x0C00, 1)}}, {"fan 0", {Fan(0)}, {B(0x0C00, 0)}}}),
      At(kKpa, 0, NX_PIXELFORMAT_RAW12, {{"black", {BlackLevel(16)}, Pages({{0x0045, 4}})}})}},
    {kSuite, "LineLength",
     // USB 3.0 {8 bits, 12 bits}: resolution 0 {1472, 2944} {994, 1988};
     // resolution 1 {516, 860}; resolution 2 428 either way; 736 from speed 3
     // on. USB 2.0: doubled at 12 bits (2494 x 2 = 4988; 736 x 2).
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 1472)}}, {"1", {SetSpeed(1)}, {B(0x8000, 994)}},
                                        {"3", {SetSpeed(3)}, {B(0x8000, 736)}}}),
      At(kKpa, 0, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 2944)}}, {"1", {SetSpeed(1)}, {B(0x8000, 1988)}}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 516)}}}),
      At(kKpa, 1, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 860)}}}),
      At(kKpa, 2, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 428)}}}),
      At(kKpaU2, 1, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, {B(0x8000, 2494)}}}),
      At(kKpaU2, 1, NX_PIXELFORMAT_RAW12, {{"1", {SetSpeed(1)}, {B(0x8000, 4988)}}, {"3", {SetSpeed(3)}, {B(0x8000, 1472)}}}),
      At(kKpaU2, 2, NX_PIXELFORMAT_RAW8, {{"2", {SetSpeed(2)}, {B(0x8000, 816)}}})}},
    {kSuite, "DepthAndStill",
     // 12 bits at speed 0 on USB 3.0: the depth register, the line doubled
     // (2944) and the exposure again: 479791 / 2944 = 162 lines (3566). The
     // still at resolution 2 from resolution 0: the gate shut, the sensor
     // held, resolution 2's readout, line 214 and 479865 / 214 = 2242 lines
     // (3744 - 2242 = 1502), the gain, the restart, the gate open.
     {At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1), B(0x8000, 2944)}, Shutter(3566, 3728)}), Match::Within}},
         {Speed(0)}, true),
      At(kKpa, 0, NX_PIXELFORMAT_RAW8,
         {{"still 2", {StillResolution(2, 1, 0)},
           Join<Row>({Standby(0), Pages({{0x0000, 0x03}}), Readout(2), {B(0x8000, 214)}, Shutter(1502, 3744), Gain(0),
                      Restart(), Standby(0xFFFF)})}},
         {}, true)}},
    {kSuite, "TriggerStop",
     // n frames: the gate shut, 10 ms, n; a failing close writes no n. The
     // switch; the stop shuts the gate.
     {At(kKpa, 1, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Standby(3)},
          {"close fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}}}),
      TriggerModeChanges(kKpa, TriggerSwitch, Started(1)),
      At(kKpa, 1, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, Standby(0), Match::Leading}}, {}, true)}},
});

// No region in hardware: the rectangle is not the board's to shape.
const bool kRegions = AddRegions({{kSuite, "Regions", {{kKpa, 0, {10, 10, 100, 100}, {0, 0, 0, 0}}}}});
// clang-format on

}  // namespace e3cmos19850kpa_writes_test
}  // namespace vantrel::test::cases
