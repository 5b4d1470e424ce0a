// EXCCD00430KPA and EXCCD00430KPB (the same code): the interlaced
// 748-column CCD with a complementary-colour (GMCY) mosaic, read as two
// fields of 288 lines, odd rows first.
#include "models/ccd/ccd_camera.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr CcdSensor kExccd00430kpa = TwoFieldSensor({212, 960, 134, 26, 314}, 288);

}  // namespace

ICam* CreateExccd00430kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd00430kpa>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
