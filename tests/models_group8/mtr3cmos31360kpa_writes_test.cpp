// MTR3CMOS31360KPA's writes read from its documentation, apart from the
// model's code: the colour 5600 x 5600 sensor of chip 0x294A over the
// board's I2C master, on the USB 3 row (feature byte 56, FPGA version word
// 0x0200) with 8-bit samples at speed 2, the default exposure of 10 ms and
// gain 100, unless a case says otherwise. The line counts clocks of 54 MHz;
// the window's columns count from the right edge.
#include "models_group8/square_5600_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos31360kpa_writes_test {

using namespace square5600;

constexpr uint16_t kUsb3 = 0x1312, kUsb2 = 0x1313;
const char kSuite[] = "Mtr3cmos31360kpaWrites";
constexpr uint16_t kLineDone = 6000;

// The full readout's whole window 5600 x 5600: columns from 0 + 1384 to
// 5600 + 1472 = 7072, rows from 0 / 8, (5600 - 5600) / 8 out, row ends h +
// 48 and h + 16, the board's 15 and 3. Packets of 512: 10 and (5600 mod
// 512) / 8 = 60 in 64ths, 11 a row, 61600 a frame; line 1170; 10 ms is
// (540000 + 585) / 1170 = 462 lines of the 5600 + 100 frame: SHS 5238.
const Rows kFullWindow = Join<Row>({Window({1384, 7072, 0, 0, 0x20, 5648, 5616, 5600, 5600, 15, 3}),
                                    Packets(0x3C0A, 61600), Line(1170, kLineDone), FullUnity(), Exposure(5238, 5700)});
// Half resolution, 2800 x 2800: columns 692 to 2800 + 780 = 3580, first row
// 0 / 4 + 1, rows + 54 and + 46, the board's 5 and 8; 5 packets and 30, 6 a
// row; line 1200: (540000 + 600) / 1200 = 450 lines of 2800 / 2 + 100.
const Rows kHalfWindow =
    Join<Row>({Window({692, 3580, 1, 0, 0x08, 2854, 2846, 2800, 2800, 5, 8}), Packets(0x1E05, 16800),
               Line(1200, kLineDone), ReducedUnity(), Exposure(1050, 1500)});
// Quarter resolution, 1400 x 1400, in sensor columns twice the window's:
// 2 x 0 + 692 to 2 x 1400 + 780, first row 0 / 2 + 1, (1400 - 1400) / 2 out,
// row ends 2h + 54 and 2h + 46, the board's 1 and 4; 2 packets and 47, 3 a
// row; 450 lines of 1400 + 100.
const Rows kQuarterWindow =
    Join<Row>({Window({692, 3580, 1, 0, 0x08, 2854, 2846, 1400, 1400, 1, 4}), Packets(0x2F02, 4200),
               Line(1200, kLineDone), ReducedUnity(), Exposure(1050, 1500)});

Rows Start(uint16_t mode, const Rows& list, const Rows& window) { return StartRows(mode, list, window, Isp(4, 1)); }

constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
Camera GainAt(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return On(product, std::move(setup), std::move(checks));
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartCamera(kUsb3, 0, Start(0, kFullList, kFullWindow)),
      StartCamera(kUsb3, 1, Start(1, kReducedList, kHalfWindow)),
      StartCamera(kUsb3, 2, Start(2, kReducedList, kQuarterWindow))}},
    {kSuite,
     "Exposure",
     {On(kUsb3, Started(),
         {
             {"10 ms", {ExpoTime(10000)}, Exposure(5238, 5700)},
             // No line at all is raised to 4 lines: SHS 5700 - 4.
             {"0 us", {ExpoTime(0)}, Exposure(5696, 5700)},
             // 123,240 us: 5688 lines, the frame's 5700 less the margin 12.
             {"5688 lines", {ExpoTime(123240)}, Exposure(12, 5700)},
             {"5687 lines", {ExpoTime(123218)}, Exposure(13, 5700)},
             // 1,419,925 us: 65535 lines, the frame at most 65535.
             {"65535 lines", {ExpoTime(1419925)}, Exposure(12, 65535)},
             // 1,516,667 us: 70000 lines, past 16 bits: 70 thousand lines and
             // the long-exposure count 999.
             {"70000 lines", {ExpoTime(1516667)}, Exposure(12, 70, true)},
         }),
      // The reduced readouts' margin 8: 1,555,556 us at line 1200 are 70000
      // lines.
      On(kUsb3, Started(2),
         {{"1 ms", {ExpoTime(1000)}, Exposure(1455, 1500)},
          {"70000 lines", {ExpoTime(1555556)}, Exposure(8, 70, true)}})}},
    {kSuite,
     "Gain",
     {// The full readout at speed 2, 8 bits, on the fast link: x = g / 100,
      // the offset 4 x trunc((24g - 2400) / 4000), 0x3092 = 1.
      GainAt(kUsb3, Started(),
             {
                 // 16: stage 0, 2048 - 128 = 1920; offset 4 x 9.
                 {"1600", {ExpoGain(1600)}, Gain(1920, 0, 36, 1)},
                 // 20: stage 1 at 10: trunc(2048 - 204.8) = 1843; 4 x 11.
                 {"2000", {ExpoGain(2000)}, Gain(1843, 1, 44, 1)},
                 // 50: stage 2 at 12.5: 1884; 4 x 29.
                 {"5000", {ExpoGain(5000)}, Gain(1884, 2, 116, 1)},
                 // 80: stage 3 at 10; 4 x 47.
                 {"8000", {ExpoGain(8000)}, Gain(1843, 3, 188, 1)},
             }),
      // No offset at high bit depth, below speed 2 or on the slow link.
      GainAt(kUsb3, StartedAs(0, k12), {{"5000 at 12 bits", {ExpoGain(5000)}, Gain(1884, 2, 0, 1)}}),
      GainAt(kUsb3, Join<Step>({Started(), {Speed(1)}}), {{"5000 at speed 1", {ExpoGain(5000)}, Gain(1884, 2, 0, 1)}}),
      GainAt(kUsb2, Started(), {{"5000 on USB 2.0", {ExpoGain(5000)}, Gain(1884, 2, 0, 1)}}),
      // The reduced readouts: x = g x 0.01115, no offset, 0x3092 = 0.
      GainAt(kUsb3, Started(1),
             {// 17.84: trunc(2048 - 114.80) = 1933.
              {"1600", {ExpoGain(1600)}, Gain(1933)}}),
      GainAt(kUsb3, Started(2),
             {// 55.75: stage 2 at 13.9375: trunc(2048 - 146.94) = 1901.
              {"5000", {ExpoGain(5000)}, Gain(1901, 2)}})}},
    {kSuite,
     "Speed",
     {
         SpeedAt(kUsb3, 0, k8, 0, 4000, kLineDone),
         SpeedAt(kUsb3, 0, k12, 0, 8000, kLineDone),
         SpeedAt(kUsb3, 0, k12, 1, 4680, kLineDone),
         SpeedAt(kUsb3, 1, k8, 1, 1596, kLineDone),
         SpeedAt(kUsb3, 1, k12, 2, 2400, kLineDone),
         // The quarter readout's line is the same at either depth.
         SpeedAt(kUsb3, 2, k12, 0, 2400, kLineDone),
         SpeedAt(kUsb3, 2, k8, 3, 736, kLineDone),
         SpeedAt(kUsb2, 0, k8, 0, 40000, kLineDone),
         SpeedAt(kUsb2, 0, k12, 0, 60000, kLineDone),
         SpeedAt(kUsb2, 1, k12, 1, 31920, kLineDone),
         SpeedAt(kUsb2, 2, k12, 2, 12000, kLineDone),
         SpeedAt(kUsb2, 2, k8, 1, 15960, kLineDone),
         SpeedAt(kUsb2, 1, k12, 5, 736, kLineDone),
     }},
    {kSuite,
     "HighBitDepth",
     // The switch, then the speed again: packets of 256, 21 and (5600 mod
     // 256) / 4 = 56, 22 a row: 123200 = 0x1E140; line 2340: 231 lines.
     {On(kUsb3, StartedAs(0, k12),
         {{"on",
           {HighBitDepth(1)},
           Join<Row>(
               {{B(0x0200, 1)}, Packets(0x3815, 123200), Line(2340, kLineDone), FullUnity(), Exposure(5469, 5700)})},
          PacketsCarryWindow()})}},
    {kSuite,
     "Window",
     {
         // 1200 x 800 ending 4352 columns before the right edge, at row 100:
         // columns from 4352 + 1384 to 4352 + 1200 + 1472, first row 100 / 8,
         // (5600 - 800) / 8 out; 2 packets and 22, 3 a row; 462 lines of 900.
         WindowAt(kUsb3, 0, {48, 100, 1248, 900},
                  Join<Row>({Window({5736, 7024, 12, 600, 0x20, 848, 816, 1200, 800, 15, 3}), Packets(0x1602, 2400),
                             Line(1170, kLineDone), FullUnity(), Exposure(438, 900)})),
         // Half resolution, the right edge the width's: column offset 0;
         // (2800 - 400) / 4 out; 450 lines past 200 + 100 - 8: VMAX 458.
         WindowAt(kUsb3, 1, {0, 0, 2800, 400},
                  Join<Row>({Window({692, 3580, 1, 600, 0x08, 454, 446, 2800, 400, 5, 8}), Packets(0x1E05, 2400),
                             Line(1200, kLineDone), ReducedUnity(), Exposure(8, 458)})),
         // Quarter resolution, 480 x 256 ending 896 columns before the edge at
         // row 8: columns 2 x 896 + 692 to 2 x 1376 + 780, first row 8 / 2 +
         // 1, (1400 - 256) / 2 out, row ends 512 + 54 and 512 + 46; a row short
         // of a packet (60 in 64ths), 1 a row.
         WindowAt(kUsb3, 2, {24, 8, 504, 264},
                  Join<Row>({Window({2484, 3532, 5, 572, 0x08, 566, 558, 480, 256, 1, 4}), Packets(0x3C00, 256),
                             Line(1200, kLineDone), ReducedUnity(), Exposure(8, 458)})),
     }},
    {kSuite,
     "LostLayout",
     // The simulated board checks the row packets against its crop: a
     // window whose layout write never reaches it leaves the rows misframed.
     {On(kUsb3, Started(2),
         {{"layout lost",
           {FailWrites(0x5A00, 1), WriteRoi(24, 8, 504, 264), Returns(0, PacketsCarry())},
           {B(0x5A00, 0)},
           Match::Last}})}},
    {kSuite,
     "Still",
     // The master stopped, then the whole start of the still's mode; back
     // the same way.
     {On(kUsb3, Started(2),
         {{"to half",
           {StillResolution(1, 1, 0)},
           Join<Row>({{S(0x3033, 0x30), P(50)}, Start(1, kReducedList, kHalfWindow)})},
          {"back",
           {StillResolution(1, 0, 0)},
           Join<Row>({{S(0x3033, 0x30), P(50)}, Start(2, kReducedList, kQuarterWindow)})}})}},
    {kSuite,
     "Board",
     {On(kUsb3, Started(2),
         {{"flush", {DdrFlush()}, {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0)}},
          {"real time", {Realtime(1)}, {B(0xB600, 1)}},
          // Feature byte 56 and the reload.
          {"capabilities", {Caps(0x20001)}, {}},
          // The simulated board answers the thermometer with 25.0 degrees.
          {"temperature", {Temperature(250)}, {}},
          {"stop", {Stop()}, {S(0x3033, 0x30)}}})}},
});

// Columns in 24s, rows in 4s, at least 120 x 64 grown away from the nearer
// edge; all zero the mode's whole frame. A right edge rounded past the row's
// width stays on it.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 5600, 5600}},
                                    {kUsb3, 0, {0, 0, 100, 0}, {0, 0, 120, 64}},
                                    {kUsb3, 0, {10, 5, 250, 99}, {0, 4, 264, 100}},
                                    {kUsb3, 0, {0, 0, 5600, 5600}, {0, 0, 5600, 5600}},
                                    {kUsb3, 0, {5590, 5590, 5600, 5600}, {5480, 5536, 5600, 5600}},
                                    {kUsb3, 2, {100, 100, 1400, 1400}, {96, 100, 1400, 1400}},
                                    {kUsb3, 2, {0, 0, 0, 0}, {0, 0, 1400, 1400}}}}});

}  // namespace mtr3cmos31360kpa_writes_test
}  // namespace vantrel::test::cases
