// The camera of the C2630 family's bridge-chip sensor with 8-bit addresses
// and 16-bit values (c2630/row_clock_sensor.h): the generic camera on the
// CMOS transport, holding the C2630 board and a sensor of its own on the
// family's window base (common/c2630_window_sensor.h). Its own because its
// exposure counts rows of a clock factor that follows the speed, the link
// and the resolution, and its window writes the 2630 chip's whole timing
// record with the line it derives: no description of another board's
// sensor holds that.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/row_clock_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewRowClock2630Camera(const RowClockSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

template <const RowClockSensor& kSensor>
inline constexpr auto RowClockFactory = DescribedModel<NewRowClock2630Camera, kSensor>;

}  // namespace vantrel
