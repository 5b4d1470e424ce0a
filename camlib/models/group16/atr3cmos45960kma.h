// ATR3CMOS45960KMA: the monochrome cooled camera of the 8184 x 5616 Sony
// sensor of 4.63 um pixels (chip 0x294A in board register 0xFFFF, its
// version word asked for, never read at the open) on the first board of
// the sensor's line, with a fan and no I/O lines: every row at full
// resolution, pairs of rows at 4128 x 2808, binned by 2 and by 3 on the
// board; exposures past 65,535 lines count the frame in thousands of lines.
// A software trigger restarts the stream through the whole start-up and
// each frame read in a trigger mode stops it again. Its start's analogue
// set is known only in part: the camera runs against the simulator only.
// Description data; the camera is common/sensor_294a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos45960kma {

namespace s294 = sensor294a;

inline constexpr Sensor294aDesc kSensor = {
    {s294::kOpenUnversioned, 0, 12, 2320},
    true,
    false,
    true,
    true,
    false,
    2808,
    {1080, 64},
    Rows(s294::kStartEveryRow),
    {{Rows(s294::kM0), Rows(s294::kM0)},
     {Rows(s294::kN8), Rows(s294::kN16)},
     {Rows(s294::kR2), Rows(s294::kR2)},
     {Rows(s294::kR3), Rows(s294::kR3)}},
    {&s294::kFullRowsForm, &s294::k2808Form, &s294::kBinnedForm, &s294::kBinnedForm},
    {&s294::kFullRowsOldForm, &s294::k2808OldForm, &s294::kBinnedOldForm, &s294::kBinnedOldForm},
    nullptr,
    nullptr,
    false,
    true};

inline constexpr ResolutionRow kResolutions[] = {
    {8184, 5616, 8, 1, 1}, {4128, 2808, 32, 1, 1}, {2048, 1080, 70, 2, 1}, {1360, 720, 107, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS45960KMA", "atr3cmos45960kma")
    .Usb3(0x12D1, 0x12D2, u"ATR3CMOS45960KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(4.63f).Mosaic(kMono).Tec(true, 61).TecTarget(100)
    .MaxGain(16000).Exposure(100, 1000000000, 10000).Factory(Sensor294aFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

}  // namespace vantrel::group16::atr3cmos45960kma

namespace vantrel::group16 {

// ATR3CMOS45960KMA's board: chip 0x294A in board register 0xFFFF, the
// version word 0x0100 in 0xFEFF (asked for, never at the open), the
// monochrome 8184 x 5616 sensor over I2C and pair lists, 14-bit samples in
// 16 bits while 0x0200 = 1, the crop at 0xA200 (units of 8)/0xA400, lines
// of 60 MHz in the sensor's own registers (0x3084, the frame from 0x30A9,
// in thousands of lines while 0x300E/0x300F hold the long pair), the
// 12-byte trailer counting the frames (ticks 12 bytes before the end, the
// frame number in the last 4), the stream held from its stop to its start
// (legacy steps 0 and 3) and, from power-up or a stop, until the sensor's
// start-up takes it out of standby (0x3000 = 0), which a start in
// software-trigger mode leaves to the trigger, nor while the master stop
// the camera's stop writes (0x3033 = 0x30) holds the sensor; the first
// cooled board's TEC and thermometer.
constexpr SimProfile Atr3cmos45960kmaBoardProfile() {
  namespace m = vantrel::group16::atr3cmos45960kma;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  return SimProfile(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Endpoint(1)
      .Chip(simchip::kBoard, vantrel::sensor294a::kOpenUnversioned.reg, vantrel::sensor294a::kChipId)
      .VersionWord(vantrel::sensor294a::kVersionRegister, 0x0100)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), true, 14)
      .WideSamplesAt(vantrel::sensor294a::firstreg::kHighBitDepth)
      .Crop(vantrel::sensor294a::firstreg::kWindow[0], vantrel::sensor294a::firstreg::kWindow[1], 8)
      .SensorLines(vantrel::sensor294a::kLineClockMHz, 0x3084, 0x30A9)
      .ThousandsPair(0x300E)
      .CountedShortTrailer(12)
      .PauseHoldsFrames()
      .StreamRestartsOnStartUp(vantrel::sensor294a::sensorreg::kStandby)
      .SensorStopsAt(vantrel::sensor294a::sensorreg::kMaster, vantrel::sensor294a::sensorreg::kMasterStopped)
      .Cooled(Cooling::kFirstBoard);
}

}  // namespace vantrel::group16

namespace vantrel::group16::atr3cmos45960kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS45960KMA: its board, the shutter in 0x302C and 0x302D counted back from the frame's end.
    Atr3cmos45960kmaBoardProfile().SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos45960kma
