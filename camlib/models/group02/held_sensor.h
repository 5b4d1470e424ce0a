// The Sony sensors of the group on the short-trailer boards without frame
// memory or I/O lines (board/short_trailer_board.h): every computed sensor
// write travels as one list between the on and off rows of the sensor's
// hold register, so that its registers take effect together. A sensor gives
// the hold register, the way its rows travel (bulk records or single I2C
// writes) and its formulas; what they do alike is here. No description or
// named rule holds it: a rule returns rows that travel as they stand, and
// these sensors' rows travel only inside the hold register's on and off rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/board/short_trailer_board.h"
#include "models/core/register_program.h"
#include "models/group02/held_sensor_desc.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// How a held sensor's rows travel, on the camera's transport.
namespace held {

// Sensor rows the way `sensor` sends them (pauses kept, unknown rows left
// out); the first failure is returned.
HRESULT SendSensorRows(CSonyCmos& cam, const HeldSensor& sensor, const RegRow* rows, uint16_t count);
// Rows one by one through the board's I2C master, whatever the sensor's
// computed writes take.
HRESULT SendI2cRows(CSonyCmos& cam, const RegRow* rows, uint16_t count);
// The standby or release list, as the sensor sends its lists.
inline HRESULT SendList(CSonyCmos& cam, const HeldSensor& sensor, const RowTable& list) {
  return sensor.listsOverI2c ? SendI2cRows(cam, list.rows, list.count)
                             : SendSensorRows(cam, sensor, list.rows, list.count);
}
// Rows between the hold register's 1 and 0, in one list.
template <size_t N>
HRESULT SendHeld(CSonyCmos& cam, const HeldSensor& sensor, const RowList<N>& rows) {
  RowList<N + 2> list(RegRow{sensor.holdRegister, 1});
  for (const RegRow& r : rows) list.Add(r);
  list.Add(RegRow{sensor.holdRegister, 0});
  return SendSensorRows(cam, sensor, list.data(), list.size());
}

// The bulk records' Board() hides the class's name where they are known.
using AnyBoard = class Board;

// What the held sensors do alike: their computed writes their own, the
// start-up one sequence, the board's sample-width flag and the speed again,
// the standby list at the stop, and a still's resolution (the preview's
// again on the way out) programmed between standby and release.
class HeldRowsSensor : public OwnListSensor {
 public:
  // The flag follows the pipeline's sample width, whatever was asked.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override;

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(board, s);
    return true;
  }

  // The standby list (its result; the camera object ignores it).
  HRESULT Stop(AnyBoard& board) override { return SendList(Cam(board), sensor_, sensor_.standby); }

  // The release's result.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override;

 protected:
  explicit HeldRowsSensor(const HeldSensor& sensor)
      : sensor_(sensor), line_(sensor.initialLine), winH_(sensor.initialHeight) {}

  // The whole start-up, the camera's speed inside it (its result).
  virtual HRESULT StartUp(AnyBoard& board, const SensorState& s) = 0;
  // The readout program of the resolution, then its whole window.
  virtual void WriteModeTable(AnyBoard& board, const SensorState& s) = 0;

  static CSonyCmos& Cam(AnyBoard& board) { return static_cast<ShortTrailerBoard&>(board).Cam(); }
  static CameraSide& Camera(AnyBoard& board) { return static_cast<ShortTrailerBoard&>(board).Camera(); }
  // The camera's speed applied again, the step a window ends with.
  static SpeedAgain SpeedOf(AnyBoard& board) {
    CameraSide& camera = Camera(board);
    return [&camera] { return camera.ReapplySpeed(); };
  }
  HRESULT SendRows(AnyBoard& board, const RegRow* rows, uint16_t count) {
    return SendSensorRows(Cam(board), sensor_, rows, count);
  }
  template <size_t N>
  HRESULT SendRows(AnyBoard& board, const RegRow (&rows)[N]) {
    return SendRows(board, rows, static_cast<uint16_t>(N));
  }
  template <size_t N>
  HRESULT SendHeld(AnyBoard& board, const RowList<N>& rows) {
    return held::SendHeld(Cam(board), sensor_, rows);
  }

  const HeldSensor& sensor_;
  uint32_t line_;  // sensor clocks per line, as the speed last set it
  uint32_t winH_;  // lines of the window last written
};

}  // namespace held

}  // namespace vantrel
