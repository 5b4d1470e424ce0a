// UCMOS05100KPD's camera: a description on the 2592 x 1944 sensor's USB 2.0
// camera (the sensor holds its window, read mode and blanking; its PLL
// follows the speed and the resolution; the exposure counts lines of twice
// the blanking plus the window's width at that clock; stills at speed 0's
// clock). This board's PLL and blankings are its own, a host's window at
// full size goes out with a blanking of its own, its standby ignores a
// failed row, and it has the real-time switch, the legacy start steps and
// the EEPROM requests 0x20 and 0x21.
#include "models/group19/ucmos05100kpd.h"

#include "models/cmos/sensor_5100_usb2_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group19::ucmos05100kpd {
namespace {

using sensor5100usb2::Mode;
using sensor5100usb2::Pll;

// The PLL's multiplier M and divider P by speed (rows, 0 to 6) and
// resolution (columns).
constexpr Pll kPlls[7][3] = {{{24, 24}, {28, 24}, {28, 24}}, {{28, 24}, {30, 24}, {30, 24}},
                             {{16, 12}, {20, 12}, {22, 12}}, {{18, 6}, {22, 6}, {22, 6}},
                             {{20, 6}, {26, 6}, {26, 6}},    {{22, 6}, {30, 6}, {30, 6}},
                             {{16, 4}, {23, 4}, {28, 4}}};

// By resolution: read `scale` rows and columns a pixel from its corner, the
// read mode and blanking binned (bin/skip mode 0) and skipped.
constexpr Mode kModes[3] = {
    {1, 54, 16, {0, 0}, {450, 450}}, {2, 66, 32, {0x11, 0x01}, {960, 620}}, {4, 66, 32, {0x33, 0x03}, {1600, 600}}};

// The blanking a host's window at resolution 0 is read with.
constexpr uint16_t kWindowBlank0 = 468;

constexpr Sensor5100Usb2 kSensor = {{},
                                    Rows(sensor5100usb2::kStart),
                                    {100, 141, 142, 100},
                                    false,
                                    0,
                                    nullptr,
                                    kPlls,
                                    kModes,
                                    {0, 0},
                                    kWindowBlank0,
                                    ProgramEnd::kQuiet,
                                    true,
                                    true,
                                    {0x20, 0x21}};
using Camera = Sensor5100Usb2Camera<kSensor>;

}  // namespace

ICam* NewUcmos05100kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos05100kpd
