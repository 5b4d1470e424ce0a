// ATR3CMOS04190KME: the monochrome 2048 x 2048 sensor of 11 um pixels, cooled,
// on the later board that trains its link at start-up, at 25 MHz: exposure
// in lines of the speed's line base and 518 clocks past its first 237, the
// gain in the sensor's stages, one frame triggered by a switch into trigger
// mode when none was enabled. Description data; the camera is
// common/cooled_2048_trained.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos04190kme {

inline constexpr Cooled2048Desc kBoard = [] {
  Cooled2048Desc d{};
  d.regs = &cooled2048::kLaterBoard;
  d.clockMHz = 25.0;
  d.tickMHz = 50.0;
  d.io = cooled2048::IoOf(128, 16);
  d.setUp[0] = {trainedboard::Sensor(0x09), 0x2A00};
  d.setUp[1] = {trainedboard::Sensor(0x0C), 0x0A61};
  d.setUp[2] = {trainedboard::Sensor(0x0B), 0x66A6};
  d.setUpRows = 3;
  d.lastRowAbove = 0x2FF;
  d.setUpChecked = true;
  d.training = {0x1F02, 30, 0, 2, 0, 0, true, 10, 0x1F01, 0x1F0A};
  d.startFlush = true;
  d.lineBases = &cooled2048::kLineBases518;
  d.lineRegisterAdd = 518;
  d.exposure = cooled2048::ExposureRule::kLine518;
  d.gain = cooled2048::GainRule::kStages;
  d.caps = kIoBoardCaps | devcap::kDenoise;
  d.topDoubled = true;
  d.sensorTopAdd = 3;
  d.sensorRowsAdd = 13;
  d.cgGainFirst = true;
  d.primesTrigger = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KME", "atr3cmos04190kme")
    .Usb3(0x13D8, 0x13D9, u"ATR3CMOS04190KME(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(11.0f).Mosaic(kMono).Tec(true, 140).Heat(4, 4)
    .MaxGain(800).Exposure(12, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS04190KME: the same board with the 11 um sensor; I/O ticks at 25 MHz; the same cooling.
    SonyBoardProfile(0x13D8, 0x13D9).Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 25000, 0xEE00).Gate(0)
        .Cooled(Cooling::kIoBoard).FanLevelAt(0x4C00).TecVoltageMax(140),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos04190kme
