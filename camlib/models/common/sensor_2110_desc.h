// The description of a cooled model on the 1920 x 1200 sensor of chip
// 0x2110 (1920 x 1200, or 960 x 600 binned in the sensor), programmed over
// the board's I2C master (bulk target 0x0160) with a program for each
// conversion gain (linear, high gain, low gain) and resolution, the frame
// timed by the board in 27 MHz ticks, the window cut by the board. Its
// rules are sensor_2110_rules.h; the model's board
// (board/sensor_2110_board.h) and sensor (sensor/sensor_2110.h) read the
// description.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/common/bridged_bulk_sensor.h"
#include "models/common/sensor_2110_rules.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/cooled_bulk_board.h"

namespace vantrel {

namespace sensor2110 {
inline constexpr uint16_t kTarget = sensor2210::kTarget;
inline constexpr uint16_t kChipId = 0x2110;
inline constexpr uint16_t kWidth = 1920, kHeight = 1200;
// Written after the linear program on its own, and the HDR constants every
// start writes to the board.
inline constexpr uint16_t kAfterLinear = sensor2210::kTriggerMode, kAfterLinearValue = 0x02;
inline constexpr uint16_t kCgModeRegister = 0x0C00;
inline constexpr uint16_t kHdrConstants[] = {0x1F0C, 0x1F0D, 0x1F0E};
inline constexpr uint16_t kHdrValues[] = {9, 0, 0};
// The heater: its switch and its power by level 1 to 4.
inline constexpr uint16_t kHeatEnable = 0x4D00, kHeatLevel = 0x4E00;
}  // namespace sensor2110

struct Sensor2110Desc {
  CooledBulkBoard board;
  // By resolution (full, binned): the linear, high-gain and low-gain programs.
  BulkSpan linear[2], high[2], low[2];
};

ICam* NewSensor2110Camera(const Sensor2110Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor2110Desc& kDescription>
inline constexpr auto Sensor2110Factory = DescribedModel<NewSensor2110Camera, kDescription>;

}  // namespace vantrel
