// MTR3CMOS12500KPB: a colour 3536 x 3536 sensor of 2 um pixels (chip 0x676C
// in board register 0xFFFF) whose registers the board's I2C master writes
// one at a time, read in full or 2 x 2 binned. Its line counts a 74.25 MHz
// clock and travels with the exposure (a count of lines too long for the
// frame length halved while the line written doubles); gain in 0.3 dB
// steps; the conversion gain one register. In full the sensor's columns run
// opposite to the image's and its window is 48 columns and rows larger than
// the board's crop; binned the crop alone follows the region. Frames end in
// the 60-byte trailer of a 100.802 MHz clock. Simulator-only: of the start's
// 128 set-up pairs only seven are known.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3536.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3cmos12500kpb {

namespace f = modelflag;
namespace reg = sonyreg;
using namespace sonyi2c;

constexpr uint16_t kSide = 3536;
using sensor3536::kChipId;

inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, kFullWindowRows),
    FieldWrite(ProgramEnd::kEach, kBinnedCropRows),
};
inline constexpr FieldWrite kCrops[] = {FieldWrite(ProgramEnd::kEach, kFixedCropRows<4, 34>), FieldWrite()};

// Rows in 4s; columns in 16s in full, in 4s binned; at least 312 x 372.
inline constexpr RoiRule kRois[] = {{16, 4, kAllResolutions, 0, 0, 312, 372, false},
                                    {4, 4, kAllResolutions, 0, 0, 312, 372, false}};

inline constexpr FieldRow kConversionGainRows[] = {S(Field({0x3030, 0}, SonyField::kValue, 0, 0xFF))};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth, full frame then binned; the slow link doubles at high bit
// depth, beyond level 2 too.
inline constexpr SpeedLines kLines[] = {
    {{13600, 5720}, {27200, 11440}, {1360, 572}, {2720, 700}},
    {{9040, 3800}, {18080, 7600}, {904, 380}, {1808, 466}},
    {{6800, 2860}, {13600, 5720}, {680, 286}, {1360, 350}},
};
inline constexpr SpeedLines kOtherLines = {{500, 500}, {1000, 1000}, {500, 500}, {500, 500}};

// The readouts: the board's readout switch, the mode's rows (their walk
// stopping at a failure), then the mode's whole window.
inline constexpr RegRow kFullSwitch[] = {{reg::kBinMode, 0}};
inline constexpr RegRow kBinnedSwitch[] = {{reg::kBinMode, 1}};
inline constexpr RegRow kFullTable[] = {{0x3040, 0x03}, {0x3018, 0x04}, {0x301B, 0x00}, {0x3022, 0x01},
                                        {0x3023, 0x01}, {0x30A6, 0x0F}, {0x355A, 0x10}};
inline constexpr RegRow kBinnedTable[] = {{0x3018, 0x00}, {0x301B, 0x01}, {0x3022, 0x00}, {0x3023, 0x01},
                                          {0x3040, 0x03}, {0x30A6, 0x0F}, {0x355A, 0x00}};
template <const RegRow (&binning)[1], const RegRow (&table)[7]>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kEach, binning)),
                                        RunStep(Sensor(ProgramEnd::kStops, table)), DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullSwitch, kFullTable>),
                                          SonySteps(kMode<kBinnedSwitch, kBinnedTable>)};

inline constexpr RegRow kFirstSwitch[] = {Pause(100), {reg::kBinMode, 0}, Pause(10)};
inline constexpr RegRow kWake[] = {{0x3014, 0x00}, {0x3015, 0x03}, Pause(10)};
// 128 pairs of the analogue and timing set-up in 0x3148 to 0x4E3C: seven
// are known (and 0x4490 to 0x44F6 by their registers alone); the others are
// not, nor where the known ones stand among them.
inline constexpr RegRow kSetup[] = {Unknown(121),   {0x3460, 0x22}, {0x3A76, 0xB5}, {0x3A77, 0x00},
                                    {0x3A78, 0x03}, {0x4604, 0x04}, {0x4608, 0x22}, {0x4E3C, 0x07}};
inline constexpr RegRow kRun[] = {{0x3020, 0x01}, {0x30DC, 0x03}, {0x30DD, 0x40}};
inline constexpr RegRow kLate[] = {{0xEE00, 1}};
// The board ISP: Bayer phase 4, demosaic method 1.
constexpr uint32_t kIsp = 4u << 8 | 1u;

inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, kFirstSwitch), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kWake), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kSetup), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(Sensor(ProgramEnd::kEach, kRun)),
    DoStep(SonyStep::kMode),
    RunStep(Sensor(ProgramEnd::kStops, kRelease), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kStops, kLate), StepEnd::kResult),
};
inline constexpr SonyStepRow kStop[] = {RunStep(Sensor(ProgramEnd::kStops, kStandbyOn))};
inline constexpr SonyStepRow kStill[] = {
    RunStep(Sensor(ProgramEnd::kStops, kStandbyOn)),
    DoStep(SonyStep::kMode),
    RunStep(Sensor(ProgramEnd::kStops, kStandbyOff)),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer60, 0x0000, 0xFFFF, 100.802};
inline constexpr uint32_t kFrameLines[] = {0, 3940};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 74.25;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 404;
  // Past the frame's edge the shutter is 8 while the frame is 6 lines longer.
  s.exposure.shutter = {6, 0, 8, 6};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows<0x3028, 0x302C>);
  s.exposure.halveFrom = 0xFFFF9;
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows<0x3070>);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  // All four writes go out; the last one's result is the line's.
  s.lineWrite = FieldWrite(ProgramEnd::kStops, kLineRows<0x302C>, 3);
  s.roiForm = SonyRoiForm::kRule;
  s.rois = kRois;
  s.windows = kWindows;
  s.crops = kCrops;
  s.fullWidth = kSide;
  s.fullHeight = kSide;
  s.initialHeight = 3840;
  s.conversionGain = FieldWrite(ProgramEnd::kStops, kConversionGainRows);
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  s.frameRead = &kFrames;
  s.columnsOppositeAt = 1u;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{kSide, kSide, 30, 1, 1}, {1768, 1768, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS12500KPB", "mtr3cmos12500kpb")
    .Usb3(0x14CA, 0x14CB, u"MTR3CMOS12500KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour({{482, 256, 449}, {1.497918, -0.447877, -0.050041, -0.555411, 2.162109, -0.606698, -0.024958, -0.884665,
             1.909623}})
    .MaxGain(5000).Exposure(13, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS12500KPB: chip 0x676C in board register 0xFFFF, the colour 3536 x 3536 sensor over I2C in
    // its own registers (line 0x302C, frame from 0x3028, 74.25 MHz), crop at 0xA200 (units of 4)/0xA400,
    // 60-byte trailer.
    SimProfile(0x14CA, 0x14CB).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x676C).Sensor(3536, 3536, false, 12)
        .WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4).SensorLines(74.25, 0x302C, 0x3028).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos12500kpb
