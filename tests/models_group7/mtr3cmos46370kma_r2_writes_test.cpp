// The second board version of MTR3CMOS46370KMA (the 8176 x 5616 sensor),
// its writes read from its documentation, apart from the model's code: on
// the USB 3 row with FPGA version word 0x0600 and feature byte 56, 8-bit
// samples at speed 2, the default exposure of 10 ms, gain 100 and the high
// conversion gain, unless a case says otherwise. Sensor registers travel
// one request each or in Sony I2C lists ('S', 'L' at each list's end); the
// line counts clocks of 54 MHz.
#include "models_group7/sensor_8176_rows.h"
#include "support/i2c_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos46370kma_r2_writes_test {

constexpr uint16_t kUsb3 = 0x1343, kUsb2 = 0x1344;
const char kSuite[] = "Mtr3cmos46370kmaR2Writes";

using namespace sensor8176;

// One list of the line three times, then the board's line and 9000.
Rows Line(uint16_t hmax) { return BoardLine(hmax); }

// Mode 0's whole window 8176 x 5616: columns from 96 to 8176 + 184 =
// 8360, rows + 78 and + 46, set-up 13, 31; packets of 1024: 7 and a rest
// field (8176 >> 4) & 0x3F = 63, 8 a row, 44928 a frame; line 1170; 10 ms
// is trunc(540000 / 1170 + 0.5) = 462 lines of 5616 + 100: SHS 5254.
const Rows kFullWindow = Join<Row>({Window({96, 8360, 0, 0, 0x20, 5694, 5662, 8176, 5616, 13, 31}),
                                    Packets(0x3F07, 44928), Line(1170), Gain(0), Exposure(5254, 5716)});
// Mode 1's 4080 x 2808: columns 48 to 4080 + 136 = 4216, first row 0 / 4
// + 1, rows + 24 and + 16, set-up 7, 16; 3 packets and 63, 4 a row; line
// 1200: 450 lines of 2808 / 2 + 100 = 1504: SHS 1054.
const Rows kBinnedWindow = Join<Row>({Window({48, 4216, 1, 0, 0x08, 2832, 2824, 4080, 2808, 7, 16}),
                                      Packets(0x3F03, 11232), Line(1200), Gain(0), Exposure(1054, 1504)});
// Mode 6's 2048 x 1080 cut by the board at 0 / 4 + 2 and 0 + 8: 2 packets
// a row; line 720: 750 lines of the 1200-line frame: SHS 450.
const Rows kCrop6Window =
    Join<Row>({Crop(2048, 1080, 2, 8), Packets(2, 2160), Line(720), Gain(0), Exposure(450, 1200)});

// The start-up: the mode (after 50 ms) and depth (after 10 ms); after 50
// ms the sensor's standby, master and clock select singly; the clock list;
// its wake; the fixed configuration (its known rows); the mode's list and
// its whole window with the speed (and gain) and exposure again; the
// conversion gain; the sensor's start, master and output; 0xBE00 and the
// start bit.
Rows StartRows(uint16_t mode, const Rows& list, const Rows& window) {
  return Join<Row>({StartHead(mode, 0), list, window, {S(0x3092, 1)}, kSensorRun, {B(0xBE00, 14), B(0xEE00, 1)}});
}

