#include "models/common/bridged_1291_sensor.h"

#include "models/common/bridge_switches.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

bool Bridged1291Sensor::NormalizeRoi(RECT* rect, const SensorState& s) {
  NormalizeRoiRule(rect, roi_, s.resolution, s.rowWidth, s.rowHeight);
  return true;
}

HRESULT Bridged1291Sensor::WindowOf(Bridged1291Board& board, const RECT& rect, const SensorState& s) {
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  return SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                   static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
}

bool Bridged1291Sensor::WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&,
                                    HRESULT* hr) {
  *hr = WindowOf(Bridged(board), rect, s);
  return true;
}

bool Bridged1291Sensor::WriteHighFullwell(Board& board, int32_t, const SensorState& s, HRESULT* hr) {
  *hr = bridgeswitch::SetHighFullwell(Bridged(board).Cam(), s.highFullwell);
  return true;
}

bool Bridged1291Sensor::SwitchTriggerMode(Board& board, const SensorState& s) {
  Bridged1291Board& b = Bridged(board);
  Trigger(b, s.triggerMode ? 0 : 0xFFFF);
  b.Settle();
  return true;
}

bool Bridged1291Sensor::WriteTrigger(Board& board, uint16_t count, const SensorState&, HRESULT* hr) {
  *hr = Trigger(Bridged(board), count);
  return true;
}

bool Bridged1291Sensor::Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) {
  *hr = Init(Bridged(board), s);
  return true;
}

}  // namespace vantrel
