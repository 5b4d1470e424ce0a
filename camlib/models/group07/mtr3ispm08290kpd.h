// MTR3ISPM08290KPD: a colour 3840 x 2160 sensor of 2.9 um pixels whose
// registers the board's I2C master writes, read in full or 2 x 2 binned, on
// a board with an ISP set up at every start; it opens as MTR3ISPM02070KPA
// does (either chip identifier), and its full-frame window is that of
// MTR3ISPM08290KPA (the sensor's columns opposite to the image's). The line
// travels with the exposure, which a count of lines too long for the
// frame-length register halves while it doubles the line. A conversion-gain
// switch, five speed levels, the board's thermometer, frames ending in the
// 60-byte trailer of a 100.802 MHz clock. Boards from FPGA version 0x0500
// clock the sensor at 60 MHz (69.518 before), take the later line table,
// switch the board's readout before each mode table and apply the gain
// again after each line. Boards of firmware revision below 2 place the full
// frame's crop at 1, 12 (8, 10 later). Simulator-only: the start's 27
// analogue rows and the modes' 18 timing rows are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm08290kpd_map.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3ispm02070kpa.h"
#include "models/group07/mtr3ispm08290kpa.h"
#include "models/sensor/mtr3ispm08290kpd_map.h"

namespace vantrel::group07::mtr3ispm08290kpd {

namespace f = modelflag;
namespace reg = sonyreg;
using namespace sonyi2c;

constexpr uint16_t kWidth = 3840, kHeight = 2160;
using mtr3ispm08290kpdsensor::kConversionGain;

// Binned the board's crop alone at (x + 4) / 4, y + 4.
inline constexpr FieldRow kBinnedCropRows[] = {
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, 2, 0xFFFF, 4),
    Field({reg::kCropTop, 0}, SonyField::kTop, 0, 0xFFFF, 4),
};
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, mtr3ispm08290kpa::kFullWindowRows),
    FieldWrite(ProgramEnd::kEach, kBinnedCropRows),
};
inline constexpr FieldWrite kCrops[] = {FieldWrite(ProgramEnd::kEach, kFixedCropRows<8, 10>), FieldWrite()};
inline constexpr FieldWrite kEarlyCrops[] = {FieldWrite(ProgramEnd::kEach, kFixedCropRows<1, 12>), FieldWrite()};
constexpr uint16_t kLaterCropsFrom = 2;

inline constexpr FieldRow kConversionGainRows[] = {S(Field({kConversionGain, 0}, SonyField::kValue, 0, 0xFF))};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth, full frame then binned; the older boards' then the newer
// ones'.
inline constexpr SpeedLines kLines[] = {
    {{30000, 12000}, {60000, 24000}, {3000, 1540}, {6000, 1540}},
    {{15000, 6000}, {30000, 12000}, {1500, 1012}, {3000, 1012}},
    {{10120, 3000}, {20240, 6000}, {1012, 770}, {2024, 770}},
    {{7700, 2000}, {15400, 4000}, {770, 616}, {1540, 616}},
    {{6800, 1760}, {13600, 3520}, {680, 500}, {1384, 500}},
};
inline constexpr SpeedLines kNewerLines[] = {
    {{26600, 10608}, {53200, 21216}, {2660, 1328}, {5320, 1328}},
    {{13300, 5304}, {26600, 10608}, {1330, 884}, {2660, 884}},
    {{8900, 2652}, {17800, 5304}, {890, 664}, {1780, 664}},
    {{6660, 1720}, {13320, 3440}, {666, 530}, {1332, 530}},
    {{6000, 1556}, {12000, 3112}, {600, 442}, {1200, 442}},
};

// Table A's clock rows with 0x311C the mode's value, then 10 ms.
template <uint8_t kMode>
inline constexpr RegRow kTableA[] = {{0x3008, 0x7F}, {0x3009, 0x00},  {0x300A, 0x5B}, {0x300B, 0x50}, {0x3114, 0x02},
                                     {0x3119, 0x00}, {0x311C, kMode}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60},
                                     {0x3D04, 0x48}, {0x3D05, 0x09},  {0x3D0C, 0x01}, Pause(10)};
// The mode tables: table A's clock rows and 0x3D01, the rows that select the
// mode, then 18 timing rows of 0x3D18 to 0x3D29, not known.
inline constexpr RegRow kFullTable[] = {{0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x3114, 0x02},
                                        {0x3119, 0x00}, {0x311C, 0xC0}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60},
                                        {0x3D04, 0x48}, {0x3D05, 0x09}, {0x3D0C, 0x01}, {0x3D01, 0x03}, {0x301C, 0x04},
                                        {0x3022, 0x00}, {0x3030, 0x01}, {0x3031, 0x01}, {0x3032, 0x01}, Unknown(18)};
inline constexpr RegRow kBinnedTable[] = {
    {0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x3114, 0x02}, {0x3119, 0x00},
    {0x311C, 0x9B}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60}, {0x3D04, 0x48}, {0x3D05, 0x09},
    {0x3D0C, 0x01}, {0x3D01, 0x03}, {0x301C, 0x00}, {0x3020, 0x01}, {0x3021, 0x01}, {0x3022, 0x01},
    {0x3030, 0x01}, {0x3031, 0x00}, {0x3032, 0x01}, {0x30D5, 0x02}, Unknown(18)};
