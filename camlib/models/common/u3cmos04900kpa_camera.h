// The camera of U3CMOS04900KPA's 2560 x 1922 CMOS sensor: the generic camera
// on the CMOS transport with a sensor of its own (u3cmos04900kpa_camera.cpp
// says why), which a model of a later group runs too with fewer checks in
// its start.
#pragma once

#include <memory>

#include "base/implcfg.h"

namespace vantrel {
struct ICam;
struct CamModel;
}  // namespace vantrel

namespace vantrel::u3cmos04900kpa_camera {

ICam* NewU3cmos04900kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
// The same camera whose start ends on a failed write only at the reset's
// raise, the clock program and 0x20.
ICam* NewU3cmos04900kpaFewerStartChecks(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel::u3cmos04900kpa_camera
