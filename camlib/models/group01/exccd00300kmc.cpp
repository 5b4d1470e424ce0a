// EXCCD00300KMC and EXCCD00300KPA (mono and colour, the same code): the
// 640 x 480 CCD with four line lengths at one 28.6364 MHz clock, longer still
// for 12-bit samples, and the exposure resolved to single clocks: whole lines
// and the position of the shutter inside the last one.
#include "models/ccd/ccd_camera.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr CcdTiming kFastest = {205, 845, 116, 25, 505};
constexpr CcdSpeedTiming kSpeeds = {kFastest, 3, 100, 600};

constexpr CcdSensor kExccd00300kmc = [] {
  CcdSensor s;
  s.afe = &kAfe640;
  s.timing = kFastest;
  s.speeds = &kSpeeds;
  s.slowClockMHz = s.fastClockMHz = 28.6364;
  s.exposure = CcdExposure::kClocks;
  s.exposureOffset = 520;
  s.shortestTail = 125;
  s.tailReplacement = 107;
  s.gainOutOfRange = 225;
  s.trigger = CcdTrigger::kGate;
  s.start = CcdStart::kSpeed;
  s.frame = CcdFrame::kFixed;
  s.frameBytes = 640 * 480;
  return s;
}();

}  // namespace

ICam* CreateExccd00300kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd00300kmc>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
