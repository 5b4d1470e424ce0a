// MTR3CMOS02000KPA: the colour twin of MTR3CMOS02000KMA whose board ISP
// also sends RGB888 frames: board 0x1F01 switches the output, which triples
// the frame bytes and the line time. Its start program is known only by its
// length and its ends: the camera runs against the simulator only.
#include <iterator>

#include "models/group02/board_1616.h"
#include "models/group02/factories.h"

namespace vantrel {
namespace {

// 97 records; the 95 between these are not known here.
constexpr RegRow kStartProgram[] = {Page(2, 0x05, 0x55), Unknown(95), Page(0x19, 0x28, 0x01)};

// The ISP demosaics with method 1.
constexpr IoBoard74Desc kBoard = Board1616(kStartProgram, static_cast<uint16_t>(std::size(kStartProgram)), 1);

}  // namespace

ICam* CreateMtr3cmos02000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<IoBoard74<kBoard>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
