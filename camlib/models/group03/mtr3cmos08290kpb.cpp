// MTR3CMOS08290KPB: a colour 3840 x 2160 sensor of 2.9 um pixels (chip
// 0x585A, binned 2 x 2 to 1920 x 1080) with a conversion-gain switch and a
// black level, on the I/O-line board whose sensor, lines, frame rates and
// I/O timing all run on a 24 MHz clock. Burst trigger, exposure sequencer,
// precise frame rate and line times from the bandwidth as on the 74.25 MHz
// board; the board's frame timing counts from the frame's end, the sensor's
// columns from the right, and the open reads the board's OEM identifier.
// Its long start program is known only by its ends: the camera runs
// against the simulator only.
#include <iterator>

#include "models/group03/board_3840_24.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

using board3840at24::S;

// 216 records; the 210 between these are not known here.
constexpr BulkRecord kProgram2[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), BulkUnknown(210),
                                    S(0x5222, 0x91), S(0x5224, 0x87), S(0x5226, 0x82)};

class Mtr3cmos08290kpb : public Board3840At24<Mtr3cmos08290kpb> {
 public:
  static constexpr board3840at24::Crop kCrop = {21, 11};

  Mtr3cmos08290kpb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Board3840At24(board3840at24::kSensor, 2250, 240, model, cfg, path) {
    winW_ = board3840at24::kFullWidth;
  }

  HRESULT SensorInit(uint32_t) override { return StartUp(kProgram2, std::size(kProgram2), true); }  // ICam 194
};

}  // namespace

ICam* CreateMtr3cmos08290kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos08290kpb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
