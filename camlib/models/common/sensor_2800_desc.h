// The colour 2800 x 2800 Sony sensor of chip 0x294A whose every setting
// travels as one Sony I2C list (request 0xDB) framed by the register hold:
// full, 2 x 2 and 4 x 4 binned readouts, each with its own list and window
// form, the sensor timing the frame (the long-exposure form past 65535
// lines), the board's colour processing. A description read by the
// sensor of sensor_2800.cpp, compiled once; the sensor's configuration
// lives with the first camera that reads it.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel {

namespace sensor2800 {
// The chip identifier the sensor's boards answer in 0xFFFF.
constexpr uint16_t kChipId = 0x294A;
}  // namespace sensor2800

// A readout's window in the sensor: its columns from xTimes x the offset +
// left to wTimes x the width + xTimes x the offset + right; the first row
// counted in pairs (`rowPairs`) or in fours; the rows left out of `full`
// counted against hTimes x the height, in fours; the row constants and row
// ends past hTimes x the height; the board's set-up pair.
struct Window2800Form {
  uint8_t xTimes, wTimes, hTimes;
  uint16_t left, right;
  bool rowPairs;
  uint16_t full;
  uint8_t e2, k;
  uint16_t e0, f0;
  uint16_t setUp[2];
};

struct Sensor2800Desc {
  SonyBoardSensor board;          // the open; the line the camera starts with
  RowTable binnedList;            // the binned readouts' list
  RowTable fullList[2];           // the full readout's at 8 bits and at high bit depth
  RowTable configuration;         // the sensor's fixed configuration
  const Window2800Form* windows;  // by readout mode, three
  FrameRead frames;
  uint16_t bayer, demosaic;  // the board's colour processing
};

ICam* NewSensor2800Camera(const Sensor2800Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor2800Desc& kDescription>
inline constexpr auto Sensor2800Factory = DescribedModel<NewSensor2800Camera, kDescription>;

}  // namespace vantrel
