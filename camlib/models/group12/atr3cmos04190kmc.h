// ATR3CMOS04190KMC: the monochrome 2048 x 2048 sensor of 6.5 um pixels, cooled,
// on the earlier board that trains its link at start-up: exposure in lines
// of 534 clocks of 50 MHz with the frame's rest in lines, the gain as one of
// the sensor's 64 codes, a still resolution. Description data; the camera is
// common/cooled_2048_trained.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_2048_trained_desc.h"
#include "models/common/sim_boards.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos04190kmc {

// The line base in extra lines a frame by speed level: one row on a fast
// link, else by resolution and sample width (twice the 8-bit value).
inline constexpr trainedboard::LineExtras kLineBases = {
    {5000, 2000, 1000, 0},
    {{{30000, 21350, 13550, 9651}, {60000, 42700, 27100, 19302}}, {{3500, 2500, 1551, 877}, {7000, 5000, 3102, 1754}}}};

inline constexpr Cooled2048Desc kBoard = [] {
  Cooled2048Desc d{};
  d.regs = &cooled2048::kEarlyBoard;
  d.clockMHz = 50.0;
  d.tickMHz = 100.0;
  d.io = cooled2048::IoOf(264, 32);
  d.setUp[0] = {trainedboard::Sensor(0x4F), 0x7CC7};
  d.setUp[1] = {trainedboard::Sensor(0x4A), 0xA0F5};
  d.setUp[2] = {trainedboard::Sensor(0x49), 0x807C};
  d.setUpRows = 3;
  d.training = {0x7000, 10, 0, 2, 0, 0, true, 2, 0x7E00, 0x6400};
  d.cgBeforeDenoise = true;
  d.lineBases = &kLineBases;
  d.firstLineBase = 16;
  d.exposure = cooled2048::ExposureRule::kFixedLine534;
  d.gain = cooled2048::GainRule::kCodeTable;
  d.caps = kIoBoardCaps | devcap::kDenoise;
  d.capsFromVersionBits = devcap::kHwUsm;
  d.capsFromVersion = 0x500;
  d.sensorRowsAdd = 12;
  d.earlyBoard = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMC", "atr3cmos04190kmc")
    .Usb3(0x13C4, 0x13C5, u"ATR3CMOS04190KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Stills(2).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 140)
    .Heat(4, 4).MaxGain(2100).Exposure(11, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS04190KMC: chip 0x1200 in board register 0xFF00, the monochrome 2048 x 2048 sensor
    // behind the earlier board's bridge, register pairs to the board, the crop at 0xA200/0xA400 whose
    // rows the board bins 2 x 2 at resolution 1 (0x8200 = 1), the link trained through
    // 0x7000/0x7E00; I/O ticks at 50 MHz; the earlier board's TEC, fan and heater, the TEC's drive to 140.
    SonyBoardProfile(0x13C4, 0x13C5).Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard).TecVoltageMax(140),
};
// clang-format on

}  // namespace vantrel::group12::atr3cmos04190kmc
