// The camera of every CMOS-board model that is its sensor's description
// alone: the generic camera on the CMOS transport, holding the CMOS board
// and the sensor that reads the description.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/boards/cmos_sensor_desc.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

ICam* NewCmosCamera(const CmosSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model);

// The catalogue factory of a model that is its description, which the
// camera can run.
template <const CmosSensor& kDescription>
constexpr auto CheckedCmosFactory() {
  static_assert(Whole(kDescription), "a model's description names its board, clock, tables and windows");
  return DescribedModel<NewCmosCamera, kDescription>;
}
template <const CmosSensor& kDescription>
constexpr auto CmosFactory = CheckedCmosFactory<kDescription>();

}  // namespace vantrel
