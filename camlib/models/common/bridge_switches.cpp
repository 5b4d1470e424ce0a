#include "models/common/bridge_switches.h"

namespace vantrel::bridgeswitch {
namespace {

// Page 0 byte 0x2D and page 6 byte 0x7F through the bridge: board register
// 0x1000 + page, the byte's address in the high half.
constexpr uint16_t kCgPage = 0x1000, kCgByte = 0x2D;
constexpr uint16_t kFullwellPage = 0x1006, kFullwellByte = 0x7F;
constexpr uint8_t kFullwellOn = 0x22;

}  // namespace

HRESULT SetConversionGain(CUsb& cam, int32_t mode) {
  const uint16_t on = (mode & 0xFF) != 0 ? 1 : 0;
  return cam.bWriteReg(kCgPage, static_cast<uint16_t>(kCgByte << 8 | on));
}

HRESULT SetHighFullwell(CUsb& cam, bool on) {
  return cam.bWriteReg(kFullwellPage, static_cast<uint16_t>(kFullwellByte << 8 | (on ? kFullwellOn : 0)));
}

}  // namespace vantrel::bridgeswitch
