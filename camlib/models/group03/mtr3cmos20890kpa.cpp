// MTR3CMOS20890KPA: a colour 5280 x 3956 sensor (chip 0x1291) read in full,
// binned 2 x 2 (2640 x 1978) or 3 x 3 (1760 x 1318), behind the bridge of
// MTR3CMOS20210KPB's I/O-line board, whose trigger, frame memory and
// sequencer it shares; the 5280-column sensors' camera (sensor_5280.cpp)
// runs it: the shutter in whole lines at 2 x 2 and in fours at full
// resolution and 3 x 3, the board's ISP set up at every start. Its readout
// programs are known only by their ends: the camera runs against the
// simulator only.
#include <iterator>

#include "models/group03/factories.h"
#include "models/group03/sensor_5280_desc.h"

namespace vantrel {
namespace {

using sensor5280::Sen;

// The readout program of each resolution: 205 records that differ only in
// the first, the readout mode; the 183 between these are not known here.
template <uint8_t kMode>
constexpr BulkRecord kReadout[] = {
    Sen(0x0003, kMode), Sen(0x0004, 0x10), Sen(0x0062, 0x3E), Sen(0x0065, 0x20), Sen(0x00FC, 0x01), Sen(0x0FCE, 0x50),
    Sen(0x0FDC, 0x69),  Sen(0x0FDE, 0x89), Sen(0x1008, 0x00), Sen(0x100A, 0x01), Sen(0x100C, 0x01), Sen(0x100E, 0x02),
    BulkUnknown(183),   Sen(0x18F1, 0x00), Sen(0x1950, 0x01), Sen(0x198C, 0x01), Sen(0x19C4, 0x03), Sen(0x19C6, 0x01),
    Sen(0x1EFA, 0x00),  Sen(0x1EFB, 0x00), Sen(0x1EFC, 0x01), Sen(0x1F34, 0xFF), Sen(0x1F35, 0x0F)};
static_assert(std::size(kReadout<0>) - 1 + 183 == 205, "the readout program's length");
constexpr auto kReadoutCount = static_cast<uint16_t>(std::size(kReadout<0>));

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
