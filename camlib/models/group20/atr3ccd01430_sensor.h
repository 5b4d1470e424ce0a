// The 1376 x 1040 cooled Sony CCD of ATR3CCD01430KMA and ATR3CCD01430KPB:
// the same board and start as the uncooled 1376 cameras
// (sonyccd/uncooled_ccd_board.cpp) with the cooled cameras' temperature,
// trigger source and version, and on ATR3CCD01430KMA two pulse outputs.
#pragma once

#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group20::atr3ccd01430 {

// The sensor's one answer takes the clock word 0xA3B11; no front-end word;
// a failed trigger of the 800 ms run ends the start. The pixel clock is
// 53.571 MHz on both links; the line is 2000 clocks until the first speed.
// clang-format off
inline constexpr UncooledCcdBoardDesc kSensor = {
    {{53.571, 53.571}, 0x0105, 0.022, 0xFFF9, 0x825, 454, 1830, 140, 1200, 1376, 1040,
     {{2070, 700, 0}, {4500, 3000, 2600}, {2650, 1900, 1150}}, 0x31A029, 0x1A02164, 0x356190, 0, 0,
     {{nullptr, 0}, {nullptr, 0}}, false, {nullptr, 0}, false, 800, 10},
    2000, UncooledCcdStart::kClockWord, {0xA3B11, 0xA3B11}, false, true, false, true, 0x1A12000, true};
// clang-format on

// ATR3CCD01430KMA adds its two pulse outputs.
constexpr UncooledCcdBoardDesc WithPulseOutputs(UncooledCcdBoardDesc d) {
  d.pulseOutputs = true;
  return d;
}
inline constexpr UncooledCcdBoardDesc kSensorWithOutputs = WithPulseOutputs(kSensor);

}  // namespace vantrel::group20::atr3ccd01430
