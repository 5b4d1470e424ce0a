// MTR3CMOS02000KMA: a monochrome 1616 x 1240 sensor (chip 0x432A) on the
// 74.0371 MHz I/O-line board the ITCMOS cameras use: a line time that
// follows the bandwidth, a precise frame rate, a conversion-gain switch, an
// exposure sequencer and strobe delays derived from each exposure. The
// sensor's horizontal axis runs from the right. Its start program is known
// only by its length and some rows: the camera runs against the simulator
// only.
#include <iterator>

#include "models/common/io_board_74.h"
#include "models/group02/factories.h"

namespace vantrel {
namespace {

// 97 records; the 86 between these are not known here.
constexpr RegRow kStartProgram[] = {
    Page(2, 0x05, 0x55), Page(2, 0x10, 0x81), Page(2, 0x11, 0x0E), Page(2, 0x12, 0x20),
    Page(2, 0x13, 0x07), Page(2, 0x14, 0x49), Page(2, 0x15, 0x3B), Page(2, 0x3C, 0x09),
    Unknown(86),         Page(0x18, 0x46, 0x6F), Page(0x18, 0x64, 0x5F), Page(0x19, 0x28, 0x01),
};

constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, board74::Sensor(0x432A), 1616, 1240, 640, 12, 64, 0, 100, 0, {{650, 650}, {650, 650}},
                     {3200, 3200}, 0, 0, 1, 16, {{0x06, 0x04}, {0x06, 0x04}}, kStartProgram,
                     static_cast<uint16_t>(std::size(kStartProgram))};
  d.setupLevel = 0x02;
  d.setupLevel645 = 0x03;
  d.fullModeCode = 0x09;
  d.binning = false;
  d.windowFromRight = true;
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  return d;
}();

}  // namespace

ICam* CreateMtr3cmos02000kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<IoBoard74<kBoard>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
