// UCMOS01300KMA's camera: the monochrome 1280 x 1024 sensor's camera with a
// line of 2308 clocks at both speeds.
#include "models/group20/ucmos01300kma.h"

#include "models/cmos/mono_1280_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos01300kma {
namespace {

// The whole sensor: rows 12 to 1035, columns 20 to 1299, the blanking and
// the read mode.
constexpr RegRow kWindow[] = {{0x01, 12},  {0x02, 20}, {0x03, 1023},  {0x04, 1279},
                              {0x05, 803}, {0x06, 31}, {0x20, 0x1104}};
// A line is 2308 clocks: 24 a microsecond at the slow speed (request index
// 0), 48 at the fast (index 1).
constexpr Mono1280Speed kSpeeds[] = {{24, 2308, 0}, {48, 2308, 1}};

// q = gain / 5: q from 1 to 64 as it is, from 65 to 128 as q / 2 + 64,
// else unity (20).
uint16_t GainCode(uint16_t gain) {
  const uint32_t q = gain / 5u;
  return static_cast<uint16_t>(q >= 1 && q <= 64 ? q : q >= 65 && q <= 128 ? q / 2 + 64 : 20);
}

constexpr Mono1280 kSensor = {Rows(kWindow), kSpeeds, 2, GainCode};
using Camera = Mono1280Camera<kSensor>;

}  // namespace

ICam* NewUcmos01300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos01300kma
