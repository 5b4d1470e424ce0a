// MTR3CMOS46370KPB, the colour 8176 x 5616 camera with raw stills, its
// writes read from its documentation, apart from the model's code: on the
// USB 3 row with FPGA version word 0x0600 (inside 0x0103 to 0x0FFF, where
// the board announces raw stills) and feature byte 56, 8-bit samples at
// speed 2, the default exposure of 10 ms and gain 100, unless a case says
// otherwise. The monochrome camera's board and gain code, the conversion
// gain by mode ahead of each mode list, the exposure's margin 12 in every
// mode, the board's colour processing set by the camera itself.
#include "host/types.h"
#include "models_group7/sensor_8176_rows.h"
#include "support/i2c_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos46370kpb_writes_test {

constexpr uint16_t kUsb3 = 0x138E, kUsb2 = 0x138F;
const char kSuite[] = "Mtr3cmos46370kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001F);

using namespace sensor8176;

// Mode 0's whole window as the monochrome camera's: the board's 13, 31,
// packets of 1024, line 1170, 462 lines: SHS 5254.
const Rows kFullWindow = Join<Row>({Window({96, 8360, 0, 0, 0x20, 5694, 5662, 8176, 5616, 13, 31}),
                                    Packets(0x3F07, 44928), BoardLine(1170), Gain(0), Exposure(5254, 5716)});
// Mode 1's 4080 x 2808: line 1200, 450 lines of 1504 (margin 12 too).
const Rows kBinnedWindow = Join<Row>({Window({48, 4216, 1, 0, 0x08, 2832, 2824, 4080, 2808, 7, 16}),
                                      Packets(0x3F03, 11232), BoardLine(1200), Gain(0), Exposure(1054, 1504)});
// Mode 6 cut by the board at 0 / 4 + 2 and 0 + 8; line 720: 750 lines.
const Rows kCrop6Window =
    Join<Row>({Crop(2048, 1080, 2, 8), Packets(2, 2160), BoardLine(720), Gain(0), Exposure(450, 1200)});

// The mode's conversion gain, 1 in modes 0, 2 and 4, ahead of its list.
const Rows kMode0 = Join<Row>({{S(0x3092, 1)}, kMode0List});
const Rows kMode1 = Join<Row>({{S(0x3092, 0)}, kMode1List});
const Rows kMode6 = Join<Row>({{S(0x3092, 0)}, kMode6List});

// The start's end: the colour processing on in modes 0, 2 and 4 (off in
// the others), gamma, Bayer phase 2, demosaic 2 with the word list (1
// without); 0xBE00 and the start bit.
Rows Ending(uint16_t on, uint16_t demosaic = 2) {
  return Join<Row>({IspRows(on, 2, demosaic), {B(0xBE00, 14), B(0xEE00, 1)}});
}
// The black level cleared with the standby rows.
const Rows kBlackCleared = {S(0x3042, 0)};
Rows StartOf(uint16_t mode, const Rows& list, const Rows& window, uint16_t on) {
  return ColourStart(mode, list, window, Ending(on), kBlackCleared);
}
Rows StartRows(uint16_t mode, const Rows& list, const Rows& window, uint16_t on) {
  return Join<Row>({kIspHook, {P(50)}, StartOf(mode, list, window, on)});
}
// A still switch that starts `mode` afresh: the master stopped first.
Rows Restart(uint16_t mode, const Rows& list, const Rows& window, uint16_t on) {
  return Join<Row>({{S(0x3033, 0x30), P(50)}, StartOf(mode, list, window, on)});
}

Camera SpeedAt(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t hmax) {
  return On(product, StartedAs(res, format),
            {{"speed", {SetSpeed(level)}, Join<Row>({BoardLine(hmax), Gain(0)}), Match::Within}});
}

