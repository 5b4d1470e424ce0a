// ITCMOS05000KMA: a 2448 x 2048 monochrome sensor on a 74.25 MHz clock,
// binning 2 x 2 itself for 1224 x 1024, behind a board with I/O lines: the
// bridged sensor's camera (sensor/bridged_io_desc.h) with its line
// lengths, its readout periods and its start-up lists. The sensor's main
// program is known only by its length and ends, so this model runs against
// the simulator only.
#include "models/group01/itcmos05000kma.h"
#include "models/group01/factories.h"
#include "models/sensor/bridged_io_desc.h"

namespace vantrel {
namespace {

using namespace group01::itcmos05000kma;

constexpr BridgedIoSensorDesc kSensor = [] {
  BridgedIoSensorDesc s{};
  s.io.open = kOpen;
  s.io.bracket = 0x08;
  s.io.roi = {8, 4, 1u << 0, 0, 0, 256, 32, false};  // the binned resolution is only aligned
  s.fullHeight = 2048;
  s.initialLine = 510;
  s.initialBase = 396;
  s.initialMinFrame = 2094;
  s.binnedMinFrame = 1070;
  s.baseLine[0][0][0] = 5470;
  s.baseLine[0][0][1] = 10940;
  s.baseLine[0][1][0] = 2780;
  s.baseLine[0][1][1] = 5560;
  s.baseLine[1][0][0] = 500;
  s.baseLine[1][0][1] = 1000;
  s.baseLine[1][1][0] = 396;
  s.baseLine[1][1][1] = 510;
  s.linePace[0] = 9000;
  s.linePace[1] = 900;
  s.readoutLines[0] = 2110;
  s.readoutLines[1] = 1082;
  s.binnedTopByVersion = true;
  s.main = Rows(kMain);
  s.setup = Rows(kModes);
  s.mode[0] = Rows(kFullReadout);
  s.mode[1] = Rows(kBinnedReadout);
  s.run = Rows(kRun);
  s.triggerTail = BridgedTriggerTail::kFifo;
  s.realtime = true;
  return s;
}();

}  // namespace

ICam* CreateItcmos05000kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewBridgedIoSensorCamera(kSensor, path, std::move(cfg), model);
}

}  // namespace vantrel
