// EXCCD00430KMA and EXCCD00430KMB: the interlaced 748-column CCD read as two
// fields of 289 lines, odd rows first. Their program differs from the
// 576-line cameras' in the pulse rows and two exchanged pattern rows; the
// first counts the frame's blocks from the resolution, the second from the
// frame's bytes.
#include "models/ccd/ccd_camera.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr AfeReplacement kRows[] = {{0x52C, 0x1060}, {0x538, 0x820}};

constexpr CcdSensor Fields578(bool blocksFromWindow) {
  CcdSensor s = TwoFieldSensor({212, 960, 133, 25, 314}, 289);
  s.afeRows.rows = kRows;
  s.afeRows.count = 2;
  s.afeRows.pulseLow = 0x2A;
  s.blocksFromWindow = blocksFromWindow;
  return s;
}

constexpr CcdSensor kExccd00430kma = Fields578(true);
constexpr CcdSensor kExccd00430kmb = Fields578(false);

}  // namespace

ICam* CreateExccd00430kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd00430kma>>>(path, std::move(cfg), model);
}
ICam* CreateExccd00430kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd00430kmb>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
