/*
 * Builds one register row from the current gain and the requested conversion gain, then sends it;
 * nothing is cached between calls.
 */
#include "models/common/gain_range_cg.h"

#include <algorithm>

#include "device/pl_base.h"
#include "device/pl_pipeline.h"
#include "models/common/sensor_6224.h"

namespace vantrel::gainrange {

uint16_t GainInForce(const PlBase& pl, uint16_t lastApplied) {
  uint16_t gain = lastApplied;
  WithPipeline(pl, [&](const auto* p) { gain = p->settings.ExposureAGain; });
  // Raises a gain of 0 or 40 to 100, whichever source it came from.
  return std::max<uint16_t>(gain, 100);
}

HRESULT SetConversionGain(CUsb& cam, PlBase& pl, int32_t mode, uint16_t lastApplied) {
  // Higher bits of mode are ignored: 0x100 selects low, 0x101 high.
  const RegRow row = sensor6224::CgRow(GainInForce(pl, lastApplied), (mode & 0xFF) != 0);
  return cam.bWriteReg(row.reg, row.value);
}

}  // namespace vantrel::gainrange
