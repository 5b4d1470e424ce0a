/*
 * Polls a sensor's identifier through a register read and sends a new shutter and frame length as
 * one held update.
 */
#include "models/group01/group1_cmos.h"

namespace vantrel {

void PollSensorId(CCmos& cam, uint16_t reg, const IdPoll& poll) {
  PollForId(poll, [&](uint16_t* value) { *value = ReadSensorId(cam, reg); }, nullptr);
}

HRESULT WriteHeldShutter(CCmos& cam, const FrameShutter& fs) {
  const uint16_t sensor[] = {
      0x3001, 1,  // hold
      0x3020, static_cast<uint16_t>(fs.shutter & 0xFF),
      0x3021, static_cast<uint16_t>((fs.shutter >> 8) & 0xFF),
      0x3022, static_cast<uint16_t>((fs.shutter >> 16) & 0x01),
  };
  // The length goes out as two 16-bit halves: 70000 lines become 1 and 4464.
  const uint16_t board[] = {
      cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16),
      cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF),
  };
  RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kEach, sensor));
  // Runs before the release, so the board's new length is sent while the sensor still holds the
  // shutter bytes.
  RunProgram(cam, Program(ProgramTarget::kBoard, ProgramEnd::kEach, board));
  return cam.bWriteSensor(0x3001, 0);  // release
}

}  // namespace vantrel
