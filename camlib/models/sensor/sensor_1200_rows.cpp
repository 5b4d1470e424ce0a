#include "models/sensor/sensor_1200_rows.h"

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/uncooled_4640.h"
#include "usb/reg_table.h"

namespace vantrel::sensor1200 {

SensorRows ShutterRows(uint64_t lines, uint32_t base, uint16_t highRegister, uint16_t startRegister) {
  const Shutter sh = ShutterOf(lines, base);
  SensorRows rows;
  rows.Alone(kSensor16Row | highRegister, 0);
  rows.Alone(kSensor16Row | startRegister, sh.start & 0x1FFF);
  rows.Alone(kFrameHigh, static_cast<uint16_t>(sh.frame >> 16));
  rows.Row(kFrameLowFirst, static_cast<uint16_t>(sh.frame & 0xFFFF));
  return rows;
}

SensorRows GainCodeRows(uint16_t percent, double offsetDb) {
  SensorRows rows;
  rows.Alone(kSensor16Row | kGain, GainCode(percent, offsetDb) & 0x3FF);
  rows.Row(kSensor16Row | kGainRef, 256);
  return rows;
}

HRESULT SensorList16(Board& board, const uint16_t* pairs, uint32_t entries) {
  return WalkRegTable(
      pairs, entries, [&board](uint16_t a, uint16_t v) { return board.WriteAlone(kSensor16Row | a, v); },
      host::SleepMs);
}

bool BoardWindowSensor::NormalizeRoi(RECT* rect, const SensorState& s) {
  if (rect) NormalizeRoiRule(rect, uncooled4640::WindowRule(mask_), s.resolution, s.rowWidth, s.rowHeight);
  return true;
}

bool BoardWindowSensor::WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                                    HRESULT* hr) {
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  WriteWindowWords(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                   static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
  speed();
  *hr = S_OK;
  return true;
}

}  // namespace vantrel::sensor1200
