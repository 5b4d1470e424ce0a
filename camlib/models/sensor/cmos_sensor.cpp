#include "models/sensor/cmos_sensor.h"

namespace vantrel {
CmosSensorRules::CmosSensorRules(CmosLogicBoard& board, const CmosSensor& sensor)
    : CmosBoardWrites(board), rules_(board, sensor) {}

bool CmosSensorRules::WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) {
  *hr = rules_.Expose(micros, s.resolution, s.skip != 0);
  return true;
}

bool CmosSensorRules::WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) {
  *hr = rules_.Gain(percent);
  return true;
}

bool CmosSensorRules::WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) {
  *hr = rules_.Speed(level, s.resolution, s.highBitDepth);
  return true;
}

bool CmosSensorRules::NormalizeRoi(RECT* rect, const SensorState& s) {
  return rules_.NormalizeRegion(rect, s.resolution, s.rowWidth, s.rowHeight);
}

// A switch of the sampling writes the binned resolution's readout of the new
// sampling, then the exposure again with the clock that sampling counts in.
bool CmosSensorRules::BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) {
  if (!rules_.SwitchReadout(s.skip != 0)) return false;
  *hr = board_.Camera()->ExposureAgain();
  return true;
}

// Without a window of the host's choice in hardware the library cuts the
// region from whole frames: nothing to write.
bool CmosSensorRules::WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                                  HRESULT* hr) {
  *hr = rules_.HasWindow() ? rules_.Window(&rect, s.resolution, s.rowWidth, s.rowHeight, speed) : S_OK;
  return true;
}

bool CmosSensorRules::Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) {
  CameraSide& camera = *board_.Camera();
  *hr = board_.BringUp(s.resolution, s.skip != 0, [&] {
    rules_.Window(nullptr, s.resolution, s.rowWidth, s.rowHeight, [&camera] { return camera.ReapplySpeed(); });
  });
  return true;
}

HRESULT CmosSensorRules::Stop(Board&) {
  board_.Stop();
  return S_OK;
}

}  // namespace vantrel
