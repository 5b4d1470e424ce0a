// The camera of the C2630 family's bridge-chip sensor with four colour gains
// in bands (c2630/colour_gain_sensor.h): the generic camera on the CMOS
// transport, holding the C2630 board (opened with the legacy start steps
// asked, waiting after the close on early boards) and a sensor of its own on
// the family's window base (common/c2630_window_sensor.h). Its own because
// its exposure counts lines of the speed's clock factor with the line
// doubled past 16 bits of lines until the next window sets it again, and
// its window writes the line of the resolution, link and bin/skip choice
// with the 2630 chip's whole timing record: no description of another
// board's sensor holds that.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/colour_gain_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewColourGain2630Camera(const ColourGainSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const ColourGainSensor& kSensor>
inline constexpr auto ColourGainFactory = DescribedModel<NewColourGain2630Camera, kSensor>;

}  // namespace vantrel
