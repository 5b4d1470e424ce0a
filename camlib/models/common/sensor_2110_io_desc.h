// The description of a cooled camera on the 1920 x 1200 sensor of chip
// 0x2110 on the I/O-line board with frame memory: the sensor is written
// directly through the board's I2C master (records of target 0x0160 mixed
// with board records in one list), a mode list for each resolution and
// conversion gain, the exposure timed by the board in 27 MHz clocks, the
// window cut by the board. Data only: the camera that reads it is
// Sensor2110IoCamera, compiled once in sensor_2110_io.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/common/bridged_bulk_sensor.h"
#include "models/common/sensor_2110_frame_rules.h"
#include "models/core/model_entry.h"

namespace vantrel::sensor2110io {

inline constexpr uint16_t kTarget = 0x0160;
constexpr BulkRecord S(uint16_t reg, uint16_t value) { return {kTarget, reg, value}; }

// The mode lists: the sensor's software reset (then 5 ms on the low-gain
// lists), standby, the mode's settings (not known here, among them 0x301F
// = 0x52 full low gain, 0x53 full high gain, 0x54 and 0x55 binned), the
// stream on.
inline constexpr BulkRecord kFullLow[] = {S(0x0103, 1), BulkPause(5), S(0x0100, 0), BulkUnknown(76), S(0x0100, 1)};
inline constexpr BulkRecord kFullHigh[] = {S(0x0103, 1), S(0x0100, 0), BulkUnknown(67), S(0x0100, 1)};
inline constexpr BulkRecord kBinnedLow[] = {S(0x0103, 1), BulkPause(5), S(0x0100, 0), BulkUnknown(71), S(0x0100, 1)};
inline constexpr BulkRecord kBinnedHigh[] = {S(0x0103, 1), S(0x0100, 0), BulkUnknown(77), S(0x0100, 1)};

// How the board's conversion-gain register takes the mode.
enum class CgCode : uint8_t {
  kThreeWay,  // 0, 1 for high gain, 2 for any other mode
  kTwoWay,    // 0, or 1 for any mode other than 0
};

struct Desc {
  SonyIoSensor io;                // the chip check and the region's rule
  uint32_t caps;                  // the board's capabilities before the catalogue's and version's
  sensor2110::ExpoRounding form;  // how the long exposure's line is formed
  bool hdrIsHighGain;             // HDR counts as high gain in the exposure's frame
  CgCode cgCode;
  bool colour;  // the ISP set up for the Bayer sensor after the start-up
  // The mode lists by resolution (full, binned) and conversion gain (low, high).
  BulkSpan modes[2][2];
};

}  // namespace vantrel::sensor2110io

namespace vantrel {

ICam* NewSensor2110IoCamera(const sensor2110io::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

template <const sensor2110io::Desc& kDescription>
inline constexpr auto Sensor2110IoFactory = DescribedModel<NewSensor2110IoCamera, kDescription>;

}  // namespace vantrel