// The end of a start on a board of FPGA version `version`.
Camera StartOn(uint16_t version, uint16_t demosaic) {
  return OnBoard(version, On(kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, Ending(1, demosaic), Match::Ending}}));
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartCamera(kUsb3, 0, StartRows(0, kMode0, kFullWindow, 1)),
      StartCamera(kUsb3, 1, StartRows(1, kMode1, kBinnedWindow, 0)),
      StartCamera(kUsb3, 6, StartRows(6, kMode6, kCrop6Window, 0))}},
    {kSuite,
     "WordList",
     // Demosaic 2 where the word list announces raw stills, 1 elsewhere.
     {StartOn(0x0102, 1), StartOn(0x0103, 2), StartOn(0x0FFF, 2), StartOn(0x1000, 1)}},
    {kSuite,
     "Exposure",
     {On(kUsb3, Started(),
         {{"10 ms", {ExpoTime(10000)}, Exposure(5254, 5716)},
          {"70000 lines", {ExpoTime(1516667)}, Exposure(12, 70, true)}}),
      // Margin 12 also binned: 33,150 us are (1,790,100 + 600) / 1200 = 1492
      // lines, 1504 - 12: VMAX 1504, SHS 12; 33,130 us are 1491: SHS 13.
      On(kUsb3, Started(1),
         {{"1492 lines", {ExpoTime(33150)}, Exposure(12, 1504)},
          {"1491 lines", {ExpoTime(33130)}, Exposure(13, 1504)}}),
      // The crop's frame of 1200: 33,150 us at line 720 are 2486 lines: VMAX
      // 2498.
      On(kUsb3, Started(6), {{"past the frame", {ExpoTime(33150)}, Exposure(12, 2498)}})}},
    {kSuite,
     "Gain",
     // The code alone, trunc((1 - 100 / g) x 2048), in every mode.
     {On(kUsb3, Started(1), {{"100", {ExpoGain(100)}, Gain(0)}, {"5000", {ExpoGain(5000)}, Gain(2007)}}),
      On(kUsb3, Started(), {{"200", {ExpoGain(200)}, Gain(1024)}})}},
    {kSuite,
     "Speed",
     {
         SpeedAt(kUsb3, 0, k12, 1, 4680),
         SpeedAt(kUsb3, 6, k8, 0, 1440),
         SpeedAt(kUsb2, 1, k8, 2, 12000),
         On(kUsb3, Started(),
            {{"line list fails",
              {FailWrites(0, 2), Returns(kFailed, SetSpeed(2))},
              Join<Row>({Packets(0x3F07, 44928), {L(), L()}})}}),
     }},
    {kSuite,
     "Window",
     // Mode 7's 1344 columns: a crop ending 16 before the right edge at
     // (1344 - 528) / 4 + 1 = 205 and 28.
     {WindowAt(
         kUsb3, 7, {16, 20, 528, 276},
         Join<Row>({Crop(512, 256, 205, 28), Packets(0x2000, 256), BoardLine(520), Gain(0), Exposure(162, 1200)}))}},
    {kSuite,
     "Capabilities",
     // Reload, sharpening and denoise at every version, 0x20000 from
     // feature byte 56.
     {On(kUsb3, {Open()}, {{"0x600", {Caps(0x20029)}, {}}, {"0x5FF", {FpgaVersion(0x5FF), Caps(0x20029)}, {}}})}},
    {kSuite, "Filters", FilterCameras(kUsb3)},
    {kSuite, "FamilyDefaults", {FamilyDefaults(kUsb3)}},
    {kSuite,
     "Still",
     {
         // A processed still into the same mode: its start afresh, the
         // processing on.
         On(kUsb3, Started(), {{"processed", {StillResolution(0, 1, 0)}, Restart(0, kMode0, kFullWindow, 1)}}),
         // A raw still in the same unbinned mode: no start, the processing
         // off and the frame memory flushed; back to the preview (raw flag 0)
         // the start again, the processing on.
         On(kUsb3, Started(),
            {{"raw", {StillResolution(0, 1, 1)}, Join<Row>({{B(0xF200, 0)}, kFlush})},
             {"back", {StillResolution(0, 0, 0)}, Restart(0, kMode0, kFullWindow, 1)}}),
         // A raw still into the binned mode: its start, the processing off
         // by mode, nothing more.
         On(kUsb3, Started(), {{"raw binned", {StillResolution(1, 1, 1)}, Restart(1, kMode1, kBinnedWindow, 0)}}),
         // Without the word list a raw still is a plain one.
         OnBoard(0x0102, On(kUsb3, Started(),
                            {{"raw on 0x0102",
                              {StillResolution(0, 1, 1)},
                              Join<Row>({{S(0x3033, 0x30), P(50)},
                                         ColourStart(0, kMode0, kFullWindow, Ending(1, 1), kBlackCleared)})}})),
     }},
    {kSuite, "Board", {On(kUsb3, Started(), BoardChecks())}},
    {kSuite, "Temperature", i2c::BoardThermometer(kUsb3)},
});

const bool kRegions =
    AddRegions({{kSuite,
                 "Regions",
                 {{kUsb3, 1, {10, 4, 200, 100}, {0, 4, 288, 100}}, {kUsb3, 7, {0, 0, 0, 0}, {0, 0, 1344, 720}}}}});

}  // namespace mtr3cmos46370kpb_writes_test
}  // namespace vantrel::test::cases
