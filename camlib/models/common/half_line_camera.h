// The camera of the half-line sensors (cmos/half_line_camera.h): the
// generic camera on the CMOS transport, holding the CMOS board (opened with
// a port reset, its frames on endpoint 1, a still's second frame kept) and
// a sensor of its own: its speed changes the clock multiplier with the
// stream held and its exposure doubles the line it holds while the count
// passes 16 bits, which no rule of the CMOS board's sensor does.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/cmos/half_line_camera.h"
#include "models/core/model_entry.h"

namespace vantrel {

ICam* NewHalfLineCamera(const halfline::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model);

template <const halfline::Description& kDescription>
inline constexpr auto HalfLineFactory = DescribedModel<NewHalfLineCamera, kDescription>;

}  // namespace vantrel
