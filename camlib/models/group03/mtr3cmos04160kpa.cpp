// MTR3CMOS04160KPA: a colour 2032 x 2046 sensor (chip 0x1200) behind the
// board's bridge registers, read in full or binned 2 x 2 (the board reads
// twice the rows), on the earlier link-trained board: its timing registers
// one above the later board's, the single window in its crop and readout
// rows, the USB 2.0 row's own shortest frames. Description data only.
#include <iterator>

#include "device/caps.h"
#include "models/common/mtr3cmos04160kpa.h"
#include "models/common/trained_1200_desc.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = mtr3cmos04160kpa::kOpen;
  s.roi = {8, 4, kAllResolutions, 0, 0, 264, 32, false};
  return s;
}

constexpr Trained1200Desc Board() {
  using namespace mtr3cmos04160kpa;
  Trained1200Desc d{};
  d.sensor = IoSensor();
  d.columns = 2032;
  d.rows = 2046;
  d.train = 0x7100;
  d.trainRetry = 0x6500;
  d.apply = 0x7300;
  d.release = 0x7500;
  d.frameRows = kFrameRows;
  d.extraLines = kExtraLines;
  d.linesLow = kLinesLow;
  d.sequencerTailHigh = kSequencerTailHigh;
  d.sequencerTailLow = kSequencerTailLow;
  d.exposureTailBase = 2048;
  d.setUp = kSetUp;
  d.setUpCount = static_cast<uint8_t>(std::size(kSetUp));
  d.ispSetup = true;
  d.columnModeByRes = true;
  d.slowFrame[0] = 11712;
  d.slowFrame[1] = 2938;
  d.caps = kIoBoardCaps | devcap::kHdrKb;
  return d;
}
constexpr Trained1200Desc kBoard = Board();

}  // namespace

ICam* CreateMtr3cmos04160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewTrained1200Camera(kBoard, path, std::move(cfg), model);
}

}  // namespace vantrel
