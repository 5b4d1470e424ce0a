// The description side of the 1600 x 1100 sensor (chip 0x425A and its
// kin) on the faster boards of the 74.0371 MHz I/O-line board: the board
// description (Sensor1760Board) and which board it is. Data only: the
// camera that reads it is Sensor1760Camera, compiled once in
// sensor_1760.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board74.h"
#include "models/common/model_entry.h"

namespace vantrel {

// What the boards of the sensor do differently.
struct Sensor1760Variant {
  // The colour board: RGB888 from the board's ISP; no dual-gain formats,
  // short exposures, regions, self trigger or low-power mode.
  bool colour = false;
  // The sensor window's width beyond the output width, and its height:
  // the output height plus `heightBefore` rounded up to 16 lines, plus
  // `heightAfter` (and 16 more in the dual-gain formats).
  uint8_t widthPad = 8, heightBefore = 0, heightAfter = 0;
};

namespace sensor1760 {
constexpr uint32_t kShutterMin = 24;    // the sensor's shutter floor in lines
constexpr uint32_t kTriggerExtra = 24;  // trigger frame lines beyond the shortest frame
}  // namespace sensor1760

struct Sensor1760Desc {
  IoBoard74Desc board;
  Sensor1760Variant variant;
};

// The family camera running `sensor` (defined once, with the camera).
ICam* NewSensor1760Camera(const Sensor1760Desc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor1760Desc& kDescription>
constexpr auto Sensor1760Factory = DescribedModel<NewSensor1760Camera, kDescription>;

}  // namespace vantrel
