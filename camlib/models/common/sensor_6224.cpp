// The 6224 x 4168 sensor's conversion-gain switch, shared by every camera
// of the sensor (the pipeline's analogue gain picks the row; before a
// pipeline exists, unity).
#include "models/common/sensor_6224.h"

#include <algorithm>

#include "device/pl_pipeline.h"

namespace vantrel::sensor6224 {

HRESULT WriteConversionGain(CUsb& cam, PlBase& pl, bool hcg) {
  uint16_t gain = 100;
  WithPipeline(pl, [&](auto* p) { gain = p->settings.ExposureAGain; });
  const RegRow row = CgRow(std::max<uint16_t>(gain, 100), hcg);
  return cam.bWriteReg(row.reg, row.value);
}

}  // namespace vantrel::sensor6224
