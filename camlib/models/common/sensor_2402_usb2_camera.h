// The camera of the 0x2402 sensor's USB 2.0 boards (cmos/
// sensor_2402_usb2_camera.h): the generic camera on the CMOS transport,
// holding the CMOS board (opened with the legacy steps and the interface
// selected, without a real-time switch) and a sensor of its own: it is
// identified by reads of its own, its gain written after two of its
// registers are read back and its mode table follows the resolution's
// row, which no rule of the CMOS board's sensor reads.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/cmos/sensor_2402_usb2_camera.h"
#include "models/core/model_entry.h"

namespace vantrel {

ICam* NewSensor2402Usb2Camera(const Sensor2402Usb2& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const Sensor2402Usb2& kDescription>
inline constexpr auto Sensor2402Usb2Factory = DescribedModel<NewSensor2402Usb2Camera, kDescription>;

}  // namespace vantrel
