/*
 * Sets the sensor's conversion gain over I2C.
 */
#include "models/common/cooled_4700.h"

namespace vantrel::cooled4700 {

// Any nonzero mode, even -1, writes 1.
HRESULT SetSensorCg(CUsb& cam, int32_t mode) { return cam.bWriteSonyI2C(kSensorCg, mode ? 1 : 0); }

}  // namespace vantrel::cooled4700
