// EXCCD00300KMA (and its triggered twin, internal name exccd00300kmb): the
// 640 x 480 CCD on one fixed line of 845 clocks, its pixel clock halved at
// speed index 0. Only the twin has a frame gate, so only it triggers.
#include "models/ccd/ccd_camera.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr CcdTiming kVga = {205, 845, 116, 25, 505};
constexpr AfeReplacement kRowsKma[] = {{0x006, 0x1EC}, {0x037, 0x2A}, {0x038, 0x420}};
constexpr AfeReplacement kRowsKmb[] = {{0x006, 0x1EC}, {0x038, 0x420}};

constexpr CcdSensor Vga(const AfeReplacement* rows, size_t count, CcdTrigger trigger) {
  CcdSensor s;
  s.afe = &kAfe640;
  s.afeRows.rows = rows;
  s.afeRows.count = count;
  s.timing = kVga;
  s.speedRowZeroAt = 1;
  s.slowClockMHz = 14.3182;
  s.fastClockMHz = 28.6364;
  s.exposure = CcdExposure::kLineTime;
  s.gainOutOfRange = 225;
  s.trigger = trigger;
  s.frame = CcdFrame::kPerSample;
  return s;
}

constexpr CcdSensor kExccd00300kma = Vga(kRowsKma, 3, CcdTrigger::kNone);
constexpr CcdSensor kExccd00300kmb = Vga(kRowsKmb, 2, CcdTrigger::kGate);

}  // namespace

ICam* CreateExccd00300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd00300kma>>>(path, std::move(cfg), model);
}
ICam* CreateExccd00300kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdModel<kExccd00300kmb>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
