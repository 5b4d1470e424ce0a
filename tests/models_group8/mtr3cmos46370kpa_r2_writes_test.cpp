// MTR3CMOS46370KPA's second board version, its writes read from its
// documentation, apart from the model's code: on the USB 3 row with FPGA
// version word 0x0600 and feature byte 56, 8-bit samples at speed 2, the
// default exposure of 10 ms and gain 100, unless a case says otherwise.
// The monochrome camera's board (its windows, packets, lines and filters)
// with the colour camera's gain, integer line rounding and one-frame still.
#include "host/types.h"
#include "models_group7/sensor_8176_rows.h"
#include "support/i2c_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos46370kpa_r2_writes_test {

constexpr uint16_t kUsb3 = 0x1322, kUsb2 = 0x1323;
const char kSuite[] = "Mtr3cmos46370kpaR2Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001F);

using namespace sensor8176;

// Gain 100: code 0 and conversion gain 1 in modes 0, 2 and 4; x = 1.115,
// code 211 and conversion gain 0 in the others.
const Rows kUnbinnedGain = StagedGain(0, 0, 0, 1), kBinnedGain = StagedGain(211, 0, 0, 0);

// Mode 0's whole window: columns 96 to 8360, rows + 78 and + 46, the
// board's 13, 31; packets of 1024: 7 and a rest field (8176 >> 4) & 0x3F
// = 63, 8 a row; line 1170: (540000 + 585) / 1170 = 462 lines: SHS 5254.
const Rows kFullWindow = Join<Row>({Window({96, 8360, 0, 0, 0x20, 5694, 5662, 8176, 5616, 13, 31}),
                                    Packets(0x3F07, 44928), BoardLine(1170), kUnbinnedGain, Exposure(5254, 5716)});
// Mode 1's 4080 x 2808: columns 48 to 4216, first row 1, the board's 7,
// 16; 3 packets and 63, 4 a row; line 1200: 450 lines of 1504, margin 8.
const Rows kBinnedWindow = Join<Row>({Window({48, 4216, 1, 0, 0x08, 2832, 2824, 4080, 2808, 7, 16}),
                                      Packets(0x3F03, 11232), BoardLine(1200), kBinnedGain, Exposure(1054, 1504)});
// Mode 6 cut by the board at 0 / 4 + 2 and 0 + 8: 2 packets a row; line
// 720: 750 lines of 1200.
const Rows kCrop6Window =
    Join<Row>({Crop(2048, 1080, 2, 8), Packets(2, 2160), BoardLine(720), kBinnedGain, Exposure(450, 1200)});

// The start: the template's hook, the start's steps without the
// conversion-gain write, the colour processing at Bayer phase 2 and
// demosaic 8, then 0xBE00 and the start bit.
const Rows kEnding = Join<Row>({IspRows(1, 2, 8), {B(0xBE00, 14), B(0xEE00, 1)}});
Rows StartRows(uint16_t mode, const Rows& list, const Rows& window) {
  return Join<Row>({kIspHook, {P(50)}, ColourStart(mode, list, window, kEnding)});
}

