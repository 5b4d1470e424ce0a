// UCMOS03100KPL's camera: the 2048 x 1536 sensor of the 1600 x 1200 one's
// register set, its whole area read 1:1, 2:1 or 4:1, whose speeds carry a
// blanking of their own below full size; a failed area row still leaves the
// read mode written.
#include "models/group21/ucmos03100kpl.h"

#include "models/cmos/sensor_1600_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos03100kpl {
namespace {

// By speed: the line at full size, 2:1 and 4:1 (a base line of 2417, 1719
// and 881 plus the speed's blanking, times the divider), the blanking at
// each, the divider. At 4:1 speed 5 the line is short enough that the
// longest exposures are held at the register's 65535 lines.
constexpr Sensor1600Speed kSpeeds[6] = {
    {{13264, 8272, 4920}, {899, 349, 349}, 0x8002}, {{7232, 4836, 3160}, {1199, 699, 699}, 0x8001},
    {{6632, 4136, 2460}, {899, 349, 349}, 0x8001},  {{3916, 2718, 1880}, {1499, 999, 999}, 0x8000},
    {{3616, 2418, 1580}, {1199, 699, 699}, 0x8000}, {{3316, 2068, 1230}, {899, 349, 349}, 0x8000}};

// The start: the clock, the reset pulse 10 ms each way and the read mode;
// the first failure ends it.
constexpr RegRow kStart[] = {{0x0A, 0x8000}, {0x0D, 1},      Pause(10),  {0x0D, 0}, Pause(10),
                             {0x20, 0},      {0x1E, 0x8040}, {0x4E, 48}, {0x49, 0}};
// The whole area: rows from 20, columns from 32, 2048 columns, 1536 rows.
constexpr RegRow kArea[] = {{0x01, 20}, {0x02, 32}, {0x04, 2047}, {0x03, 1535}};

constexpr Sensor1600 kSensor = {kSpeeds, 3,    3316, {100, 150, 150}, Rows(kStart), {0, 0x11, 3},
                                false,   true, true, Rows(kArea)};
using Camera = Sensor1600Camera<kSensor>;

}  // namespace

ICam* NewUcmos03100kpl(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos03100kpl
