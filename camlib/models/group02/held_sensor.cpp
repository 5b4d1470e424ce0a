/*
 * Sends a held sensor's rows as bulk records or single I2C writes, and carries out its depth
 * switch and still steps.
 */
#include "models/group02/held_sensor.h"

#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel::held {

HRESULT SendSensorRows(CSonyCmos& cam, const HeldSensor& sensor, const RegRow* rows, uint16_t count) {
  return sensor.overI2c ? SendI2cRows(cam, rows, count) : SendBulkRows(cam, rows, count, kSensorTarget);
}

HRESULT SendI2cRows(CSonyCmos& cam, const RegRow* rows, uint16_t count) {
  const RegProgram p{ProgramTarget::kSensor, ProgramEnd::kStops, rows, count};
  return RunProgramWith(p,
                        [&cam](ProgramTarget, uint16_t reg, uint16_t value) { return cam.bWriteSonyI2C(reg, value); });
}

bool HeldRowsSensor::SwitchDepth(AnyBoard& board, const SensorState& s) {
  board.Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
  // Comes after the flag, so the speed is applied with the board already at the new sample width.
  Camera(board).ReapplySpeed();
  return true;
}

HRESULT HeldRowsSensor::StillSteps(AnyBoard& board, const SensorState& s) {
  // A failure here or in the mode table does not end the steps, so the release list is still sent.
  SendList(Cam(board), sensor_, sensor_.standby);
  WriteModeTable(board, s);
  return SendList(Cam(board), sensor_, sensor_.release);
}

}  // namespace vantrel::held
