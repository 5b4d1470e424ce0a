// A sensor on a CMOS board, read from its description (models/boards/
// cmos_sensor_desc.h), in the generic camera: its exposure, gain, speed,
// window, bin and skip readouts and region rule are the board's rows of
// the sensor (CmosBoardSensor, which the family's cameras with rules of
// their own share, below the families), handed the camera's state; its
// start-up is the board's bring-up with the window inside it.
#pragma once

#include <cstdint>

#include "models/board/cmos_board.h"
#include "models/boards/cmos_sensor_desc.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// A sensor on a CMOS board that writes every operation through the board
// itself (no rows for the camera to write) and leaves the sample width to
// the transport alone: no speed or exposure after it.
class CmosBoardWrites : public Sensor {
 public:
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  bool SwitchDepth(Board&, const SensorState& s) override {
    board_.SetHighBitDepth(s.askedHighBitDepth);
    return true;
  }

 protected:
  explicit CmosBoardWrites(CmosLogicBoard& board) : board_(board) {}

  CmosLogicBoard& board_;
};

// A sensor whose still switch runs whole in its StillSteps: the switch's
// first half only notes which way it goes (`entering_`), and the restart's
// result is the switch's.
class CmosStillWrites : public CmosBoardWrites {
 public:
  bool StillBegins(Board&, bool entering, const SensorState&) override {
    entering_ = entering;
    return true;
  }

 protected:
  using CmosBoardWrites::CmosBoardWrites;

  bool entering_ = false;
};

// The family's sensor, compiled once: every operation is the described rows
// of CmosBoardSensor, written by the board; a model is its description.
class CmosSensorRules : public CmosBoardWrites {
 public:
  CmosSensorRules(CmosLogicBoard& board, const CmosSensor& sensor);
  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override;
  bool WriteGain(Board&, uint16_t percent, const SensorState& s, HRESULT* hr) override;
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override;
  bool NormalizeRoi(RECT* rect, const SensorState& s) override;
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override;
  // The whole start-up is the board's bring-up, the window inside it.
  bool Start(Board&, uint32_t res, const SensorState& s, HRESULT* hr) override;
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(Board&) override;

 protected:
  // The described rows, for a sensor of the family that runs some
  // operations its own way.
  CmosBoardSensor rules_;
};

}  // namespace vantrel
