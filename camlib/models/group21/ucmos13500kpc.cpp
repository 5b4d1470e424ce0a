// UCMOS13500KPC's camera: a description on the two-board 4096 x 3288
// sensor's camera (the board's variant told apart at the open, request
// 0x2E). Its other board has a fixed clock: the speed writes the line alone
// and the exposure counts 48 clocks a microsecond at every speed; a failed
// clock program ends the start, a still ends with the restart word, and the
// exposure's lines are truncated.
#include "models/group21/ucmos13500kpc.h"

#include "models/cmos/sensor_4096_two_board_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos13500kpc {
namespace {

using twoboard4096::PlainSpeed;

// The line length by speed 0 to 5 and resolution: the variant's, the other
// board's (no clock multiplier).
constexpr uint32_t kVariantLines[6][3] = {{6000, 4200, 3000}, {5700, 3600, 2700}, {5400, 3300, 2400},
                                          {5100, 3000, 2100}, {4800, 2700, 1800}, {4500, 2400, 1500}};
constexpr PlainSpeed kPlainSpeeds[6] = {{0, {9300, 5200, 3200}}, {0, {9100, 5000, 3000}}, {0, {8900, 4800, 2800}},
                                        {0, {8700, 4600, 2600}}, {0, {8500, 4400, 2400}}, {0, {8300, 4200, 2200}}};
constexpr PlainSpeed kPlainOther = {0, {4500, 4500, 4500}};
constexpr uint32_t kPlainClocks[6] = {48, 48, 48, 48, 48, 48};
// The other board's clock.
constexpr RegRow kPlainClock[] = {{0x0300, 8}, {0x0302, 2}, {0x0308, 8}, {0x030A, 4}, {0x0304, 4}, {0x0306, 128}};

constexpr TwoBoard4096 kSensor = {kVariantLines,     kPlainSpeeds, kPlainOther, kPlainClocks,
                                  Rows(kPlainClock), true,         true,        true};
using Camera = TwoBoard4096Camera<kSensor>;

}  // namespace

ICam* NewUcmos13500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos13500kpc
