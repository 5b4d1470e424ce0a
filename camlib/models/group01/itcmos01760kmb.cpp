// ITCMOS01760KMB: the faster ITCMOS01760 board (chip 0x425A, up to 180
// frames a second) with exposures of 1 to 5 us through the sensor's short
// exposure register set, up to eight regions read out at once, dual-gain
// (HDR) formats, a low-power sensor mode and a self-trigger mode in which
// the sensor fires on brightness in a sensing window. Its main program is
// known only by its length and ends, so it runs against the simulator only.
#include <iterator>

#include "models/common/sensor_1760.h"
#include "models/group01/factories.h"

namespace vantrel {
namespace {

// 164 sensor records; the 152 between the ends are not known here.
constexpr RegRow kMain[] = {
    Page(2, 0x10, 0x81),    Page(2, 0x11, 0x0E),    Page(2, 0x12, 0x20),    Page(2, 0x13, 0x07),
    Page(2, 0x14, 0x49),    Page(2, 0x15, 0x3B),    Unknown(152),           Page(0x19, 0x27, 0x0B),
    Page(0x19, 0x28, 0x01), Page(0x19, 0x30, 0xB8), Page(0x19, 0x34, 0x5F), Page(0x19, 0x38, 0xB8),
    Page(0x19, 0x3C, 0x5F),
};

constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d =
      Sensor1760Board(0x425A, sensor1760::kTriggerExtra, kMain, static_cast<uint16_t>(std::size(kMain)));
  d.triggerCode = 0x61;
  return d;
}();

// The sensor window 8 columns wider than the output and its height in
// whole units of 16 lines.
constexpr Sensor1760Variant kVariant{};

}  // namespace

ICam* CreateItcmos01760kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1760<kBoard, kVariant>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
