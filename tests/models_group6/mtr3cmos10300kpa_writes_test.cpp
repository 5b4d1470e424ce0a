// The uncooled colour 3704 x 2808 camera's writes on both board revisions,
// read from its documentation apart from the camera's code: on a started
// camera at the full frame (window 3704 x 2808 or 3712 x 2808, so the base
// frame is 2808 / 2 + 100 = 1504 lines) with 8-bit samples, its USB 3 row,
// the speed set to 0 first (a line of 3900 ticks of 54 MHz), video mode,
// the simulator's new board (version word 0x0300), unless a case says
// otherwise. 'S' a sensor register alone or in a Sony I2C list, 'L' the end
// of such a list, 'B' a board register, 'I' a legacy step, 'R' the FIFO
// reset, 'P' a pause.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos10300kpa_writes_test {

constexpr uint16_t kFirst = 0x1330, kFirstUsb2 = 0x1331;    // the sensor times the frame
constexpr uint16_t kSecond = 0x13C1, kSecondUsb2 = 0x13C2;  // the board does
const char kSuite[] = "Colour10300Writes";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kFifoReset = {'R', 0, 0};
// The end of a start: its last list (the exposure re-applied), the settling
// pause, then `rows`; 'U' skips to that list's end, as the pause counts as
// a row of its own.
Rows Settled(uint16_t ms, const Rows& rows) { return Join<Row>({{{'U', 0, 0}, S(0x302B, 0), kList, P(ms)}, rows}); }

// A list inside the register hold 0x302B.
Rows Held(const Rows& rows) { return Join<Row>({{S(0x302B, 1)}, rows, {S(0x302B, 0), kList}}); }

// The sensor-timed exposure: shutter, long-exposure count, frame length in
// 20 bits.
Rows Exposure1(uint32_t shs, uint32_t count, uint32_t vmax) {
  return Held({S(0x302C, shs & 0xFF), S(0x302D, shs >> 8), S(0x300E, count & 0xFF), S(0x300F, count >> 8),
               S(0x30A9, vmax & 0xFF), S(0x30AA, (vmax >> 8) & 0xFF), S(0x30AB, (vmax >> 16) & 0x0F)});
}
// The board-timed exposure: the frame length in the board's two words,
// the shutter in the sensor with the count cleared.
Rows Exposure2(uint32_t shs, uint32_t vmax) {
  return Join<Row>({{B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)},
                    Held({S(0x302C, shs & 0xFF), S(0x302D, shs >> 8), S(0x300E, 0), S(0x300F, 0)})});
}
// The line length in its three register pairs.
Rows Line(uint32_t l) {
  return Held({S(0x3084, l & 0xFF), S(0x3085, l >> 8), S(0x3086, l & 0xFF), S(0x3087, l >> 8), S(0x30AC, l & 0xFF),
               S(0x30AD, l >> 8)});
}
// The gain code A = trunc(2048 - 2048 / a) and digital step d.
Rows Gain(uint32_t a, uint32_t d) { return Held({S(0x300A, a & 0xFF), S(0x300B, a >> 8), S(0x3012, d)}); }

// The sensor's window list of the full-frame readouts.
Rows Window(uint32_t hs, uint32_t he, uint32_t vs, uint32_t vc, uint32_t p, uint32_t q1, uint32_t q2, uint32_t vsMask) {
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, hs & 0xFF),
          S(0x3037, (hs >> 8) & 0x3F),
          S(0x3038, he & 0xFF),
          S(0x3039, (he >> 8) & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, vs & 0xFF),
          S(0x30E1, (vs >> 8) & vsMask),
          S(0x30DE, vc & 0xFF),
          S(0x30DF, (vc >> 8) & 0x3F),
          S(0x30E2, 0),
          S(0x312F, p),
          S(0x3130, q1 & 0xFF),
          S(0x3131, (q1 >> 8) & 0x1F),
          S(0x3132, q2 & 0xFF),
          S(0x3133, (q2 >> 8) & 0x1F),
          kList};
}
Rows BoardWindow(uint32_t w, uint32_t h, uint32_t a6, uint32_t a8) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, a6), B(0xA800, a8)};
}

