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

HRESULT BoardTimedBulkBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

CIoUsb& BoardTimedBulkBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<Cam&>(Usb())); }

}  // namespace vantrel
