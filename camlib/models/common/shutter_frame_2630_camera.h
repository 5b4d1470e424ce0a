// The camera of the C2630 family's bridge-chip sensor that counts its
// shutter back from the frame's end (c2630/shutter_frame_sensor.h): the
// generic camera on the CMOS transport, holding the C2630 board and a
// sensor of its own on the family's window base
// (common/c2630_window_sensor.h). Its own because its exposure derives the
// frame length from the window's height, its gain follows a conversion gain
// that scales it (written with the gain, and first in a still switch), and
// its window is the sensor's own rows or a scaled one: no description of
// another board's sensor holds that.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/shutter_frame_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewShutterFrame2630Camera(const ShutterFrameSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model);

template <const ShutterFrameSensor& kSensor>
inline constexpr auto ShutterFrameFactory = DescribedModel<NewShutterFrame2630Camera, kSensor>;

}  // namespace vantrel
