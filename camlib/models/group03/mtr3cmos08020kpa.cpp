// MTR3CMOS08020KPA: the colour 2832 x 2832 sensor of sensor_2832.h with
// chip 0x546A. Its second start program is known only by its ends: the
// camera runs against the simulator only.
#include "models/group03/factories.h"
#include "models/group03/sensor_2832.h"

namespace vantrel {
namespace {

using sensor2832::Sen;

// 139 records; the 129 between these are not known here.
constexpr RegRow kProgram2[] = {
    Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x023C, 0x02), Sen(0x02D0, 0x28), Sen(0x02D1, 0x0B),
    Sen(0x02D2, 0x28), Sen(0x02D3, 0x0B), Sen(0x02E5, 0x02), Sen(0x0400, 0x15), Unknown(129),
    Sen(0x1C34, 0x0A)};

constexpr IoBoard74Desc kBoard = sensor2832::Board(0x546A, kProgram2);

class Mtr3cmos08020kpa : public Sensor2832<kBoard> {
 public:
  using Sensor2832::Sensor2832;
};

}  // namespace

ICam* CreateMtr3cmos08020kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos08020kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
