// MTR3ISPM08290KPA: a colour 3840 x 2160 sensor of 2.9 um pixels (chip
// 0x585C in board register 0xFFFF) whose registers the board's I2C master
// writes, read in full or 2 x 2 binned, on a board with an ISP set up at
// every start. The sensor's line counts a 74.25 MHz clock and travels with
// the exposure (a count of lines too long for the frame length halved while
// the line doubles); its conversion-gain switch writes the gain again, whose
// code makes up for the high gain (the gain scaled by 1.67 first). In full
// the sensor's columns run opposite to the image's; binned the board's crop
// alone follows the region. Black level, the board's thermometer, five
// speed levels, frames ending in the 60-byte trailer of a 102.86 MHz clock.
// The later cameras of this sensor borrow its register map. Simulator-only:
// the start's 216 set-up rows are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group07/model_names.h"
#include "models/sensor/sensor_3840x2160_map.h"

namespace vantrel::group07::mtr3ispm08290kpa {

namespace f = modelflag;
namespace reg = sonyreg;
using namespace sonyi2c;

constexpr uint16_t kWidth = 3840, kHeight = 2160;
constexpr uint16_t kConversionGain = sensor3840::kConversionGain;

// In full the sensor's window (kFullWindowRows), then the board's crop;
// binned the crop alone (kBinnedCropRows).
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, kFullWindowRows),
    FieldWrite(ProgramEnd::kEach, kBinnedCropRows),
};
inline constexpr FieldWrite kCrops[] = {FieldWrite(ProgramEnd::kEach, kFixedCropRows<11, 34>), FieldWrite()};

// In full columns in 16s and at least 256 x 372; binned columns in 4s alone.
inline constexpr RoiRule kRois[] = {{16, 4, 1u, kWidth, kHeight, 256, 372, false}, {4, 4, 0u, 0, 0, 0, 0, false}};

inline constexpr FieldRow kConversionGainRows[] = {S(Field({kConversionGain, 0}, SonyField::kValue, 0, 0xFF))};
// Four times the level at 8 bits, a quarter of it wider; its bits 8 and 9
// in 0x30DD, whose result counts.
inline constexpr FieldRow kBlackRows[] = {
    S(Field({0x30DC, 0}, SonyField::kValue, 0, 0xFF)),
    S(Field({0x30DD, 0}, SonyField::kValue, 8, 0x03)),
};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth, full frame then binned. The slow link doubles at high bit
// depth; level 0's 2 x 32800 does not fit the sensor's 16-bit line and is
// held at its largest value.
inline constexpr SpeedLines kLines[] = {
    {{32800, 14824}, {65535, 29648}, {3280, 1652}, {6560, 1652}},
    {{16400, 7412}, {32800, 14824}, {1640, 1092}, {3280, 1092}},
    {{11000, 3706}, {22000, 7412}, {1100, 826}, {2200, 826}},
    {{8200, 2470}, {16400, 4940}, {820, 650}, {1640, 650}},
    {{7300, 2174}, {14600, 4348}, {730, 546}, {1460, 546}},
};

// The readouts: the board's readout switch, the mode table (its walk
// stopping at a failure), then the mode's whole window.
inline constexpr RegRow kFullSwitch[] = {{reg::kBinMode, 0}};
inline constexpr RegRow kBinnedSwitch[] = {{reg::kBinMode, 1}};
inline constexpr RegRow kFullTable[] = {{0x3018, 0x14}, {0x301B, 0x00}, {0x3022, 0x02}, {0x3023, 0x01}, {0x3040, 0x03},
                                        {0x30A4, 0xAA}, {0x30A6, 0x00}, {0x30D5, 0x04}, {0x3930, 0x0C}, {0x3931, 0x01},
                                        {0x3A4C, 0x39}, {0x3A4D, 0x01}, {0x3A4E, 0x14}, {0x3A50, 0x48}, {0x3A51, 0x01},
                                        {0x3E10, 0x10}, {0x4231, 0x08}, {0x493C, 0x23}, {0x4940, 0x23}};
