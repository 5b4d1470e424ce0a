// The 3040 x 2048 camera of 2.4 um pixels without a fan, colour
// E3CMOS06230KPA and mono E3CMOS06230KMB with their second revisions
// E3CMOS06230KPB and E3CMOS06230KMC: the board times lines of 27 MHz ticks
// (0x8000) and frames (0x4000/0x5000) and gates its stream at 0x0A00; the
// sensor behind the board's I2C master windows the whole readout itself,
// the binned readout is the board's crop. The revisions differ in the
// frame's margin, the window's least height and the board's thermometer;
// the mono first revision alone fails its start-up on the video gate.
// Description data only; the camera (e3cmos06230kpa_kpb_kmb_kmc.cpp) is
// compiled once.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/sensor_3040_window.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"
#include "models/group14/device_io.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace group14 {

// The line length counts ticks of this clock.
constexpr uint32_t kSensor3040TickMHz = 27;

struct Sensor3040Revision {
  const DeviceIo* io = nullptr;  // the open and frame form of the model's rows
  uint16_t frameMargin = 0;      // the whole readout's frame: the window's rows and these
  int32_t minHeight = 0;         // the whole readout's least window height
  bool boardThermometer = false;
  bool gateEndsStart = false;  // a failing video gate is the start-up's result
};

ICam* NewSensor3040RevisionCamera(const Sensor3040Revision& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                  const CamModel* model);

template <const Sensor3040Revision& kDescription>
inline constexpr auto Sensor3040RevisionFactory = DescribedModel<NewSensor3040RevisionCamera, kDescription>;

}  // namespace group14
}  // namespace vantrel

namespace vantrel::group14 {

// E3CMOS06230KPA, KPB, KMB and KMC: E3CMOS06230KMA's board without the
// tag (4 bytes after each frame), lines of 27 MHz ticks.
template <const vantrel::modelrows::Model& kEntry, const vantrel::group14::Sensor3040Revision& kRevision>
constexpr SimProfile Sensor3040BoardProfile() {
  namespace s3040 = vantrel::sensor3040;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoardProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, kRevision.io->open.reg, kRevision.io->open.id)
      .Sensor(s3040::kFullWidth, s3040::kFullHeight, (kRow.model.flag & vantrel::modelflag::kMono) != 0, 14)
      .NarrowSamplesAlsoAt(s3040::kBinnedMode[0])
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, s3040::kCropColumnUnit)
      .Timing(vantrel::group14::kSensor3040TickMHz * 1000, vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow)
      .Trailer(kRevision.io->extraBytes)
      .SensorShutter({s3040::reg::kShutter, 3, {true, 0}, true});
}

}  // namespace vantrel::group14