// The full-frame readouts' mode list (modes 0, 2 and 5), 20 pairs.
const Rows kModeFull = {S(0x3004, 0x00), S(0x3005, 0x06), S(0x3006, 0x02),
                        S(0x3007, 0xA0), S(0x3030, 0x77), S(0x3068, 0x1A),
                        S(0x3069, 0x00), S(0x3080, 0x01), S(0x3081, 0x01),
                        S(0x30A8, 0x02), S(0x357F, 0x0C), S(0x3580, 0x0A),
                        S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x7D),
                        S(0x3601, 0x00), S(0x3846, 0x00), S(0x3847, 0x00),
                        S(0x384A, 0x00), S(0x384B, 0x00), kList};

// The start of the sensor-timed revision at mode 0 up to the board's
// window: the board list, the reset and clock lists, the power-up writes,
// the common list's known pairs, the mode list, the full window (HS = 48,
// HE = 48 + 3704 + 88 = 3840, VS = 0, VC = 0, Q1 = 2870, Q2 = 2854).
const Rows kStartFirst = Join<Row>(
    {{B(0x2000, 0), P(10), B(0x0200, 0), P(50)},
     {S(0x3000, 0x13), S(0x3008, 0), S(0x3019, 0), S(0x3042, 0), S(0x3092, 0), S(0x3033, 0x30), S(0x303C, 1), kList},
     {S(0x31E8, 0x20), S(0x31E9, 0x01), S(0x3122, 0x02), S(0x3129, 0x90), S(0x312A, 0x02), S(0x311F, 0x00),
      S(0x3123, 0x00), S(0x3124, 0x00), S(0x3125, 0x01), S(0x3127, 0x02), S(0x312D, 0x02), kList},
     {P(10), S(0x3000, 0x12), S(0x3A43, 0), S(0x310B, 0)},
     {S(0x3047, 0x01), S(0x304E, 0x0B), S(0x304F, 0x24), S(0x3062, 0x25), S(0x3140, 0x77), S(0x3141, 0x00),
      S(0x3142, 0x5F), S(0x3143, 0x00), kList},
     kModeFull,
     Window(48, 3840, 0, 0, 0x10, 2870, 2854, 0xFF),
     BoardWindow(3704, 2808, 6, 9)});

// A window written on a started camera at `res`, its lists shown.
Camera ListedWindow(uint16_t product, int64_t res, std::initializer_list<int64_t> rect, Rows rows) {
  Camera c = WindowWrites(product, res, rect, std::move(rows));
  c.reader = Reader::SonyLists;
  return c;
}

constexpr HRESULT kNotFunctioning = static_cast<HRESULT>(0x8007001F);  // a write the board refused

