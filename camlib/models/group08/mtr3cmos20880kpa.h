// MTR3CMOS20880KPA: MTR3CMOS15620KPA's colour sensor of chip 0x1254 and
// 3.3 um pixels read at a wider full frame of 5280 x 3954, besides its
// 3952 x 3952, 2 x 2 and 3 x 3 binned readouts, and 9 x 9 binned: the same
// bridged registers, exposure (at least 2 lines), gain, start-up and still
// switch; line lengths by speed for the five modes (the wide and the square
// frame alike), the conversion-gain table in both full-resolution modes, the
// board's gamma stage left off after its colour processing is set up, and
// the host's tone table among the capabilities. The mode tables are known
// only in part: the camera runs against the simulator only. Description
// data.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/board1254_map.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"
#include "models/group08/mtr3cmos15620kpa.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group08::mtr3cmos20880kpa {

namespace f = modelflag;
namespace reg = sonyreg;
namespace square = mtr3cmos15620kpa;

constexpr uint16_t kWidth = 5280, kHeight = 3954;
constexpr uint16_t kGamma = board1254::kGamma;  // the board's gamma stage

// The 9 x 9 mode: the 3 x 3 mode's table with readout code 0x0F, in 0x2000
// mode 4.
constexpr std::array<RegRow, std::size(square::kBin3Table)> NinefoldTable() {
  std::array<RegRow, std::size(square::kBin3Table)> t{};
  for (size_t i = 0; i < t.size(); ++i) t[i] = square::kBin3Table[i];
  t[0] = {reg::kBinMode, 4};
  t[1] = square::S(0x0201, 0x0F);
  return t;
}
inline constexpr auto kBin9Table = NinefoldTable();
inline constexpr SonyStepRow kBin9Mode[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kBin9Table.data(), static_cast<uint16_t>(kBin9Table.size()))),
    DoStep(SonyStep::kWindow)};
// Modes 0 and 1 both read the full-resolution table.
inline constexpr SonySteps kReadouts[] = {square::kReadouts[0], square::kReadouts[0], square::kReadouts[1],
                                          square::kReadouts[2], SonySteps(kBin9Mode)};

// The windows by mode: rows from 51 (times the binning), the height margin,
// the board's column offset and row skip.
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kEach, square::kWindowRows<1, 2, 68, 23>),
    FieldWrite(ProgramEnd::kEach, square::kWindowRows<1, 4, 732, 23>),
    FieldWrite(ProgramEnd::kEach, square::kWindowRows<2, 2, 28, 17>),
    FieldWrite(ProgramEnd::kEach, square::kWindowRows<3, 2, 16, 9>),
    FieldWrite(ProgramEnd::kEach, square::kWindowRows<9, 2, 0, 9>),
};

// Line lengths by speed (36 clocks a microsecond): USB 2.0 then USB 3 links,
// each at 8 bits and doubled at high bit depth, by column: modes 0 and 1,
// 2, 3, 4; levels past 3 take level 3's.
inline constexpr SpeedLines kLines[] = {
    {{16000, 7000, 4000, 1168}, {32000, 14000, 8000, 2336}, {1060, 690, 792, 792}, {2120, 1380, 1584, 1584}},
    {{11288, 5974, 3336, 956}, {22576, 11948, 6672, 1912}, {752, 510, 666, 636}, {1504, 1020, 1332, 1272}},
    {{9030, 3584, 2212, 716}, {18060, 7168, 4424, 1432}, {600, 396, 534, 508}, {1200, 792, 1068, 1016}},
    {{5644, 2800, 1844, 584}, {11288, 5600, 3688, 1168}, {530, 320, 396, 396}, {1060, 640, 792, 792}},
};
inline constexpr uint8_t kLineColumns[] = {0, 0, 1, 2, 3};

inline constexpr uint32_t kLeastLines[] = {2};

// The conversion-gain table in modes 0 and 1.
inline constexpr SonyCg kCg = {square::kCgRegister, 0b11u, square::kCg.off, square::kCg.on};

// The start-up of MTR3CMOS15620KPA with the gamma stage off after the
// colour processing's set-up (its result not looked at).
inline constexpr RegRow kGammaOff[] = {{kGamma, 0}};
inline constexpr SonyStepRow kStart[] = {
    square::kStart[0], square::kStart[1], square::kStart[2],
    square::kStart[3], square::kStart[4], square::kStart[5],
    square::kStart[6], square::kStart[7], RunStep(BoardRows(ProgramEnd::kEach, kGammaOff)),
    square::kStart[8],
};
static_assert(std::size(square::kStart) == 9, "the gamma stage goes off before the stream");

// The host's tone table, and the board's as the family's capability word
// gives them.
inline constexpr devcap::CapsRule kCaps = {devcap::kHostLut, 0, 0, true};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = square::kSensor;
  s.exposure.minLines = kLeastLines;
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[3];
  s.speed.columns = 4;
  s.speed.columnOf = kLineColumns;
  s.windows = kWindows;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.initialHeight = kHeight;
  s.readouts = kReadouts;
  s.readoutCount = static_cast<uint8_t>(std::size(kReadouts));
  s.start = kStart;
  s.cg = &kCg;
  s.caps = &kCaps;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{5280, 3954, 17, 1, 1},
                                                 {3952, 3952, 17, 1, 1},
                                                 {2640, 1976, 56, 2, 1},
                                                 {1760, 1316, 67, 3, 1},
                                                 {584, 438, 190, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS20880KPA", "mtr3cmos20880kpa")
    .Usb3(0x1256, 0x1257, u"MTR3CMOS20880KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Stills(5).PixelSize(3.3f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(square::kColour).MaxGain(3000).Exposure(100, 15000000, 50000).LutWbUpdate()
    .SimulatorOnly().Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS20880KPA: MTR3CMOS15620KPA's board and chip read at 5280 x 3954 (3952 x 3952 and 2 x 2,
    // 3 x 3 and 9 x 9 binned); its gamma stage 0xFA00 recorded as the start-up leaves it (off).
    SonyBoardProfile(0x1256, 0x1257).Chip(simchip::kBoard, 0xFFFF, 0x1254).Sensor(5280, 3954, false, 12).Trailer(60)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)).Gate(0),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos20880kpa
