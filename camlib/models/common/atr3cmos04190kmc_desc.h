// ATR3CMOS04190KMC: the monochrome 2048 x 2048 sensor of 6.5 um pixels, cooled,
// on the earlier board that trains its link at start-up: exposure in lines
// of 534 clocks of 50 MHz with the frame's rest in lines, the gain as one of
// the sensor's 64 codes, a still resolution. Description data; the camera is
// common/cooled_2048_trained.cpp. A model of a later group starts from this
// description.
#pragma once

#include "models/common/cooled_2048_trained_desc.h"

namespace vantrel::atr3cmos04190kmc_desc {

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

}  // namespace vantrel::atr3cmos04190kmc_desc
