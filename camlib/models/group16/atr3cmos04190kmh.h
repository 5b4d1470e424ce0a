// ATR3CMOS04190KMH: the monochrome 2048 x 2048 sensor of 6.5 um pixels,
// cooled, on the board of ATR3CMOS04190KMG's earlier map in one generation:
// the link trained at start-up (the sensor's 0x41 written once it answers),
// a line of the speed's extra and 560 clocks of 50 MHz, a frame of the
// window's rows and one line, the gain as the sensor's five-bit code, TEC,
// fan and heater on registers of their own. Description data; the camera is
// common/cooled_2048_trained.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/core/sim_boards.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos04190kmh {

// The earlier board's map with the line extra at 0x8800, no blanking
// register, and the cooling's own registers: the TEC's drive at 0x3000, its
// power at 0x4700, the cooler at 0x3200, the fan's speed at 0x3400, the
// heater enabled at 0x2500.
inline constexpr cooled2048::Registers kRegisters = [] {
  cooled2048::Registers r = cooled2048::kEarlyBoard;
  r.lineBase = 0x8800;
  r.lineBlanking = 0;
  r.tecVoltage = 0x3000;
  r.power = 0x4700;
  r.powerBefore400 = 0;
  r.coolingEnable = 0x3200;
  r.fanLevel = 0x3400;
  r.heaterEnable = 0x2500;
  return r;
}();

// What the board's cameras share: the map, the 100 MHz trailer, regions
// of at least 128 x 16, the filters and sharpening always, the framed line,
// the sensor to standby at the stop, and a TEC reported off when its set-up
// fails (a TEC reported on whose drive was never set up would pull
// unlimited).
inline constexpr Cooled2048Desc kBase = [] {
  Cooled2048Desc d{};
  d.regs = &kRegisters;
  d.tickMHz = 100.0;
  d.io = cooled2048::IoOf(128, 16);
  d.exposure = cooled2048::ExposureRule::kFramedLine;
  d.caps = kIoBoardCaps | devcap::kDenoise | devcap::kHwUsm;
  d.stopStandby = true;
  d.tecChecked = true;
  return d;
}();

inline constexpr Cooled2048Desc kBoard = [] {
  Cooled2048Desc d = kBase;
  d.clockMHz = 50.0;
  d.training = {trainedboard::kTrain, 10, 0, 2, trainedboard::kAfterTraining, trainedboard::kAfterTrainingValue, false};
  d.startControl = cooled2048::StartControl::kProcessorOff;
  d.lineBases = &cooled2048::kLineBases560;
  d.firstLineBase = 16;
  d.lineClocks = 560;
  d.gain = cooled2048::GainRule::kFiveBitCode;
  d.topAdd = 1;
  d.sensorRowsAdd = 12;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMH", "atr3cmos04190kmh")
    .Usb3(0x12F0, 0x12F1, u"ATR3CMOS04190KMH(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 140)
    .Heat(4, 4).MaxGain(2100).Exposure(50, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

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
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard)
        .Thermal(0x9800, 0x4700, 0x9200, false, 0x3000).FanAndHeater(0x3200, 0xE000, 0x3400, 0x2500, 0x9A00)
        .TecVoltageMax(140),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos04190kmh
