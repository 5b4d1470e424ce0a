// The camera of every CMOS-board model that is its sensor's description
// alone: the generic camera on the CMOS transport, holding the CMOS board
// and the sensor that reads the description.
#pragma once

#include <functional>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/cmos_sensor_desc.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
class CmosLogicBoard;
class Sensor;

ICam* NewCmosCamera(const CmosSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model);

// The same camera for a sensor that writes its own rows: the CMOS board of
// `board`, and the sensor `makeSensor` makes on it.
using CmosSensorMaker = std::function<std::unique_ptr<Sensor>(CmosLogicBoard&)>;
ICam* NewCmosBoardCamera(const CmosBoardDesc& board, const CmosSensorMaker& makeSensor, const char16_t* path,
                         std::unique_ptr<Implcfg> cfg, const CamModel* model);

// The catalogue factory of a model that is its description, which the
// camera can run.
template <const CmosSensor& kDescription>
constexpr auto CheckedCmosFactory() {
  static_assert(Whole(kDescription), "a model's description names its board, clock, tables and windows");
  return DescribedModel<NewCmosCamera, kDescription>;
}
template <const CmosSensor& kDescription>
inline constexpr auto CmosFactory = CheckedCmosFactory<kDescription>();

}  // namespace vantrel
