// The second and third boards of the fan-cooled 4640 x 3506 camera (chip
// 0x1200), run by the cooled line's family camera (sensor_1200_desc.h) with
// a fan in board register 0x0C00 where the cooled boards have their cooler.
// The second board switches the fan on and off and ends its start with it;
// the third takes the fan's level, and its colour camera, with frame memory,
// counts frames in bytes of the whole frame and takes single frames through
// the sensor's one-frame program. A long exposure refuses trigger counts it
// cannot serve, and a window at the right edge stays inside the frame.
// Description data only.
#pragma once

#include "models/sonycmos/sensor_1200_desc.h"

namespace vantrel::group14 {

constexpr Sensor1200Desc Fan4640Second(bool mono) {
  Sensor1200Desc d;
  d.fan = Fan1200::kSwitch;
  d.fanEndsStart = true;
  d.depthWake = sensor1200::kFanBoardWake;
  d.modeInWake = mono;
  d.refuseLongCounts = true;
  d.holdRightEdge = true;
  d.longWindowGoesOn = false;
  return d;
}

constexpr Sensor1200Desc Fan4640Third(bool mono) {
  Sensor1200Desc d;
  d.later = true;
  d.fan = Fan1200::kLevel;
  d.fanEndsStart = mono;
  d.countedTriggers = mono;
  d.framePackets = !mono;
  d.refuseLongCounts = mono;
  d.holdRightEdge = true;
  d.longWindowGoesOn = false;
  return d;
}

}  // namespace vantrel::group14
