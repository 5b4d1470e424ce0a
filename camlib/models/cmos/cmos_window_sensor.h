// The CMOS boards' window models as descriptions: a SonySensor (the same
// register rows, rules and steps) on a named CMOS board
// (models/boards/cmos_window_boards.h), run by the generic CMOS camera with
// the sensor that reads the description (common/cmos_window_camera.cpp). A
// model includes this header and names CmosWindowFactory<board, sensor>.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/boards/cmos_window_boards.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {

// A model: its board and its sensor's description.
struct CmosWindowModel {
  const CmosBoardDesc* board;
  const SonySensor* sensor;
};
template <const CmosBoardDesc& kBoard, const SonySensor& kSensor>
inline constexpr CmosWindowModel kCmosWindowModel = {&kBoard, &kSensor};

// The generic CMOS camera on the model's board running its sensor.
ICam* NewCmosWindowCamera(const CmosWindowModel& model, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* row);

template <const CmosBoardDesc& kBoard, const SonySensor& kSensor>
inline constexpr auto CmosWindowFactory = DescribedModel<NewCmosWindowCamera, kCmosWindowModel<kBoard, kSensor>>;

}  // namespace vantrel
