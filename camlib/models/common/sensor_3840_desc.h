// The description of a model on the monochrome 3840 x 2160 Sony sensor
// (bulk target 0x0134) on a board that times frames from the window alone:
// its window rules and its third start-up program as far as it is known.
// The family camera (Sensor3840MonoCamera, compiled once) runs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/model_entry.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

// The third start-up program: 117 records from 0x32D4 to 0x4029, of which
// these are known (a board whose documentation names more rows has its own).
constexpr BulkRecord kSensor3840ProgramC[] = {{0x0134, 0x32D4, 0x21}, BulkUnknown(115), {0x0134, 0x4029, 0x00}};

struct Sensor3840Desc {
  SonyBulkSensor sensor;
  const BulkRecord* programC;
  size_t programCount;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor3840Camera(const Sensor3840Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor3840Desc& kDescription>
constexpr auto Sensor3840Factory = DescribedModel<NewSensor3840Camera, kDescription>;

}  // namespace vantrel
