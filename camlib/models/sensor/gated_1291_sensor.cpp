/*
 * Turns speed, sample-width, window, start and still requests into ordered board calls around the
 * camera's own mode table, window and line period. The stored window size feeds the packet layout,
 * and the stored line feeds the board's transfer value.
 */
#include "models/sensor/gated_1291_sensor.h"

#include <algorithm>

#include "host/clock.h"

namespace vantrel {

bool GatedSensor::WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) {
  Gated1291Board& b = Gated(board);
  if (b.LayoutBySpeed()) b.WriteLayout(width_, height_, s.highBitDepth);
  // Levels above 2 count as 2, so level 5 gets the line period of speed 2.
  line_ = LineOf(std::min<uint16_t>(level, 2), s, b.Camera().LowNoise());
  *hr = b.SetLine(line_, s.highBitDepth);
  return true;
}

bool GatedSensor::SwitchDepth(Board& board, const SensorState& s) {
  Gated1291Board& b = Gated(board);
  if (s.resolution == 0) WriteModeTable(b, s);
  b.SetHighBitDepth(s.highBitDepth);
  b.WriteLayout(width_, height_, s.highBitDepth);
  b.Camera().ReapplySpeed();
  return true;
}

bool GatedSensor::NormalizeRoi(RECT* rect, const SensorState& s) {
  NormalizeRoiRule(rect, roi_, s.resolution, s.rowWidth, s.rowHeight);
  return true;
}

bool GatedSensor::WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) {
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  *hr = SetWindow(Gated(board), static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                  static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
  return true;
}

bool GatedSensor::Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) {
  Gated1291Board& b = Gated(board);
  // A failure here ends the start before the mode table is written; hr carries it, and the return
  // stays true.
  if ((*hr = b.StartBeforeMode(s.highBitDepth)) < 0) return true;
  WriteModeTable(b, s);
  *hr = b.StartAfterMode(s.triggerMode);
  return true;
}

HRESULT GatedSensor::Stop(Board& board) { return Gated(board).Standby(); }

HRESULT GatedSensor::StillSteps(Board& board, const SensorState& s) {
  Gated1291Board& b = Gated(board);
  // An early return between StillStops and StillRuns would leave the gate shut and the sensor in
  // standby.
  b.StillStops();
  WriteModeTable(b, s);
  b.Camera().GainAgain();
  b.StillRuns();
  return S_OK;
}

}  // namespace vantrel
