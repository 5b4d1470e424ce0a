// ATR3CMOS04190KMG: the monochrome 2048 x 2048 sensor of 6.5 um pixels,
// cooled, on the board that trains its link at start-up and comes in two
// generations told apart by its version word: exposure in lines of 534
// clocks of 50 MHz with the speed's blanking lines, the gain as one of the
// sensor's 64 codes, TEC, fan and heater. Description data; the camera is
// common/cooled_2048_trained.cpp.
#pragma once

#include "models/common/cooled_2048_trained_desc.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos04190kmg {

// The blanking lines a frame by speed level: one row on a fast link, else by
// resolution and sample width (twice the 8-bit value).
inline constexpr trainedboard::LineExtras kLineBases = {
    {5000, 2000, 1000, 0},
    {{{30000, 21350, 13550, 9651}, {60000, 42700, 27100, 19302}}, {{3500, 2500, 1551, 877}, {7000, 5000, 3102, 1754}}}};

// The earlier board's map; below version 0x400 the heater is enabled at
// 0x2500 and frames go through as they come with 0xB000.
inline constexpr cooled2048::Registers kRegisters = [] {
  cooled2048::Registers r = cooled2048::kEarlyBoard;
  r.heaterEnableBefore400 = 0x2500;
  r.realtimeBefore400 = 0xB000;
  return r;
}();

inline constexpr Cooled2048Desc kBoard = [] {
  Cooled2048Desc d{};
  d.regs = &kRegisters;
  d.clockMHz = 50.0;
  d.tickMHz = 100.0;
  d.io = cooled2048::IoOf(264, 32);
  d.setUp[0] = {trainedboard::Sensor(0x4F), 0x7CC7};
  d.setUp[1] = {trainedboard::Sensor(0x4A), 0xA0F3};
  d.setUp[2] = {trainedboard::Sensor(0x49), 0x5A7C};
  d.setUpRows = 3;
  d.training = {0x7000, 10, 0, 2, 0, 0, true, 2, 0x7E00, 0x6400};
  d.cgBeforeDenoise = true;
  d.lineBases = &kLineBases;
  d.firstLineBase = 16;
  d.exposure = cooled2048::ExposureRule::kBlankedLine534;
  d.gain = cooled2048::GainRule::kCodeTable;
  d.caps = kIoBoardCaps | devcap::kDenoise;
  d.capsFromVersionBits = devcap::kHwUsm;
  d.capsFromVersion = 0x500;
  d.sensorRowsAdd = 12;
  d.earlyBoard = true;
  d.generations = true;
  d.tecChecked = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 44, 1, 1}, {1024, 1024, 44, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMG", "atr3cmos04190kmg")
    .Usb3(0x12EE, 0x12EF, u"ATR3CMOS04190KMG(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kCgHdr | f::kHeat)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 140)
    .Heat(4, 4).MaxGain(2100).Exposure(11, 3600000000, 10000).Factory(Cooled2048TrainedFactory<kBoard>);
// clang-format on

}  // namespace vantrel::group16::atr3cmos04190kmg