Camera SpeedAt(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t hmax, const Rows& gain) {
  return On(product, StartedAs(res, format),
            {{"speed", {SetSpeed(level)}, Join<Row>({BoardLine(hmax), gain}), Match::Within}});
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
         {{"10 ms", {ExpoTime(10000)}, Exposure(5254, 5716)},
          {"70000 lines", {ExpoTime(1516667)}, Exposure(12, 70, true)}}),
      // Binned: 33,245 us are (1,795,230 + 600) / 1200 = 1496 lines, margin 8.
      On(kUsb3, Started(1), {{"1496 lines", {ExpoTime(33245)}, Exposure(8, 1504)}})}},
    {kSuite,
     "Gain",
     {On(kUsb3, Started(3), {{"mode 3", {ExpoGain(100)}, kBinnedGain}}),
      On(kUsb3, Started(2),
         {{"mode 2", {ExpoGain(100)}, kUnbinnedGain},
          // x = 50 quartered: 1884; 4 x trunc(24 x 4900 / 4000) = 116.
          {"5000", {ExpoGain(5000)}, StagedGain(1884, 2, 116, 1)}}),
      On(kUsb2, Started(), {{"USB 2.0", {ExpoGain(5000)}, StagedGain(1884, 2, 0, 1)}})}},
    {kSuite,
     "Speed",
     {
         SpeedAt(kUsb3, 0, k8, 0, 4000, kUnbinnedGain),
         SpeedAt(kUsb3, 3, k12, 2, 2200, kBinnedGain),
         SpeedAt(kUsb3, 7, k12, 1, 692, kBinnedGain),
         SpeedAt(kUsb2, 2, k8, 2, 10500, kUnbinnedGain),
         SpeedAt(kUsb2, 5, k12, 3, 736, kBinnedGain),
         // A failed line list (sent twice) ends the speed before the board's
         // writes.
         On(kUsb3, Started(),
            {{"line list fails",
              {FailWrites(0, 2), Returns(kFailed, SetSpeed(2))},
              Join<Row>({Packets(0x3F07, 44928), {L(), L()}})}}),
     }},
    {kSuite,
     "HighBitDepth",
     // Packets of 512: 15 and a rest field (8176 >> 3) & 0x3F = 62, 16 a
     // row; line 2340: 231 lines.
     {On(kUsb3, StartedAs(0, k12),
         {{"on",
           {HighBitDepth(1)},
           Join<Row>(
               {{B(0x0200, 1)}, Packets(0x3E0F, 0x15F00), BoardLine(2340), kUnbinnedGain, Exposure(5485, 5716)})}})}},
    {kSuite,
     "Window",
     {
         // Mode 3's 3696 columns, ending 16 before the right edge: columns 64
         // to 16 + 3632 + 136, (2778 - 2768) / 4 = 2 rows out; the board's 7, 17.
         WindowAt(kUsb3, 3, {48, 8, 3680, 2776}, Window({64, 3784, 2, 2, 0x10, 2800, 2784, 3632, 2768, 7, 17})),
         // Mode 7's crop at (1360 - 528) / 4 + 1 = 209 and 28; line 520.
         WindowAt(kUsb3, 7, {16, 20, 528, 276},
                  Join<Row>({Crop(512, 256, 209, 28), Packets(0x2000, 256), BoardLine(520), kBinnedGain,
                             Exposure(162, 1200)})),
     }},
    {kSuite,
     "Capabilities",
     // Feature byte 56: 0x20000; sharpening and denoise (0x28) from FPGA
     // version 0x600.
     {On(kUsb3, {Open()}, {{"0x600", {Caps(0x20028)}, {}}, {"0x5FF", {FpgaVersion(0x5FF), Caps(0x20000)}, {}}})}},
    {kSuite, "Filters", FilterCameras(kUsb3)},
    {kSuite, "FamilyDefaults", {FamilyDefaults(kUsb3)}},
    {kSuite,
     "Still",
     // The still's mode started afresh at the stored 10 ms, nothing after
     // the start bit.
     {On(kUsb3, Started(),
         {{"to binned",
           {StillResolution(1, 1, 0)},
           Join<Row>({{S(0x3033, 0x30), P(50)}, ColourStart(1, kMode1List, kBinnedWindow, kEnding)})}})}},
    {kSuite, "Board", {On(kUsb3, Started(), BoardChecks())}},
    {kSuite, "Temperature", i2c::BoardThermometer(kUsb3)},
});

// Columns in 16s (96s in modes 1, 2, 3 and 5), rows in 4s, at least 96 x
// 64.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {10, 4, 200, 100}, {0, 4, 208, 100}},
                                    {kUsb3, 1, {10, 4, 200, 100}, {0, 4, 288, 100}},
                                    {kUsb3, 3, {0, 10, 0, 50}, {0, 8, 96, 72}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 4080, 2808}}}}});

}  // namespace mtr3cmos46370kpa_r2_writes_test
}  // namespace vantrel::test::cases