inline constexpr RegRow kFullSwitch[] = {{reg::kBinMode, 0}};
inline constexpr RegRow kBinnedSwitch[] = {{reg::kBinMode, 1}};
// The older boards' readouts: the mode table (its walk stopping at a
// failure), then the mode's whole window; the newer boards switch the
// board's readout first.
template <const auto& table>
inline constexpr SonyStepRow kOlderMode[] = {RunStep(Sensor(ProgramEnd::kStops, table)), DoStep(SonyStep::kWindow)};
template <const RegRow (&binning)[1], const auto& table>
inline constexpr SonyStepRow kNewerMode[] = {RunStep(BoardRows(ProgramEnd::kEach, binning)),
                                             RunStep(Sensor(ProgramEnd::kStops, table)), DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kOlderReadouts[] = {SonySteps(kOlderMode<kFullTable>), SonySteps(kOlderMode<kBinnedTable>)};
inline constexpr SonySteps kNewerReadouts[] = {SonySteps(kNewerMode<kFullSwitch, kFullTable>),
                                               SonySteps(kNewerMode<kBinnedSwitch, kBinnedTable>)};

inline constexpr RegRow kWake[] = {Pause(100)};
inline constexpr RegRow kReadoutSwitch[] = {{reg::kBinMode, 0}, Pause(10)};
// 27 rows of the analogue set-up of 0x3324 to 0x36A4, not known.
inline constexpr RegRow kTableB[] = {Unknown(27)};
inline constexpr RegRow kAfterDepth[] = {{0x30DC, 0x04}};
inline constexpr RegRow kLate[] = {{ioboard::kStream, 1}};
// The board ISP: Bayer phase 2, demosaic method 2.
constexpr uint32_t kIsp = 2u << 8 | 2u;

inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, kWake)),
    RunStep(BoardRows(ProgramEnd::kStops, kReadoutSwitch), StepEnd::kStops),
    RunAtStep(2u, Sensor(ProgramEnd::kStops, kTableA<0x9B>), Sensor(ProgramEnd::kStops, kTableA<0xC0>),
              StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kTableB), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(Sensor(ProgramEnd::kStops, kAfterDepth)),
    DoStep(SonyStep::kMode),
    RunStep(Sensor(ProgramEnd::kStops, kRelease), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kStops, kLate), StepEnd::kResult),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer60, 0x0000, 0xFFFF, 100.802};
inline constexpr uint32_t kFrameLines[] = {0, 2250};

template <bool kNewer>
constexpr SonySensor Describe() {
  SonySensor s;
  s.board.open = mtr3ispm02070kpa::kOpen;
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = kNewer ? 60.0 : 69.518;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 90;
  s.exposure.shutter = {6, 0, 6, 6};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows<0x3024, 0x3028>);
  s.exposure.halveFrom = 0xFFFF9;
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows<0x3084>);
  s.speed.bySpeed = kNewer ? ByIndex<SpeedLines>(kNewerLines) : ByIndex<SpeedLines>(kLines);
  s.speed.other = kNewer ? kNewerLines[4] : kLines[4];  // the camera object passes no level above 4
  s.speed.columns = 2;
  s.lineWrite = FieldWrite(ProgramEnd::kEach, kLineRows<0x3028>);
  s.speedReappliesGain = kNewer;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {24, 4, 1u, kWidth, kHeight, 312, 372, false};
  s.windows = kWindows;
  s.crops = kCrops;
  s.earlyCropsBelow = kLaterCropsFrom;
  s.earlyCrops = kEarlyCrops;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  // The height the frame length reads before the first window.
  s.initialHeight = 3840;
  s.boardThermometer = true;
  s.conversionGain = FieldWrite(ProgramEnd::kStops, kConversionGainRows);
  s.readouts = kNewer ? kNewerReadouts : kOlderReadouts;
  s.readoutCount = 2;
  s.start = kStart;
  // Stop and still through standby, as MTR3ISPM08290KPA's.
  s.stopSteps = mtr3ispm08290kpa::kStop;
  s.still = mtr3ispm08290kpa::kStill;
  s.frameRead = &kFrames;
  s.columnsOppositeAt = 1u;
  return s;
}

inline constexpr SonySensor kNewerSensor = Describe<true>();
inline constexpr SonySensor kSensor = WithNewer(Describe<false>(), kNewerSensor, kNewerFrom);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 45, 1, 1}, {1920, 1080, 60, 2, 1}};

inline constexpr uint64_t kFlags =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdrAny | f::kCg | f::kRaw8;
static_assert(kFlags == 0x85042449, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM08290KPD", "mtr3ispm08290kpd")
    .Usb3(0x12CB, 0x12CC, u"MTR3ISPM08290KPD(USB2.0)")
    .Flags(kFlags)
    .Speed(4, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour({{441, 256, 414}, {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652,
             1.546966}})
    .MaxGain(5000).Exposure(50, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM08290KPD: chip 0x334B (or 0x334C) in board register 0xFFFF, FPGA version word 0x0500 in
    // 0xFEFF, the colour 3840 x 2160 sensor over I2C in its own registers (line 0x3028, frame from
    // 0x3024, 60 MHz from 0x0500, 69.518 MHz before), no gate, crop at 0xA200 (units of 4)/0xA400,
    // 60-byte trailer.
    SimProfile(0x12CB, 0x12CC).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x334B).VersionWord(0xFEFF, 0x0500)
        .Sensor(3840, 2160, false, 12).WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4)
        .SensorLines(60.0, 0x3028, 0x3024).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm08290kpd