const std::vector<Step> kSetUp = Join<Step>({Started(0), {SetSpeed(0)}});

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "SensorTimed",
     {{kFirst, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartFirst, Match::Within}}, Reader::SonyLists},
      {kFirst, kSetUp,
       {// Lines = (t x 54 + 1950) / 3900, at least 1; F = 1504.
        {"exposure 0 us", {ExpoTime(0)}, Exposure1(1503, 0, 1504)},
        // 13846 lines reach F - 8: the frame stretches to the lines + 8.
        {"exposure 1 s", {ExpoTime(1000000)}, Exposure1(8, 0, 13854)},
        // 138462 lines: the frame counted in thousands, the count 999.
        {"exposure 10 s", {ExpoTime(10000000)}, Exposure1(8, 999, 138)},
        {"gain 100", {ExpoGain(100)}, Gain(0, 0)},
        // g = 20: d = 1, a = 10, A = trunc(2048 - 204.8) = 1843.
        {"gain 2000", {ExpoGain(2000)}, Gain(0x733, 1)},
        // g = 160: d = 3, a = 20, A = 1945.
        {"gain 16000", {ExpoGain(16000)}, Gain(0x799, 3)},
        {"speed 1", {SetSpeed(1)}, Line(1950)},
        {"stop", {Stop()}, {S(0x3033, 0x30)}}},
       Reader::SonyLists},
      // The USB 2.0 row at speed 0, 8 bits, mode 0: L = 39600 and 1300 ms
      // of settling before the new board's final write.
      {kFirstUsb2, {Open(), Size(0), Speed(0)}, {{"start-up", {Start(0)}, Settled(1300, {B(0xEE00, 1)}), Match::Ending}},
       Reader::SonyLists},
      {kFirstUsb2, Started(0), {{"speed 0", {SetSpeed(0)}, Line(39600)}}, Reader::SonyLists},
      {kFirst, {Open(), Size(0)}, {{"start-up", {Start(0)}, Settled(300, {B(0xEE00, 1)}), Match::Ending}},
       Reader::SonyLists},
      // A board outside versions 0x0300 to 0x0FFF takes no final write.
      {kFirst, {Open(), Size(0), FpgaVersion(0x1000)}, {{"start-up", {Start(0)}, {B(0xEE00, 0)}, Match::Last}},
       Reader::SonyLists},
      {kFirst, {Open(), Size(0), FpgaVersion(0x02FF)}, {{"start-up", {Start(0)}, {B(0xEE00, 0)}, Match::Last}},
       Reader::SonyLists}}},
    {kSuite, "BoardTimed",
     {{kSecond, kSetUp,
       {{"exposure 0 us", {ExpoTime(0)}, Exposure2(1503, 1504)},
        {"exposure 1 s", {ExpoTime(1000000)}, Exposure2(8, 13854)},
        // 138462 + 8 lines in the board's words: 2 and 0x1CE6.
        {"exposure 10 s", {ExpoTime(10000000)}, Exposure2(8, 138470)},
        {"gain 2000", {ExpoGain(2000)}, Gain(0x733, 1)},
        // The packets of 3712 x 2808 at 8 bits: n = 3, r = 640, 0x5A00 =
        // 40 << 8 | 3, 4 packets a row, 11232 in all; the board's line, the
        // sensor at the mode's shortest line 1200.
        {"speed 0", {SetSpeed(0)},
         Join<Row>({{B(0x5A00, 0x2803), B(0x5C00, 0x2BE0), B(0x5E00, 0), B(0x8000, 3900)}, Line(1200)})},
        {"free run", {Trigger(0xFFFF)}, {B(0x0A00, 0xFFFF)}},
        {"five frames", {Trigger(5)}, {B(0x0A00, 0), B(0x0A00, 5)}},
        {"stop frames", {Trigger(0)}, {I(0), P(10), B(0x0A00, 0), I(3)}}},
       Reader::SonyLists},
      // At high bit depth: n = 7, r = 128, 0x5A00 = 16 << 8 | 7, 8 packets
      // a row, 22464 in all; the sensor at 2400.
      {kSecond, Join<Step>({kSetUp, {Option(NX_OPTION_BITDEPTH, 1)}}),
       {{"speed 0", {SetSpeed(0)},
         Join<Row>({{B(0x5A00, 0x1007), B(0x5C00, 0x57C0), B(0x5E00, 0), B(0x8000, 7800)}, Line(2400)})}},
       Reader::SonyLists},
      // Video mode opens the gate at the end of the start.
      {kSecond, {Open(), Size(0)},
       {{"start-up", {Start(0)}, Settled(300, {B(0x0A00, 0xFFFF), B(0xEE00, 1)}), Match::Ending}},
       Reader::SonyLists},
      // A trigger mode stops the stream around the gate and its stop.
      {kSecond, {Open(), Size(0), TriggerModeStored(1)},
       {{"start-up", {Start(0)},
         {I(0), B(0x0A00, 0xFFFF), P(200), I(0), P(10), B(0x0A00, 0), I(3), P(20), kFifoReset}, Match::Within}},
       Reader::SonyLists},
      {kSecondUsb2, {Open(), Size(0), Speed(0)},
       {{"start-up", {Start(0)}, Settled(1300, {B(0x0A00, 0xFFFF), B(0xEE00, 1)}), Match::Ending}},
       Reader::SonyLists}}},
    {kSuite, "Switches",
     {// The first revision starts the sensor again in the still's mode.
      {kFirst, Started(0),
       {{"still", {StillResolution(2, 1, 0)},
         {S(0x3033, 0x30), P(50), B(0x2000, 2), P(10), B(0x0200, 0), P(50), S(0x3000, 0x13)}, Match::Within}},
       Reader::SonyLists},
      // The second closes the gate, puts the sensor in standby and writes
      // the mode: mode 2's full 2768 x 2072 window has HS = 528, HE = 528 +
      // 2768 + 88 = 3384, VS = 352 / 4 = 88, VC = 736 / 4 = 184.
      {kSecond, Started(0),
       {{"still", {StillResolution(2, 1, 0)},
         Join<Row>({{S(0x3000, 1), B(0xAA00, 0), B(0xAC00, 0), B(0x2000, 2)}, kModeFull,
                    Window(528, 3384, 88, 184, 0x10, 2134, 2118, 0xFF), BoardWindow(2768, 2072, 6, 14)}),
         Match::Within}},
       Reader::SonyLists},
      {kSecond, Started(0),
       {{"still's end", {StillResolution(5, 1, 0)}, {{'U', 0, 0}, S(0x3000, 0), P(50), B(0x0A00, 0xFFFF)}, Match::Ending}},
       Reader::SonyLists},
      // Mode 5 halves on the board before its list on the second revision,
      // after it on the first.
      {kSecond, Started(0),
       {{"still at mode 5", {StillResolution(5, 1, 0)},
         {S(0x3000, 1), B(0xAA00, 2), B(0xAC00, 2), B(0x2000, 5), S(0x3004, 0)}, Match::Within}},
       Reader::SonyLists},
      {kFirst, Started(0),
       {{"still at mode 5", {StillResolution(5, 1, 0)},
         Join<Row>({kModeFull, {B(0xAA00, 2), B(0xAC00, 2), S(0x3034, 0)}}), Match::Within}},
       Reader::SonyLists},
      {kSecond, Started(0),
       {{"software trigger", {TriggerMode(1)}, {I(0), P(10), B(0x0A00, 0), I(3), P(30), kFifoReset}, Match::Leading},
        {"video", {TriggerMode(0)}, {B(0x0A00, 0xFFFF), P(20), kFifoReset}, Match::Leading}},
       Reader::SonyLists}}},
    {kSuite, "StartEnds",
     {// A refused step of the board list ends the start with its failure.
      {kFirst, {Open(), Size(0), FailWrites(0x0200, 1)},
       {{"board list", {Returns(kNotFunctioning, Start(0))}, {B(0x2000, 0)}, Match::FromFirst}}, Reader::SonyLists},
      // So does a refused gate on the second revision: no final write.
      {kSecond, {Open(), Size(0), FailWrites(0x0A00, 1)},
       {{"gate", {Returns(kNotFunctioning, Start(0))}, {B(0xEE00, 0)}, Match::Last}}, Reader::SonyLists},
      // The window's and the mode's writes are not checked.
      {kFirst, {Open(), Size(0), FailWrites(0xA200, 1)},
       {{"window", {Start(0)}, Settled(300, {B(0xEE00, 1)}), Match::Ending}}, Reader::SonyLists}}},
    {kSuite, "Windows",
     {// Mode 5, the full 1852 x 1404: HS = 48, HE = 48 + 3704 + 88 = 3840,
      // VS = 0, VC = 0, Q1 = 2870, Q2 = 2854; the board 463, 1404, 3, 3.
      ListedWindow(kFirst, 5, {0, 0, 0, 0},
                   Join<Row>({Window(48, 3840, 0, 0, 0x10, 2870, 2854, 0x3F), BoardWindow(1852, 1404, 3, 3)})),
      // Mode 5 at x = 100, y = 202, 600 x 400: HS = 248, HE = 248 + 1200 +
      // 88 = 1536, VS = 101, VC = (2808 - 800) / 4 = 502, Q1 = 862, Q2 = 846.
      ListedWindow(kFirst, 5, {100, 202, 700, 602},
                   Join<Row>({Window(248, 1536, 101, 502, 0x10, 862, 846, 0x3F), BoardWindow(600, 400, 3, 3)})),
      // Mode 2 at x = 40, y = 8, 1000 x 1500: HS = 568, HE = 568 + 1000 +
      // 88 = 1656, VS = 360 / 4 = 90, VC = 1308 / 4 = 327.
      ListedWindow(kFirst, 2, {40, 8, 1040, 1508},
                   Join<Row>({Window(568, 1656, 90, 327, 0x10, 1562, 1546, 0xFF), BoardWindow(1000, 1500, 6, 9)})),
      // Mode 1 at y = 100, 4096 x 1200: HE = 48 + 4096 + 80 = 4224, VS = 25,
      // VC = 960 / 4 = 240, Q1 = 1224, Q2 = 1216.
      ListedWindow(kFirst, 1, {0, 100, 4096, 1300},
                   Join<Row>({Window(48, 4224, 25, 240, 0x08, 1224, 1216, 0xFF), BoardWindow(4096, 1200, 6, 9)})),
      // The binned modes: no sensor window on the first revision, the
      // board's offsets x / 4 + 6 and y + 9; the second turns the sensor's
      // window off and offsets by x / 4 + 4 and y + 12.
      ListedWindow(kFirst, 3, {0, 0, 0, 0}, BoardWindow(2048, 1080, 6, 9)),
      ListedWindow(kFirst, 4, {80, 40, 1040, 640}, BoardWindow(960, 600, 26, 49)),
      ListedWindow(kSecond, 3, {0, 0, 0, 0},
                   Join<Row>({{S(0x3035, 0), S(0x30DD, 0), S(0x312F, 4), S(0x30E0, 0), S(0x30E1, 0), kList},
                              BoardWindow(2048, 1080, 4, 12)})),
      // The second revision's full frames: 0xA600 = 6, 0xA800 = 14, and
      // 4, 6 in mode 5.
      ListedWindow(kSecond, 0, {0, 0, 0, 0},
                   Join<Row>({Window(48, 3848, 0, 0, 0x10, 2870, 2854, 0xFF), BoardWindow(3712, 2808, 6, 14)})),
      ListedWindow(kSecond, 5, {0, 0, 0, 0},
                   Join<Row>({Window(48, 3848, 0, 0, 0x10, 2870, 2854, 0x3F), BoardWindow(1856, 1404, 4, 6)}))}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {// Rows to 4; columns to 24, grown to 120 x 1392 away from the nearer edge.
                                    {kFirst, 0, {10, 5, 50, 300}, {0, 4, 120, 1396}},
                                    {kFirst, 0, {0, 0, 0, 0}, {0, 0, 3704, 2808}},
                                    {kFirst, 1, {100, 100, 300, 300}, {96, 100, 312, 1180}},
                                    // Columns to 8 in mode 2; near the far corner it grows left and up.
                                    {kFirst, 2, {2700, 2000, 2750, 2070}, {2632, 680, 2752, 2072}},
                                    // The binned modes only align.
                                    {kFirst, 3, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kFirst, 4, {5, 6, 50, 50}, {0, 4, 56, 52}},
                                    // The second revision: columns to 16, at least 128 wide.
                                    {kSecond, 0, {10, 5, 50, 300}, {0, 4, 128, 1396}},
                                    {kSecond, 3, {5, 6, 50, 50}, {0, 4, 64, 52}}}}});
// clang-format on

}  // namespace mtr3cmos10300kpa_writes_test
}  // namespace vantrel::test::cases
