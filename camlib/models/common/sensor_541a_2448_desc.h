// The description of a model on the monochrome 2448 x 2048 sensor (chip
// 0x541A) clocked at 74.25 MHz on the I/O-line board with frame memory:
// the sensor's fixed start-up programs. The sensor that reads it
// (sensor_541a_2448.cpp, on the generic camera) is compiled once.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/catalogue_model.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {
namespace sensor541a2448 {

constexpr uint16_t kChipId = 0x541A;  // in the board's 0xFF00
constexpr uint16_t kFullWidth = 2448, kFullHeight = 2048;

// The sensor's programs of the start-up, sent one after the other after
// the sample width: the clocks (ending with a 10 ms wait), the sensor's
// set-up, its outputs.
struct Sensor541a2448Desc {
  RowTable programs[3];
};

}  // namespace sensor541a2448

using sensor541a2448::Sensor541a2448Desc;

// The generic camera running `desc` (defined once, with the sensor).
ICam* NewSensor541a2448Camera(const Sensor541a2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const Sensor541a2448Desc& kDescription>
inline constexpr auto Sensor541a2448Factory = DescribedModel<NewSensor541a2448Camera, kDescription>;

}  // namespace vantrel
