// What the sensors of the first fan-cooled boards of the 4640 x 3506 sensor
// (E3CMOS16270KMA and KPA, MTR3CMOS16270KPA) write alike on the
// first-generation Sony board: the boards' exposure on the line the sensor
// keeps (fan_1200_first.h, on the board's transport) and the gain code, 3 dB
// up in the full readout at high depth and 9 dB down otherwise.
#pragma once

#include <cstdint>

#include "models/board/sony_first_board.h"
#include "models/common/fan_1200_first.h"
#include "models/sensor/sensor.h"
#include "models/sensor/sensor_1200_rows.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel::sensor1200 {

// A base of sensors of their own: the exposure on the line the sensor keeps
// and a gain code offset 3 dB up or 9 dB down by readout and depth are no
// named rule.
class FirstFanSensor : public Sensor {
 public:
  // Written on the board: the exposure is the boards' body.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteFanBoardExposure(static_cast<SonyFirstBoard&>(board).Cam(), micros, line_,
                                static_cast<uint8_t>(s.resolution), s.highBitDepth);
    return true;
  }

  SensorRows GainRows(uint16_t gain, const SensorState& s) override {
    return GainCodeRows(gain, s.resolution == 0 && s.highBitDepth ? 3.0 : -9.0);
  }

  // The depth change inside the legacy start's steps: in the full readout
  // the sensor's format of the new depth, its set-up, the gain and the
  // frames run again; then the board's depth and the speed forced. Results
  // in between are not looked at: the last step ends the change whatever
  // went before.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    auto& first = static_cast<SonyFirstBoard&>(board);
    const bool high = s.askedHighBitDepth;
    first.LegacyStep(0);
    if (s.resolution == 0) {
      board.Write(kSensorMode, high ? kModeFullWide : kModeFull8);
      SensorList16(board, kSetUpAfterDepth);
      first.Camera().GainAgain();
      RunAfterDepth(first, s);
    }
    board.Write(kHighBitDepth, high ? 1 : 0);
    first.Camera().ReapplySpeed();
    first.LegacyStep(3);
    return true;
  }

 protected:
  explicit FirstFanSensor(int32_t line) : line_(line) {}

  // The depth change's set-up after 50 ms: the clamp, both black levels 0.
  static constexpr uint16_t kSetUpAfterDepth[] = {kPauseRegister, 50, kClamp, 0x1041, kBlackA, 0, kBlackB, 0};
  // The frames run again after the full readout's new depth.
  virtual void RunAfterDepth(SonyFirstBoard& board, const SensorState& s) = 0;

  int32_t line_;  // the line the speed gave
};

}  // namespace vantrel::sensor1200
