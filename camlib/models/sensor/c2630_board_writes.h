// A sensor on a C2630 board (board/c2630_board.h) that writes every
// operation itself through the board: no rows for the camera to write, no
// sample width to switch (nothing is written for it), a start-up that is
// one sequence of its own and a stop that sends nothing unless it says.
#pragma once

#include "models/board/c2630_board.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// A base, not a sensor: it only says that the camera writes none of the
// sensor's rows; each sensor on it says why it writes its own.
class C2630BoardWrites : public Sensor {
 public:
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  bool SwitchDepth(Board&, const SensorState&) override { return true; }
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(s);
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(Board&) override { return S_OK; }

 protected:
  explicit C2630BoardWrites(C2630Board& board) : board_(board) {}

  // The whole start-up at the state's resolution (the camera's speed
  // applied again inside it where the sensor needs it); its result the
  // start's.
  virtual HRESULT StartUp(const SensorState& s) = 0;
  // A still switch that programs the sensor again (the state's resolution
  // already the one switched to): the stream stopped, the start-up, the
  // gain again where `gainAgain` says, the stream started, whose result is
  // the switch's.
  HRESULT Restart(const SensorState& s, bool gainAgain) {
    board_.Protocol().LegacyStep(c2630req::kStopStep);
    StartUp(s);
    if (gainAgain) board_.Camera()->GainAgain();
    return board_.Protocol().LegacyStep(c2630req::kStreamStep);
  }

  C2630Board& board_;
};

}  // namespace vantrel
