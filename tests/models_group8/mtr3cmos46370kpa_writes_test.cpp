// MTR3CMOS46370KPA, the colour camera of the 8176 x 5616 sensor on the
// second board version, its writes read from its documentation, apart from
// the model's code: on the USB 3 row with FPGA version word 0x0600 and
// feature byte 56, 8-bit samples at speed 2, the default exposure of 10
// ms and gain 100, unless a case says otherwise. The line counts clocks of
// 54 MHz; the exposure's lines round in integers, (t x 54 + HMAX / 2) /
// HMAX.
#include "host/types.h"
#include "models_group7/sensor_8176_rows.h"
#include "support/i2c_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos46370kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1300, kUsb2 = 0x1301;
const char kSuite[] = "Mtr3cmos46370kpaWrites";

using namespace sensor8176;

// The line list, then only 0x1E00 = 6000 on the board.
Rows Line(uint16_t hmax) { return Join<Row>({LineList(hmax), {B(0x1E00, 6000)}}); }
Rows Gain(uint16_t c, uint16_t s, uint16_t o, uint16_t k) { return StagedGain(c, s, o, k); }
// Gain 100: x = 1 in the unbinned modes (code 0, conversion gain 1); in
// the others x = 1.115, trunc(2048 - 2048 / 1.115) = 211.
const Rows kUnbinnedGain = Gain(0, 0, 0, 1), kBinnedGain = Gain(211, 0, 0, 0);

// Mode 0's whole window: columns 96 to 8176 + 184, rows + 78 and + 46, the
// board's 19, 3; packets of 512: 15 and a rest field (8176 >> 3) & 0x3F =
// 62, 16 a row, 89856 a frame; line 1170; 10 ms is (540000 + 585) / 1170 =
// 462 lines of 5616 + 100: SHS 5254.
const Rows kFullWindow = Join<Row>({Window({96, 8360, 0, 0, 0x20, 5694, 5662, 8176, 5616, 19, 3}),
                                    Packets(0x3E0F, 89856), Line(1170), kUnbinnedGain, Exposure(5254, 5716)});
// Mode 1's 4088 x 2808: columns 48 to 4088 + 136 = 4224, first row 0 / 4
// + 1, rows + 24 and + 16, the board's 7, 8; 7 packets and a rest field
// 511 & 0x3F = 63, 8 a row; line 1200: (540000 + 600) / 1200 = 450 lines
// of 2808 / 2 + 100 = 1504, margin 8: SHS 1054.
const Rows kBinnedWindow = Join<Row>({Window({48, 4224, 1, 0, 0x08, 2832, 2824, 4088, 2808, 7, 8}),
                                      Packets(0x3F07, 22464), Line(1200), kBinnedGain, Exposure(1054, 1504)});
// Mode 6's 2048 x 1080 cut by the board at 0 / 4 + 3 and 0 + 8: 4 packets
// a row; line 720: 750 lines of the 1200-line frame: SHS 450.
const Rows kCrop6Window =
    Join<Row>({Crop(2048, 1080, 3, 8), Packets(4, 4320), Line(720), kBinnedGain, Exposure(450, 1200)});

// The start: the template's white balance and colour matrix on, then the
// start's steps without the conversion-gain write, the board's colour
// processing (Bayer phase 4, demosaic 1) and the start bit, no 0xBE00.
const Rows kEnding = Join<Row>({IspRows(1, 4, 1), {B(0xEE00, 1)}});
Rows StartRows(uint16_t mode, const Rows& list, const Rows& window) {
  return Join<Row>({kIspHook, {P(50)}, ColourStart(mode, list, window, kEnding)});
}

