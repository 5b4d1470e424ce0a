// MTR3CMOS05010KPA: the colour 2448 x 2048 sensor on the fourth I/O-line
// board, with three I/O lines and a packed 12-bit format. Boards whose
// version word has a low byte of 100 or more start the sensor in another
// mode, demosaic on the board in their own way and take a region's height as
// it is. The sensor program is known only in part: the camera runs against
// the simulator only.
#include "models/group03/board_2448.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

constexpr Board2448Desc kBoard = {0, 9, 13, 0x26, true};

class Mtr3cmos05010kpa : public Board2448Model<Mtr3cmos05010kpa, Board2448> {
 public:
  Mtr3cmos05010kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Board2448Model(kBoard, model, cfg, path) {}
};

}  // namespace

ICam* CreateMtr3cmos05010kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos05010kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
