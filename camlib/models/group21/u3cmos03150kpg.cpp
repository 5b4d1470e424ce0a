// U3CMOS03150KPG's camera is U3CMOS03150KPE's: the same sensor program,
// windows, line lengths by link, clock multipliers, gain codes, still and
// frame read; only the product ids differ, and the camera reads the link
// from the row it is built from.
#include "models/group21/u3cmos03150kpg.h"

#include "models/common/u3cmos03150kpe_camera.h"

namespace vantrel::group21::u3cmos03150kpg {

ICam* NewU3cmos03150kpg(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return u3cmos03150kpe_camera::NewU3cmos03150kpe(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos03150kpg