// A speed level's line at a mode and depth, then the gain again.
Camera SpeedAt(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t hmax, const Rows& gain) {
  return On(product, StartedAs(res, format),
            {{"speed", {SetSpeed(level)}, Join<Row>({Line(hmax), gain}), Match::Within}});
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
             // 1,419,925 us: (76,675,950 + 585) / 1170 = 65535 lines, VMAX at most 65535.
             {"65535 lines", {ExpoTime(1419925)}, Exposure(12, 65535)},
             // 1,516,667 us: 70000 lines, the long form: 70 thousand lines.
             {"70000 lines", {ExpoTime(1516667)}, Exposure(12, 70, true)},
         }),
      // Binned, margin 8 in the frame of 1504 at line 1200: 33,245 us are
      // (1,795,230 + 600) / 1200 = 1496 lines: VMAX 1504, SHS 8; 33,222 us
      // are 1495 lines: SHS 9.
      On(kUsb3, Started(1),
         {{"1496 lines", {ExpoTime(33245)}, Exposure(8, 1504)},
          {"1495 lines", {ExpoTime(33222)}, Exposure(9, 1504)}})}},
    {kSuite,
     "Gain",
     {// Unbinned: x = g / 100, the offset 4 x trunc(24 (g - 100) / 4000) at
      // speed 2 with 8 bits on the USB 3 row; the stage halves x from 20,
      // quarters it from 40, eighths it from 80.
      On(kUsb3, Started(),
         {
             {"100", {ExpoGain(100)}, kUnbinnedGain},
             // 2048 - 2048 / 2.67 = 1280.96; 24 x 167 / 4000 = 1.002.
             {"267", {ExpoGain(267)}, Gain(1280, 0, 4, 1)},
             // 2048 - 2048 / 2.66 = 1278.08; 24 x 166 / 4000 = 0.996.
             {"266", {ExpoGain(266)}, Gain(1278, 0, 0, 1)},
             // x = 20 halved: 2048 - 204.8; 24 x 1900 / 4000 = 11.4.
             {"2000", {ExpoGain(2000)}, Gain(1843, 1, 44, 1)},
             // x = 50 quartered: 2048 - 2048 / 12.5 = 1884.16; 29.4.
             {"5000", {ExpoGain(5000)}, Gain(1884, 2, 116, 1)},
             // x = 80 eighthed: 2048 - 204.8; 47.4.
             {"8000", {ExpoGain(8000)}, Gain(1843, 3, 188, 1)},
         }),
      // x = g x 0.01115, no offset, conversion gain 0.
      On(kUsb3, Started(1),
         {
             {"100", {ExpoGain(100)}, kBinnedGain},
             // 19.99: no stage; 2048 - 2048 / 19.99195 = 1945.55.
             {"1793", {ExpoGain(1793)}, Gain(1945, 0, 0, 0)},
             // 20.0031 halved: 2048 - 2048 / 10.00155 = 1843.2.
             {"1794", {ExpoGain(1794)}, Gain(1843, 1, 0, 0)},
             // 55.75 quartered: 2048 - 2048 / 13.9375 = 1901.06.
             {"5000", {ExpoGain(5000)}, Gain(1901, 2, 0, 0)},
         }),
      On(kUsb3, Started(6), {{"crop 100", {ExpoGain(100)}, kBinnedGain}}),
      // No offset off speed 2, at high bit depth or on the USB 2.0 row.
      On(kUsb3, Join<Step>({Started(), {Speed(1)}}), {{"speed 1", {ExpoGain(267)}, Gain(1280, 0, 0, 1)}}),
      On(kUsb3, StartedAs(0, k12), {{"12 bits", {ExpoGain(267)}, Gain(1280, 0, 0, 1)}}),
      On(kUsb2, Started(), {{"USB 2.0", {ExpoGain(267)}, Gain(1280, 0, 0, 1)}})}},
    {kSuite,
     "Speed",
     {
         SpeedAt(kUsb3, 0, k8, 0, 4000, kUnbinnedGain),
         SpeedAt(kUsb3, 0, k12, 0, 8000, kUnbinnedGain),
         SpeedAt(kUsb3, 1, k12, 1, 3192, kBinnedGain),
         SpeedAt(kUsb3, 6, k12, 1, 958, kBinnedGain),
         SpeedAt(kUsb3, 4, k8, 3, 736, kUnbinnedGain),
         SpeedAt(kUsb2, 0, k12, 0, 60000, kUnbinnedGain),
         SpeedAt(kUsb2, 7, k8, 1, 1500, kBinnedGain),
         // A line list that fails (and again when sent once more) ends the
         // speed: no 0x1E00, no gain.
         On(kUsb3, Started(),
            {{"line list fails",
              {FailWrites(0, 2), Returns(static_cast<HRESULT>(0x8007001F), SetSpeed(2))},
              Join<Row>({Packets(0x3E0F, 89856), {L(), L()}})}}),
     }},
    {kSuite,
     "HighBitDepth",
     // The switch, then the speed again: packets of 256, 31 and a rest field
     // (8176 >> 2) & 0x3F = 60, 32 a row: 179712 = 0x2BE00; line 2340:
     // (540000 + 1170) / 2340 = 231 lines.
     {On(kUsb3, StartedAs(0, k12),
         {{"on",
           {HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Packets(0x3C1F, 0x2BE00), Line(2340), kUnbinnedGain, Exposure(5485, 5716)})}})}},
    {kSuite,
     "Window",
     {
         // 1200 x 800 ending 6960 columns before the right edge, at row 20:
         // columns from 7056 to 8344, first row 2, 602 rows out, the board's
         // 19, 3; 2 packets and a rest field 150 & 0x3F = 22, 3 a row; 462
         // lines of 900.
         WindowAt(kUsb3, 0, {16, 20, 1216, 820},
                  Join<Row>({Window({7056, 8344, 2, 602, 0x20, 878, 846, 1200, 800, 19, 3}), Packets(0x1602, 2400),
                             Line(1170), kUnbinnedGain, Exposure(438, 900)})),
         // Mode 3 (3704 wide) ending 16 columns before the right edge: columns
         // 64 to 16 + 3624 + 136, (2778 - 2768) / 4 = 2 rows out; the board's 7, 4.
         WindowAt(kUsb3, 3, {64, 8, 3688, 2776}, Window({64, 3776, 2, 2, 0x10, 2800, 2784, 3624, 2768, 7, 4})),
         // Modes 4 and 5: the board's 14, 3 and 9, 10.
         WindowAt(kUsb3, 4, {0, 0, 8176, 4320}, Window({96, 8352, 0, 0, 0x20, 4368, 4336, 8176, 4320, 14, 3})),
         WindowAt(kUsb3, 5, {0, 0, 4096, 2160}, Window({48, 4224, 0, 0, 0x08, 2184, 2176, 4096, 2160, 9, 10})),
         // Mode 7's crop at (1360 - 528) / 4 + 2 = 210 and 20 + 8; one packet,
         // no rest; line 520: (540000 + 260) / 520 = 1038 lines of 1200.
         WindowAt(kUsb3, 7, {16, 20, 528, 276},
                  Join<Row>({Crop(512, 256, 210, 28), Packets(1, 256), Line(520), kBinnedGain, Exposure(162, 1200)})),
     }},
    {kSuite,
     "Capabilities",
     // The reload option and feature byte 56's 0x20000 at every FPGA
     // version: never the board's sharpening or denoise.
     {On(kUsb3, {Open()}, {{"0x600", {Caps(0x20001)}, {}}, {"0x5FF", {FpgaVersion(0x5FF), Caps(0x20001)}, {}}})}},
    {kSuite,
     "FamilyDefaults",
     {On(kUsb3, Started(),
         {{"sharpen", {Returns(E_NOTIMPL, Sharpen(500))}, {}},
          {"denoise", {Returns(E_NOTIMPL, Denoise(50))}, {}},
          {"conversion gain", {Returns(E_NOTIMPL, ConversionGain(1))}, {}},
          {"black level", {Returns(E_NOTIMPL, BlackLevel(16))}, {}}})}},
    {kSuite,
     "Still",
     // The master stopped, then the still's mode started afresh with the
     // stored 10 ms: no rescaled exposure after the start bit.
     {On(kUsb3, Started(),
         {{"to binned",
           {StillResolution(1, 1, 0)},
           Join<Row>({{S(0x3033, 0x30), P(50)}, ColourStart(1, kMode1List, kBinnedWindow, kEnding)})}})}},
    {kSuite, "Board", {On(kUsb3, Started(), BoardChecks())}},
    {kSuite, "Temperature", i2c::BoardThermometer(kUsb3)},
});

// Columns in 24s in modes 0 to 5 and in 8s in the board's crops, rows in
// 4s, at least 120 x 64; all zero the mode's whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 8176, 5616}},
                                    {kUsb3, 0, {10, 4, 200, 100}, {0, 4, 216, 100}},
                                    {kUsb3, 6, {10, 4, 200, 100}, {8, 4, 200, 100}},
                                    // Too narrow and too low: grown to 120 x 64.
                                    {kUsb3, 3, {0, 10, 0, 50}, {0, 8, 120, 72}},
                                    {kUsb3, 7, {0, 0, 0, 0}, {0, 0, 1360, 720}}}}});

}  // namespace mtr3cmos46370kpa_writes_test
}  // namespace vantrel::test::cases