// A speed level's line at a mode and depth: the line list comes after the
// packets and before the gain.
Camera Speed(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t hmax) {
  return On(product, StartedAs(res, format),
            {{"speed", {SetSpeed(level)}, Join<Row>({Line(hmax), Gain(0)}), Match::Within}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartCamera(kUsb3, 0, StartRows(0, kMode0List, kFullWindow)),
      StartCamera(kUsb3, 1, StartRows(1, kMode1List, kBinnedWindow)),
      StartCamera(kUsb3, 6, StartRows(6, kMode6List, kCrop6Window))}},
    {kSuite,
     "Exposure",
     {On(kUsb3, Started(),
         {
             {"10 ms", {ExpoTime(10000)}, Exposure(5254, 5716)},
             // Under a line: the least 4 lines.
             {"0 us", {ExpoTime(0)}, Exposure(5712, 5716)},
             // 1,419,925 us: 65535 lines, the normal form's VMAX at most 65535.
             {"65535 lines", {ExpoTime(1419925)}, Exposure(12, 65535)},
             // 1,516,667 us: 70000 lines, the long form: 70 thousand lines.
             {"70000 lines", {ExpoTime(1516667)}, Exposure(12, 70, true)},
         }),
      // Binned, margin 8 in the frame of 1504 at line 1200: 33,245 us are
      // trunc(1496.03 + 0.5) = 1496 lines: VMAX 1504, SHS 8; 33,222 us are
      // 1495 lines: SHS 9.
      On(kUsb3, Started(1),
         {{"1496 lines", {ExpoTime(33245)}, Exposure(8, 1504)},
          {"1495 lines", {ExpoTime(33222)}, Exposure(9, 1504)}})}},
    {kSuite,
     "Gain",
     {On(kUsb3, Started(),
         {
             {"100", {ExpoGain(100)}, Gain(0)},
             {"200", {ExpoGain(200)}, Gain(1024)},
             // (1 - 0.02) x 2048 = 2007.04 -> 2007 = 0x7D7.
             {"5000", {ExpoGain(5000)}, Gain(2007)},
         })}},
    {kSuite,
     "Speed",
     {
         Speed(kUsb3, 0, k8, 0, 4000),
         Speed(kUsb3, 0, k12, 0, 8000),
         Speed(kUsb3, 1, k12, 1, 3192),
         Speed(kUsb3, 3, k8, 2, 1100),
         Speed(kUsb3, 5, k12, 0, 5280),
         // The board's crops take one line at either depth on USB 3.
         Speed(kUsb3, 6, k12, 1, 958),
         Speed(kUsb3, 7, k8, 0, 1040),
         // Any level above 2: 736 in every mode and row.
         Speed(kUsb3, 4, k8, 3, 736),
         Speed(kUsb2, 0, k12, 0, 60000),
         Speed(kUsb2, 2, k8, 2, 10500),
         Speed(kUsb2, 4, k12, 2, 24000),
         Speed(kUsb2, 6, k12, 2, 4920),
         Speed(kUsb2, 7, k8, 1, 1500),
         Speed(kUsb2, 5, k12, 3, 736),
     }},
    {kSuite,
     "HighBitDepth",
     // The switch, then the speed again: packets of 512, 15 and a rest field
     // (8176 >> 3) & 0x3F = 62, 16 a row: 89856 = 0x15F00; line 2340: 231
     // lines.
     {On(kUsb3, StartedAs(0, k12),
         {{"on",
           {HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Packets(0x3E0F, 0x15F00), Line(2340), Gain(0), Exposure(5485, 5716)})}})}},
    {kSuite,
     "Window",
     {
         // 1200 x 800 ending 6960 columns before the right edge, at row 20:
         // columns from 7056 to 8344, first row 20 / 8 = 2, (5616 - 800) / 8 =
         // 602 rows out; 1 packet and 11, 2 a row; 462 lines of 900.
         WindowAt(kUsb3, 0, {16, 20, 1216, 820},
                  Join<Row>({Window({7056, 8344, 2, 602, 0x20, 878, 846, 1200, 800, 13, 31}), Packets(0x0B01, 1600),
                             Line(1170), Gain(0), Exposure(438, 900)})),
         // Mode 2, a window ending 16 columns before the right edge: offset 16.
         WindowAt(kUsb3, 2, {64, 8, 7392, 5556}, Window({112, 7528, 1, 1, 0x20, 5596, 5564, 7328, 5548, 13, 31})),
         // Binned, 1024 x 512 3048 columns from the right edge at row 8: rows
         // from 8 / 4 + 1 = 3, (2808 - 512) / 4 = 574 out; 450 lines past 256 +
         // 100 - 8: VMAX 458, SHS 8.
         WindowAt(kUsb3, 1, {8, 8, 1032, 520},
                  Join<Row>({Window({3096, 4208, 3, 574, 0x08, 536, 528, 1024, 512, 7, 16}), Packets(1, 512),
                             Line(1200), Gain(0), Exposure(8, 458)})),
         // Mode 7's crop at (1360 - 528) / 4 + 1 = 209 and 20 + 8: a row short
         // of a packet (rest field 32), 1 a row; line 520: 1038 lines of 1200.
         WindowAt(kUsb3, 7, {16, 20, 528, 276},
                  Join<Row>({Crop(512, 256, 209, 28), Packets(0x2000, 256), Line(520), Gain(0), Exposure(162, 1200)})),
     }},
    {kSuite,
     "ConversionGain",
     // Nothing in the unbinned modes (S_FALSE).
     {On(kUsb3, Started(), {{"full frame", {Returns(1, ConversionGain(0))}, {}}}),
      On(kUsb3, Started(2), {{"large crop", {Returns(1, ConversionGain(0))}, {}}}),
      On(kUsb3, Started(1),
         {{"low", {ConversionGain(0)}, {S(0x3092, 0)}}, {"HDR", {ConversionGain(2)}, {S(0x3092, 1)}}}),
      On(kUsb3, Started(7), {{"low", {ConversionGain(0)}, {S(0x3092, 0)}}})}},
    {kSuite,
     "Capabilities",
     // Feature byte 56: 0x20000; hardware sharpening and denoise (0x28) from
     // FPGA version 0x600.
     {On(kUsb3, {Open()},
         {{"0x600", {Caps(0x20028)}, {}},
          {"0x5FF", {FpgaVersion(0x5FF), Caps(0x20000)}, {}},
          {"0x601", {FpgaVersion(0x601), Caps(0x20028)}, {}}})}},
    {kSuite, "Filters", FilterCameras(kUsb3)},
    {kSuite,
     "Still",
     {On(kUsb3, Started(),
         {// 10 ms x 1.125 / 4.56 = 2467 us in the binned mode (high conversion
          // gain): 111 lines of 1504. The stored exposure stays 10 ms.
          {"to binned", {StillResolution(1, 1, 0)}, Exposure(1393, 1504), Match::Ending},
          // Back: 10 ms x 4.56 / 1.125 = 40533 us: 1871 lines of 5716.
          {"back", {StillResolution(1, 0, 0)}, Exposure(3845, 5716), Match::Ending}}),
      // The still's mode starts afresh after the master is stopped.
      On(kUsb3, Started(),
         {{"to binned", {StillResolution(1, 1, 0)}, {S(0x3033, 0x30), B(0x2000, 1), B(0x0200, 0)}, Match::Leading}})}},
    {kSuite,
     "Board",
     {On(kUsb3, Started(), Join<Check>({BoardChecks(), {{"black level", {BlackLevel(16)}, {S(0x3042, 64)}}}}))}},
    {kSuite, "Temperature", i2c::BoardThermometer(kUsb3)},
});

// Columns in 16s (in 96s in modes 1, 2, 3 and 5), rows in 4s, at least 96
// x 64 grown away from the nearer edge; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 8176, 5616}},
                                    {kUsb3, 0, {10, 4, 200, 100}, {0, 4, 208, 100}},
                                    {kUsb3, 1, {10, 4, 200, 100}, {0, 4, 288, 100}},
                                    {kUsb3, 0, {8100, 5600, 8170, 5610}, {8080, 5548, 8176, 5612}},
                                    // Not all zero: too narrow, not the whole frame.
                                    {kUsb3, 3, {0, 10, 0, 50}, {0, 8, 96, 72}},
                                    {kUsb3, 6, {0, 0, 0, 0}, {0, 0, 2048, 1080}}}}});

}  // namespace mtr3cmos46370kma_r2_writes_test
}  // namespace vantrel::test::cases
