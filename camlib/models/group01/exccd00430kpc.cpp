// EXCCD00430KPC: the two-field GMCY CCD of EXCCD00430KPA with four line
// lengths, longer still for 12-bit samples (two bytes each, 1496-byte lines).
#include "models/ccd/ccd_camera.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr CcdTiming kFastest = {212, 960, 134, 26, 314};
constexpr CcdSpeedTiming kSpeeds = {kFastest, 3, 100, 700};

constexpr CcdSensor kExccd00430kpc = [] {
  CcdSensor s = TwoFieldSensor(kFastest, 288);
  s.speeds = &kSpeeds;
  s.speedRowZeroAt = -1;  // the program's own row
  s.slowClockMHz = 14.3182;
  s.fastClockMHz = 28.6364;
  s.trigger = CcdTrigger::kGateOrHold;
  s.start = CcdStart::kSpeed;
  return s;
}();

}  // namespace

ICam* CreateExccd00430kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd00430kpc>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
