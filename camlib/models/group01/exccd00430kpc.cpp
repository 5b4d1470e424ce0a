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
  CcdSensor s;
  s.afe = &kAfeTwoField;
  s.timing = kFastest;
  s.speeds = &kSpeeds;
  s.slowClockMHz = 14.3182;
  s.fastClockMHz = 28.6364;
  s.exposure = CcdExposure::kClockCount;
  s.gainOutOfRange = 273;
  s.trigger = CcdTrigger::kGateOrHold;
  s.runMode = 2;
  s.start = CcdStart::kSpeed;
  s.frame = CcdFrame::kTwoField;
  s.frameBytes = 748 * 576;
  s.lineBytes = 748;
  s.linesPerField = 288;
  return s;
}();

}  // namespace

ICam* CreateExccd00430kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd00430kpc>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
