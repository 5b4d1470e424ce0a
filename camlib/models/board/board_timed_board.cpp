/*
 * Handles opening, capabilities, the tone curve and paired software pulses for a board that times
 * its own frames. Requests go out through Usb(), while the trigger source and clock scale live in
 * the I/O part that Io() finds in the same camera object.
 */
#include "models/board/board_timed_board.h"

#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/tone_curve.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {

HRESULT BoardTimedBulkBoard::Open() {
  Io().clockScale = ioMHz_;
  return OpenWithChipCheck(Usb(), open_);
}

uint32_t BoardTimedBulkBoard::Caps(uint32_t) {
  if (!toneCurve_) return boardio::Caps(Usb());
  const uint32_t caps = boardio::Caps(Usb()) | devcap::kHdrKb;
  return Camera().CurrentPixelFormat() != pl::kRaw8 ? caps | devcap::kHostLut : caps;
}

bool BoardTimedBulkBoard::SetGamma(const uint16_t* table, uint32_t, HRESULT* hr) {
  if (!toneCurve_) return false;
  *hr = table ? SendCurvePoints(Usb(), table) : E_POINTER;
  return true;
}

HRESULT BoardTimedBulkBoard::PairPulseTrigger(uint16_t count, bool releases) {
  constexpr uint8_t kSoftwareSource = 5;
  CSonyCmos& usb = Usb();
  if (count == 0 || count == 0xFFFF)
    return boardio::Trigger(usb, Io(), count, boardio::kFrameCounter, false, false, releases);
  // The count is stored before the pulse rows go out; if storing fails, no pulse is sent.
  HRESULT hr = Io().SetIoReg03(count);
  if (hr < 0) return hr;
  if (Io().triggerSource == kSoftwareSource || (usb.triggerMode == 2 && usb.triggerParam != 0)) {
    if ((hr = SendPairRows(usb, ioboard::kPulseRows)) < 0) return hr;
  }
  return S_OK;
}

HRESULT BoardTimedBulkBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

// Usb() is widened to Cam, then cast sideways to CIoUsb; a camera object without that part makes
// the reference cast throw std::bad_cast.
CIoUsb& BoardTimedBulkBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<Cam&>(Usb())); }
uint8_t BoardTimedBulkBoard::StreamTriggerSource() { return Io().triggerSource; }

}  // namespace vantrel
