// ATR3CMOS04190KMI: the monochrome 2048 x 2048 sensor of 11 um pixels,
// cooled, on ATR3CMOS04190KMH's board at 25 MHz: a line of the speed's
// extra and 518 clocks (0x8800 the whole line), the gain as one of the
// sensor's stages, sensor rows by conversion gain, the sensor reading its
// rows in pairs, and a trigger switch that takes one frame itself only out
// of video mode. Description data; the camera is
// common/cooled_2048_trained.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/core/sim_boards.h"
#include "models/group16/atr3cmos04190kmh.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos04190kmi {

// The sensor's rows by conversion-gain mode (LCG: mode 0): four at the
// start, two at a switch.
inline constexpr trainedboard::CgRows kCgRows = {
    {{trainedboard::Sensor(0x4F), 0x0715, 0x0705},
     {trainedboard::Sensor(0x48), 0x002A, 0},
     {trainedboard::Sensor(0x49), 0x2A00, 0x2A00},
     {trainedboard::Sensor(0x4C), 0x2A69, 0x2A69}},
    {{trainedboard::Sensor(0x48), 0x002A, 0}, {trainedboard::Sensor(0x4F), 0x0715, 0x0705}}};

inline constexpr Cooled2048Desc kBoard = [] {
  Cooled2048Desc d = atr3cmos04190kmh::kBase;
  d.clockMHz = 25.0;
  d.cgRows = &kCgRows;
  // The strobe, 30 ms, the state; from the second failed attempt on the
  // retry strobe, 10 ms, the strobe again.
  d.training = {trainedboard::kTrain, 30, 0, 2, 0, 0, true, 10};
  d.startControl = cooled2048::StartControl::kNone;
  d.startFlush = true;
  d.lineBases = &cooled2048::kLineBases518;
  d.lineRegisterAdd = 518;
  d.lineClocks = 518;
  d.gain = cooled2048::GainRule::kLcgStages;
  d.sensorTopAdd = 4;
  d.sensorHalfRows = true;
  d.sensorRowsAdd = 7;
  d.cgGainFirst = true;
  d.primesTrigger = true;
  d.plainPrime = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMI", "atr3cmos04190kmi")
    .Usb3(0x12F2, 0x12F3, u"ATR3CMOS04190KMI(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(11.0f).Mosaic(kMono).Tec(true, 140)
    .Heat(4, 4).MaxGain(800).Exposure(50, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS04190KMH and ATR3CMOS04190KMI: the same board's map in one generation, the cooling on
    // registers of their own (TEC power 0x4700, its drive 0x3000, the cooler 0x3200, the fan's speed
    // 0x3400, the heater 0x2500); I/O ticks at 50 MHz and, with the 11 um sensor, 25 MHz.
    SonyBoardProfile(kEntry.Row(false).pid[0],
              kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 25000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard)
        .Thermal(0x9800, 0x4700, 0x9200, false, 0x3000).FanAndHeater(0x3200, 0xE000, 0x3400, 0x2500, 0x9A00)
        .TecVoltageMax(140),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos04190kmi
