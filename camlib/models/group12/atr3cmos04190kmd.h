// ATR3CMOS04190KMD: the monochrome 2048 x 2048 sensor of 6.5 um pixels with HDR
// conversion gain, cooled, on the later board that trains its link at
// start-up: exposure in lines of the speed's line base and 560 clocks of
// 50 MHz, the gain as the sensor's five-bit code. Description data; the
// camera is common/cooled_2048_trained.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/core/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos04190kmd {

inline constexpr Cooled2048Desc kBoard = [] {
  Cooled2048Desc d{};
  d.regs = &cooled2048::kLaterBoard;
  d.clockMHz = 50.0;
  d.tickMHz = 100.0;
  d.io = cooled2048::IoOf(128, 16);
  d.training = {0x1F02, 10, 0, 2, trainedboard::Sensor(0x01), 0x3B32, true, 2, 0x1F01, 0x1F0A};
  d.lineBases = &cooled2048::kLineBases560;
  d.firstLineBase = 16;
  d.exposure = cooled2048::ExposureRule::kLine560;
  d.gain = cooled2048::GainRule::kFiveBitCode;
  d.caps = kIoBoardCaps | devcap::kDenoise | devcap::kHdrKb;
  d.topAdd = 1;
  d.sensorRowsAdd = 12;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMD", "atr3cmos04190kmd")
    .Usb3(0x13D6, 0x13D7, u"ATR3CMOS04190KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 140).Heat(4, 4)
    .HdrDefaults(2359, 2657, 4000).MaxGain(2100).Exposure(12, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS04190KMD: the later board of the same sensor: the crop at 0x0800/0x0900 binned at
    // resolution 1 (0x0D00 = 1), the link trained through 0x1F02/0x1F01; I/O ticks at 50 MHz; the
    // cooled I/O-line board's TEC, fan (its speed in 0x4C00) and heater, the TEC's drive to 140.
    SonyBoardProfile(0x13D6, 0x13D7).Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .Cooled(Cooling::kIoBoard).FanLevelAt(0x4C00).TecVoltageMax(140),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos04190kmd
