// What the sensors of the trained boards whose frame memory is held for a
// flush (memory_hold_board.h) share on the generic camera: the sample width
// switched with the memory held, the trigger reset, the power reading, the
// board's processor stages, and the level range's counts split from the
// metered area on the boards that count them.
#pragma once

#include <cstdint>

#include "models/board/sony_io_board.h"
#include "models/common/memory_hold_board.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// A base of sensors of their own: the width switched with the frame memory
// held and the level range's counts split from the metered area are the
// trained boards' bodies, which no named rule holds.
class MemoryHoldSensor : public IoLineSensor, public IoSensorSteps {
 public:
  MemoryHoldSensor(SonyIoLineBoard& board, bool levelRangeCounts)
      : IoLineSensor(board), cam_(board.Cam()), levelRangeCounts_(levelRangeCounts) {
    board.TakeSteps(*this);
  }

  // The speed applied again with the memory held: the line follows the width.
  bool SwitchDepth(Board&, const SensorState& s) override {
    memoryhold::SwitchSampleWidth(cam_, s.askedHighBitDepth, [this] { b_.Camera().ApplySpeed(); });
    return true;
  }
  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* hr) override {
    *hr = memoryhold::ResetTrigger(cam_, s.triggerMode != 0);
    return true;
  }
  bool ReadPower(Board&, uint32_t* power, HRESULT* hr) override {
    *hr = memoryhold::ReadPower(cam_, power);
    return true;
  }
  bool EnableIsp() override {
    memoryhold::EnableIsp(cam_);
    return true;
  }
  // 0.6 % of the metered area, and the rest; nothing on the other boards.
  bool LevelRangeCounts(const RECT& r, uint32_t* first, uint32_t* second) override {
    if (levelRangeCounts_ && first && second) SplitLevelRange(r, first, second);
    return true;
  }

 protected:
  CSonyCmos& cam_;

 private:
  bool levelRangeCounts_;
};

}  // namespace vantrel