inline constexpr RegRow kBinnedTable[] = {
    {0x3018, 0x10}, {0x301B, 0x01}, {0x3022, 0x00}, {0x3023, 0x01}, {0x3040, 0x03}, {0x30A4, 0xAA}, {0x30A6, 0x00},
    {0x30D5, 0x02}, {0x3930, 0x66}, {0x3931, 0x00}, {0x3A4C, 0x39}, {0x3A4D, 0x01}, {0x3A4E, 0x14}, {0x3A50, 0x48},
    {0x3A51, 0x01}, {0x3E10, 0x10}, {0x4231, 0x18}, {0x493C, 0x23}, {0x4940, 0x23}};
template <const RegRow (&binning)[1], const RegRow (&table)[19]>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kEach, binning)),
                                        RunStep(Sensor(ProgramEnd::kStops, table)), DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullSwitch, kFullTable>),
                                          SonySteps(kMode<kBinnedSwitch, kBinnedTable>)};

inline constexpr RegRow kWake[] = {Pause(100), {0x3014, 0x00}, {0x3015, 0x03}};
// 216 rows of the analogue and timing set-up for registers 0x3460 to
// 0x5226, not known.
inline constexpr RegRow kSetup[] = {Unknown(216)};
inline constexpr RegRow kRun[] = {{0x3020, 0x01}};
inline constexpr RegRow kLate[] = {{ioboard::kStream, 1}};
// The board ISP: Bayer phase 4, demosaic method 4.
constexpr uint32_t kIsp = 4u << 8 | 4u;

inline constexpr SonyStepRow kStart[] = {
    RunStep(Sensor(ProgramEnd::kStops, kWake), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kSetup), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(Sensor(ProgramEnd::kStops, kRun), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(Sensor(ProgramEnd::kStops, kRelease), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kStops, kLate), StepEnd::kResult),
};
inline constexpr SonyStepRow kStop[] = {RunStep(Sensor(ProgramEnd::kStops, kStandbyOn), StepEnd::kResult)};
inline constexpr SonyStepRow kStill[] = {
    RunStep(Sensor(ProgramEnd::kStops, kStandbyOn)),
    DoStep(SonyStep::kMode),
    RunStep(Sensor(ProgramEnd::kStops, kStandbyOff), StepEnd::kResult),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer60, 0x0200, 0x0FFF, 102.86};
inline constexpr uint32_t kLeastLines[] = {2};
inline constexpr uint32_t kFrameLines[] = {0, 2250};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x585C, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 74.25;
  s.exposure.minLines = kLeastLines;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 90;
  s.exposure.shutter = {8, 0, 8, 8};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows<0x3028, 0x302C>);
  s.exposure.halveFrom = 0xFFFF7;
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows<0x306C>);
  s.gainFactorUnlessLcg = 1.67;
  s.blackRule = SonyBlackRule::kTwoUpAt8Bit;
  s.black = FieldWrite(ProgramEnd::kStops, kBlackRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[4];  // the camera object passes no level above 4
  s.speed.columns = 2;
  s.lineWrite = FieldWrite(ProgramEnd::kStops, kLineRows<0x302C>);
  s.roiForm = SonyRoiForm::kRule;
  s.rois = kRois;
  s.windows = kWindows;
  s.crops = kCrops;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.boardThermometer = true;
  s.conversionGain = FieldWrite(ProgramEnd::kStops, kConversionGainRows, 1);
  s.conversionGainReappliesGain = true;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  s.frameRead = &kFrames;
  s.columnsOppositeAt = 1u;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 45, 1, 1}, {1920, 1080, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM08290KPA", "mtr3ispm08290kpa")
    .Usb3(0x1388, 0x1389, u"MTR3ISPM08290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel |
           f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(4, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour({{458, 256, 474}, {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652,
             1.546966}})
    .MaxGain(5000).Exposure(13, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM08290KPA: chip 0x585C in board register 0xFFFF, the colour 3840 x 2160 sensor over I2C in
    // its own registers (line 0x302C, frame from 0x3028, 74.25 MHz), no gate, crop at 0xA200 (units of
    // 4)/0xA400, 60-byte trailer.
    SimProfile(0x1388, 0x1389).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x585C).Sensor(3840, 2160, false, 12)
        .WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4).SensorLines(74.25, 0x302C, 0x3028).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm08290kpa
