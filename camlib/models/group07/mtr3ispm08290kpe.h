// MTR3ISPM08290KPE: MTR3ISPM08290KPA's colour 3840 x 2160 sensor of 2 um
// pixels (chip 0x678E in board register 0xFFFF) on a board that takes its
// register groups as pair lists, sensor lists by request 0xDB and board
// lists by 0xDA. Its register map, clock, windows, black level, stop and
// still switch and frames are MTR3ISPM08290KPA's; it differs in the line,
// derived from the window's width and a bandwidth figure per speed level,
// in an exposure margin of 6 lines, and in a gain code that ignores the
// conversion gain. Its second board (mtr3ispm08290kpe_r2.h) shares this
// board's open and window writer. Simulator-only: the start's 356 set-up
// pairs are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm08290kpe_map.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3ispm08290kpa.h"

namespace vantrel::group07::mtr3ispm08290kpe {

namespace f = modelflag;
namespace reg = sonyreg;
using namespace sonyi2c;
namespace kpa = mtr3ispm08290kpa;

constexpr uint16_t kWidth = kpa::kWidth, kHeight = kpa::kHeight;

// In full the sensor's window as one list, then the board's crop w / 4, h,
// 4, 34 as another; binned the crop alone at (x + 4) / 4, y + 18, one list.
inline constexpr FieldWrite kWindows[] = {ListWrite(kFullWindowRows), ListWrite(kBinnedCropRows)};
inline constexpr FieldWrite kCrops[] = {ListWrite(kFixedCropRows<4, 34>), FieldWrite()};

// Bandwidth figures by speed level: full frame then binned, on USB 2.0 and
// USB 3.0 links, each at 8 bits and at high bit depth.
inline constexpr SpeedLines kBandwidths[] = {
    {{20, 70}, {10, 70}, {100, 200}, {50, 200}},    {{20, 90}, {10, 90}, {200, 300}, {100, 300}},
    {{30, 110}, {15, 110}, {300, 400}, {150, 400}}, {{40, 130}, {20, 130}, {400, 450}, {200, 450}},
    {{45, 150}, {22, 150}, {450, 600}, {225, 600}},
};
// The least line of each level, full frame then binned.
inline constexpr SpeedLines kLeastLines[] = {AnyLink(1334, 1146), AnyLink(1134, 946), AnyLink(934, 746),
                                             AnyLink(734, 546), AnyLink(534, 446)};
inline constexpr uint32_t kPerLine[] = {8640000, 4320000};
// The line in clocks of 74.25 MHz.
constexpr double kBandwidthScale = 742500000.0;

// The readouts: the board's readout switch alone, the mode's list (binned
// 0x3018 keeps its value), then the mode's whole window.
inline constexpr RegRow kFullTable[] = {{0x3040, 0x03}, {0x3018, 0x04}, {0x301B, 0x00}, {0x3022, 0x01},
                                        {0x3023, 0x01}, {0x30A6, 0x00}, {0x355A, 0x64}};
inline constexpr RegRow kBinnedTable[] = {{0x301B, 0x01}, {0x3022, 0x00}, {0x3023, 0x01},
                                          {0x3040, 0x03}, {0x30A6, 0x00}, {0x355A, 0x64}};
template <const RegRow (&binning)[1], const RegRow* table, uint16_t n>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kEach, binning)),
                                        ListStep(Sensor(ProgramEnd::kStops, table, n)), DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kpa::kFullSwitch, kFullTable, 7>),
                                          SonySteps(kMode<kpa::kBinnedSwitch, kBinnedTable, 6>)};

// 356 pairs of the analogue and timing set-up for registers 0x3460 to
// 0x47C3, not known.
inline constexpr RegRow kSetup[] = {Unknown(356)};
// 0x3020 = `run`, and the black level's two registers cleared.
template <uint16_t run>
inline constexpr RegRow kRun[] = {{0x3020, run}, {0x30DC, 0x00}, {0x30DD, 0x00}};

template <uint16_t run>
inline constexpr SonyStepRow kStart[] = {
    RunStep(Sensor(ProgramEnd::kStops, kpa::kWake), StepEnd::kStops),
    ListStep(Sensor(ProgramEnd::kStops, kSetup), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    ListStep(Sensor(ProgramEnd::kStops, kRun<run>), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(Sensor(ProgramEnd::kStops, kRelease), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kpa::kIsp),
    RunStep(BoardRows(ProgramEnd::kStops, kpa::kLate), StepEnd::kResult),
};
inline constexpr SonyStepRow kStill[] = {
    RunStep(Sensor(ProgramEnd::kStops, kStandbyOn)),
    DoStep(SonyStep::kMode),
    RunStep(Sensor(ProgramEnd::kStops, kStandbyOff), StepEnd::kResult),
};

inline constexpr uint32_t kLeast2[] = {2};

// The sensor on this board, its set-up's step 0x3020 = `run`.
template <uint16_t run>
constexpr SonySensor Described() {
  SonySensor s = kpa::kSensor;
  s.board.open = ChipOpen(0xFFFF, kChipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.exposure.minLines = kLeast2;
  s.exposure.shutter = {6, 0, 6, 6};
  s.exposure.write = ListWrite(kExposureRows<0x3028, 0x302C>);
  s.exposure.halveFrom = 0xFFFF9;
  s.gain = ListWrite(kGainRows<0x3070>);
  s.gainFactorUnlessLcg = 0;
  s.speed.bySpeed = kBandwidths;
  s.speed.other = kBandwidths[4];  // the camera object passes no level above 4
  s.speed.columns = 2;
  s.speed.form = SonyLineForm::kBandwidth;
  s.speed.least = kLeastLines;
  s.speed.perLine = kPerLine;
  s.speed.bandwidthScale = kBandwidthScale;
  s.lineWrite = ListWrite(kLineRows<0x302C>);
  s.windows = kWindows;
  s.crops = kCrops;
  s.readouts = kReadouts;
  s.start = kStart<run>;
  s.still = kStill;
  return s;
}
inline constexpr SonySensor kSensor = Described<1>();

inline constexpr uint64_t kFlags =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM08290KPE", "mtr3ispm08290kpe")
    .Usb3(0x13A9, 0x13AA, u"MTR3ISPM08290KPE(USB2.0)")
    .Flags(kFlags)
    .Speed(4, 2).Resolutions(kpa::kResolutions).Stills(2).PixelSize(2.0f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour({{491, 256, 466}, {1.611897, -0.658491, 0.046593, -0.504979, 1.968176, -0.463197, 0.070467, -0.932281,
             1.861814}})
    .MaxGain(5000).Exposure(13, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM08290KPE: MTR3ISPM08290KPA's sensor with chip 0x678E, its settings as sensor lists (request
    // 0xDB) and board pair lists (0xDA).
    SimProfile(0x13A9, 0x13AA).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x678E).Sensor(3840, 2160, false, 12)
        .WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4).SensorLines(74.25, 0x302C, 0x3028).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm08290kpe
