// The 5440 x 3648 sensor as the fan-cooled camera's second and third boards
// drive it, one register write at a time through the bridge: their start-up
// around the board's mode table, the shutter with the board's frame length
// as one program, and the 11-bit gain code in its two registers.
#pragma once

#include <cstdint>

#include "models/common/sensor_5440.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/cusb.h"

namespace vantrel::sensor5440 {

// Shutter low and high byte, frame length high and low word (board
// registers 0x4000 and 0x5000); the first failure ends it and is returned.
HRESULT WriteBridgedExposure(CUsb& cam, uint32_t shutter, uint32_t frame);
// The reciprocal code of `gain` percent, low 8 bits then top 3; the second
// write's result.
HRESULT WriteBridgedGain(CUsb& cam, uint16_t gain);

// The stop: the fan off (its result ignored), then the stream stopped with
// the camera's own trigger of 0 frames, whose result is returned.
inline HRESULT StopFanFirst(CUsb& cam) {
  cam.bWriteReg(sonyreg::kFan, 0);
  return cam.Trigger(0);
}

// The start-up: the sensor woken and set up (a failure ends it), the sample
// width and three sensor registers cleared (results ignored), the board's
// mode table (`writeModeTable()`), the sensor's restart (a failure ends
// it), in video mode the stream let run, and the fan at `fan`, whose
// write's result is returned.
template <class ModeTable>
HRESULT StartWithFan(CUsb& cam, bool high, uint16_t fan, ModeTable&& writeModeTable) {
  const auto write = [&cam](ProgramTarget, uint16_t reg, uint16_t value) { return cam.bWriteReg(reg, value); };
  HRESULT hr = RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, Rows(kWakeAndSetup)), write);
  if (hr < 0) return hr;
  cam.bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
  const RegRow cleared[] = {Page(0, kOutput, 0), Page(0, kExposureTrigger, 0), Page(0, kLevel1A, 0)};
  RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kEach, cleared), write);
  writeModeTable();
  if ((hr = RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kRestartRows), write)) < 0) return hr;
  if (!cam.triggerMode) cam.Trigger(0xFFFF);
  return cam.bWriteReg(sonyreg::kFan, fan);
}

}  // namespace vantrel::sensor5440
