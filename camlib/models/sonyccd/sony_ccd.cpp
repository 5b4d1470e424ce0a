/*
 * Adjusts a region in place by the model's flags, 0 without a model.
 */
#include "models/sonyccd/sony_ccd.h"

#include "device/catalogue.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

HRESULT CSonyCcd::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

}  // namespace vantrel
