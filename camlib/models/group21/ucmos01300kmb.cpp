// UCMOS01300KMB's camera: the monochrome 1280 x 1024 sensor's camera whose
// speed sets the clock's line and the blanking; the board's legacy step 3
// does not decide its start.
#include "models/group21/ucmos01300kmb.h"

#include "models/cmos/mono_1280_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos01300kmb {
namespace {

// The sensor's set-up, then the whole sensor: rows 12 to 1035, columns 20
// to 1299, the blanking and the read mode.
constexpr RegRow kSetup[] = {{0x29, 1},  {0x3F, 0},    {0x40, 6},    {0x4A, 96}, {0x4E, 12}, {0x5F, 0},     {0x01, 12},
                             {0x02, 20}, {0x03, 1023}, {0x04, 1279}, {0x05, 48}, {0x06, 40}, {0x20, 0x9104}};
// Clocks of 24 a microsecond at both speeds, the speed request's index 0 at
// both; the line and the blanking by speed.
constexpr Mono1280Speed kSpeeds[] = {{24, 2977, 0, 1472}, {24, 1553, 0, 48}};

// q = gain / 5: q from 1 to 31 as it is; 0 and 32 to 61 as 64 + q / 2;
// beyond, 96.
uint16_t GainCode(uint16_t gain) {
  const uint32_t q = gain / 5u;
  if (q >= 1 && q <= 31) return static_cast<uint16_t>(q);
  return static_cast<uint16_t>(q <= 61 ? 64 + q / 2 : 96);
}

constexpr Mono1280 kSensor = {Rows(kSetup), kSpeeds, 2, GainCode, false};
using Camera = Mono1280Camera<kSensor>;

}  // namespace

ICam* NewUcmos01300kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos01300kmb
