// EXCCD01400KPA: a progressive 1360 x 1024 CCD with four line lengths at
// 28.6364 MHz, longer still for 12-bit samples, and its frame gate in FPGA
// register 0x000D. An unforced speed change to the index in force writes
// nothing.
#include "models/ccd/ccd_camera.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr CcdTiming kFastest = {474, 1834, 392, 30, 1054};
constexpr CcdSpeedTiming kSpeeds = {kFastest, 3, 100, 1466};

constexpr CcdSensor kExccd01400kpa = [] {
  CcdSensor s;
  s.afe = &kAfe1360;
  s.timing = kFastest;
  s.speeds = &kSpeeds;
  s.speedRowZeroAt = 3;
  s.slowClockMHz = s.fastClockMHz = 28.6364;
  s.exposure = CcdExposure::kLineTime;
  s.gainOutOfRange = 225;
  s.trigger = CcdTrigger::kGateOrHold;
  s.gate = 0x000D;
  s.start = CcdStart::kSpeed;
  s.unchangedSpeedIsNoop = true;
  s.frame = CcdFrame::kPerSample;
  return s;
}();

}  // namespace

ICam* CreateExccd01400kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd01400kpa>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
