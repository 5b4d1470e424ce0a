// The generic camera on the CMOS transport holding a C2630 board
// (board/c2630_board.h) and the sensor `makeSensor` makes on it: the
// camera of every C2630 model.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/c2630_board.h"

namespace vantrel {

struct CamModel;
struct ICam;
class C2630Board;
class Sensor;

using C2630SensorMaker = std::function<std::unique_ptr<Sensor>(C2630Board&)>;
// `requestSlots`: the block reads in flight (0: the description's).
ICam* NewC2630BoardCamera(const C2630BoardDesc& board, uint32_t requestSlots, const C2630SensorMaker& makeSensor,
                          const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
