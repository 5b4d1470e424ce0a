// U3CMOS04900KPC's camera is U3CMOS04900KPA's: the same fixed window by
// resolution, link and bin/skip mode, line lengths, clock programs, four
// colour gains, still and frame read. A camera found under a row's second
// id skips the start's 0x0A, which that camera does too; a failed write of
// the start ends it only at the reset's raise, the clock program and 0x20.
#include "models/group21/u3cmos04900kpc.h"

#include "models/common/u3cmos04900kpa_camera.h"

namespace vantrel::group21::u3cmos04900kpc {

ICam* NewU3cmos04900kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return u3cmos04900kpa_camera::NewU3cmos04900kpaFewerStartChecks(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos04900kpc
