// ITCMOS01760KMA: a 1600 x 1100 monochrome sensor behind a board with I/O
// lines (chip 0x432A): one resolution, the sensor's horizontal window
// counted from the right edge. Its main program is known only by its
// length and ends, so it runs against the simulator only.
#include <iterator>

#include "models/common/sensor_1760.h"
#include "models/group01/factories.h"

namespace vantrel {
namespace {

// 164 sensor records and the board's wait; the 153 between the ends are not
// known here.
constexpr RegRow kMain[] = {
    Page(4, 0x00, 0x05), Page(0x17, 0x03, 0x0F), Page(2, 0x05, 0x55), Page(0x11, 0x06, 0xF1),
    Page(8, 0x08, 0x4A), Page(8, 0x0A, 0x25), Unknown(153), Page(0x10, 0xF2, 0x4A),
    Page(0x10, 0xF4, 0x5D), Page(0x10, 0xF5, 0x00), Page(0x13, 0xF6, 0x00), Page(0x13, 0xF8, 0xFB),
    Pause(5),
};

constexpr IoBoard74Desc kBoard = Sensor1760Board(0x432A, 100, kMain, static_cast<uint16_t>(std::size(kMain)));

}  // namespace

ICam* CreateItcmos01760kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<IoBoard74<kBoard>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
