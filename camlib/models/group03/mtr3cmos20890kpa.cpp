// MTR3CMOS20890KPA: a colour 5280 x 3956 sensor (chip 0x1291) read in full,
// binned 2 x 2 (2640 x 1978) or 3 x 3 (1760 x 1318), behind the bridge of
// MTR3CMOS20210KPB's I/O-line board, whose trigger, frame memory and
// sequencer it shares; the 5280-column sensors' camera (sensor_5280.cpp)
// runs it: the shutter in whole lines at 2 x 2 and in fours at full
// resolution and 3 x 3, the board's ISP set up at every start. Its readout
// programs are known only by their ends: the camera runs against the
// simulator only.
#include "models/group03/mtr3cmos20890kpa.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

using mtr3cmos20890kpa::kReadout;
using mtr3cmos20890kpa::kReadoutCount;

// By readout: the first line (y + 86, (y + 26) x 2, (y + 18) x 3), the
// lines (h + 56, 44, 56), the crop column (x + 64, 36, 24) / 4 and row (97,
// 63, 53); the shutter in fours with 12 lines kept, in pairs with 6 at
// 2 x 2; line lengths of full bandwidth [USB 2.0][high bit depth].
constexpr Sensor5280Desc kCamera = {
    sensor5280::Board(5280, 3956, 4224, 0),
    {{kReadout<0x0E>, kReadoutCount, 0, 1, 0, 86, 0, 56, 64, 97, 4, 12, {{998, 1996}, {10400, 21800}}},
     {kReadout<0x03>, kReadoutCount, 1, 2, 0, 52, 0, 44, 36, 63, 2, 6, {{480, 960}, {4912, 9824}}},
     {kReadout<0x05>, kReadoutCount, 2, 3, 0, 54, 0, 56, 24, 53, 4, 12, {{308, 616}, {3952, 6904}}}},
    3,
    true};

}  // namespace

ICam* CreateMtr3cmos20890kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return Sensor5280Factory<kCamera>(path, std::move(cfg), model);
}

}  // namespace vantrel
