/*
 * Writes lists of board registers over USB, with the exposure time choosing which pair of lists a
 * trigger runs, one before the flush and one after it.
 */
#include "models/board/board_1001_board.h"

#include "device/caps.h"
#include "models/boards/board1001_map.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {
namespace {

namespace m = board1001;

// Board rows one write at a time, stopping at the first failed one.
template <size_t N>
HRESULT RunRows(CUsb& usb, const RegRow (&rows)[N]) {
  return RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows),
                        [&usb](ProgramTarget, uint16_t reg, uint16_t value) { return usb.bWriteReg(reg, value); });
}

}  // namespace

HRESULT Board1001Board::Open() { return OpenWithChipCheck(Usb(), m::kOpen); }

uint32_t Board1001Board::Caps(uint32_t) { return BoardCapsOf(Usb(), {0, devcap::kTailLight, m::kTailLightVersion}); }

HRESULT Board1001Board::Trigger(uint16_t count) {
  CSonyCmos& usb = Usb();
  // A count of 1 at exactly the threshold still takes the ordinary path, as does a count of 2 at
  // any exposure.
  const bool longSingle = count == 1 && Camera().ExposureTime() > m::kLongSingleExposureUs;
  // The count goes last, after the pause and both arm rows; 0 has no case of its own and is
  // written as it stands.
  const RegRow arm[] = {m::kRearmPause, m::kArmRows[0], m::kArmRows[1], {bulkreg::kFrameCounter, count}};
  HRESULT hr;
  // One flag picks both lists, so the opening rows always match the run rows.
  if ((hr = longSingle ? RunRows(usb, m::kLongTriggerOpen) : RunRows(usb, m::kTriggerOpen)) < 0 || (hr = Flush()) < 0 ||
      (hr = longSingle ? RunRows(usb, m::kLongTriggerRun) : RunRows(usb, arm)) < 0)
    return hr;
  return S_OK;
}

}  // namespace vantrel
