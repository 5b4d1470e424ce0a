// The steps the sensors behind the first-generation Sony board's I2C master
// take on that board again and again: a sensor register by itself, a pair
// list to the sensor, a program whose rows name the board or the sensor,
// and the readout mode and sample width every start-up opens with; and the
// shape of the sensors that write every setting themselves.
#pragma once

#include <cstdint>

#include "models/core/sensor_rules.h"

#include "models/board/sony_first_board.h"
#include "models/boards/sony_boards.h"
#include "models/core/register_program.h"
#include "models/sensor/sensor.h"

namespace vantrel::firststeps {

inline SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }
inline CameraSide& Camera(Board& board) { return First(board).Camera(); }
inline uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// One sensor register over the board's I2C master.
inline HRESULT WriteSensor(Board& board, uint16_t reg, uint16_t value) {
  return board.WriteAlone(kSensorRow | reg, value);
}

// Rows as one pair list to the sensor (a list without a known row sends
// nothing).
inline HRESULT SensorList(Board& board, const RegRow* rows, uint16_t count) {
  return First(board).SensorList(rows, count);
}
inline HRESULT SensorList(Board& board, const RowTable& rows) { return SensorList(board, rows.rows, rows.count); }
template <size_t N>
HRESULT SensorList(Board& board, const RowList<N>& rows) {
  return SensorList(board, rows.data(), rows.size());
}
template <size_t N>
HRESULT SensorList(Board& board, const RegRow (&rows)[N]) {
  return SensorList(board, rows, static_cast<uint16_t>(N));
}

// A program's rows one at a time, the board's to the board and the
// sensor's over the I2C master, its pauses waited.
inline HRESULT Run(Board& board, const RegProgram& p) {
  return RunProgramWith(p, [&board](ProgramTarget target, uint16_t reg, uint16_t value) {
    return target == ProgramTarget::kBoard ? board.Write(reg, value) : WriteSensor(board, reg, value);
  });
}
template <size_t N>
HRESULT RunSensor(Board& board, ProgramEnd end, const RegRow (&rows)[N]) {
  return Run(board, Program(ProgramTarget::kSensor, end, rows));
}

// After 50 ms the readout mode (the resolution), after 10 ms the sample
// width; the first failing write ends it.
inline HRESULT ModeAndDepth(Board& board, const SensorState& s) {
  const RegRow rows[] = {Pause(50),
                         {sonyboard::kReadoutMode, Res(s)},
                         Pause(10),
                         {sonyboard::kHighBitDepth, static_cast<uint16_t>(s.highBitDepth ? 1 : 0)}};
  return Run(board, Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
}

// A sensor that writes each setting on the board itself, whose start-up
// runs whole with the speed inside its mode's window, and whose window
// counts its columns from the image's left edge or, `fromRight`, from its
// right edge (the offset is the row's width - right); the window's own
// result is not the operation's.
class ListSensor : public Sensor {
 public:
  explicit ListSensor(bool fromRight) : fromRight_(fromRight) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = Init(board, s);
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t x = fromRight_ ? static_cast<int32_t>(s.rowWidth) - r.right : r.left;
    SetWindow(board, s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    *hr = S_OK;
    return true;
  }

 protected:
  // The whole start-up of the state's mode, and the window w x h at x, y.
  virtual HRESULT Init(Board& board, const SensorState& s) = 0;
  virtual HRESULT SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;

 private:
  const bool fromRight_;
};

}  // namespace vantrel::firststeps
