// The LED light source and the firmware updater: a board with a chip
// identifier and a version word and nothing of their own beyond the camera
// object's generic operations (LED state, registers, EEPROM, flash update).
#include "models/accessory/accessories.h"

namespace vantrel {
namespace {

constexpr uint16_t kLightChipRegister = 0xFFFF;  // read as an FPGA register
constexpr uint16_t kLightVersionRegister = 0xFEFF;
constexpr uint16_t kUpdaterVersionRegister = 0xFE00;

}  // namespace

HRESULT CLEDLIGHTSOURCE::OpenUSB() {
  const HRESULT hr = bOpenUSB(kUsb.legacyStart, kUsb.selectInterface);
  if (hr < 0) return hr;
  const HRESULT poll = ChipPollAtOpen(*this, kLightChipRegister, TimedChipPoll(kUsb.chipId));
  if (poll < 0) return poll;
  return bReadFPGA(kLightVersionRegister, &fpgaVersion);
}

HRESULT CFwUpdator::OpenUSB() {
  const HRESULT hr = UsbOpenWithChipId(*this, kUsb);
  if (hr < 0) return hr;
  return bReadReg(kUpdaterVersionRegister, &fpgaVersion);
}

ICam* CreateLedLightSource(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplLEDLIGHTSOURCE>(path, std::move(cfg), model);
}

ICam* CreateFwUpdator(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplFwUpdator>(path, std::move(cfg), model);
}

}  // namespace vantrel
