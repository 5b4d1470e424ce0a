// The short-wave-infrared cameras' board (chip 0x331B), which runs its
// sensor itself: the host never writes a sensor register, only the board's
// window, frame memory and transfer layout, the exposure in microseconds
// with the precise frame rate, the trigger unit and I/O lines, the cooler
// and fan, and the board's corrections (fixed-pattern noise, defects,
// denoise, CDS, anti-shutter, conversion gain). Samples travel as RAW8,
// RAW14 or packed 12-bit. The models on it differ in their I/O clock,
// capability word, frame-rate limit, frame memory and transfer units, fan,
// and in a few steps a description names (a bias calibrated in the EEPROM,
// a gain that drives the bias, a frame flag in the trailer). Its
// description is boards/swir_board.h; the models on it are the generic USB
// camera holding the board (board/swir_331b_board.h) and the sensor it runs
// (swir_board.cpp).
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/caps.h"
#include "device/sim_profile.h"
#include "models/board/swir_331b_board.h"
#include "models/boards/io_board.h"
#include "models/boards/swir_board.h"
#include "models/boards/swir_board_map.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel {

// The family camera running `desc` (defined once, with the camera).
ICam* NewSwirBoardCamera(const SwirBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

// The catalogue factory of a model that is its description.
template <const SwirBoardDesc& kDescription>
inline constexpr auto SwirBoardFactory = DescribedModel<NewSwirBoardCamera, kDescription>;

// The short-wave-infrared board that runs its sensor itself: chip 0x331B
// in 0xFF00, 14-bit samples in 16 bits while 0x0200 is set and packed while
// 0x1F02 is 1 as well, the window in pixels (0x0800, 0x0900), frames paced
// by the exposure in microseconds (0x5200/0x5300) and the precise rate
// (0x5100), the trigger unit in 0xEC00 at the model's I/O clock, no frames
// before 0xEE00; the cooled I/O-line boards' cooler (the thermometer at
// 0x4000, the TEC, fan and heater beside it); the row and its USB 2.0 twin.
template <const vantrel::modelrows::Model& kEntry, const vantrel::SwirBoardDesc& kBoard>
constexpr SimProfile SwirBoardProfile() {
  namespace s = vantrel::swirboard;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SimProfile(kRow.pid[0], kEntry.Row(true).pid[0])
      .Endpoint(1)
      .Chip(simchip::kBoard, s::kOpen.reg, s::kChipId)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), true, 14)
      .WideSamplesAt(s::reg::kWideSamples)
      .PackedWhenWideAt(s::reg::kSampleForm, s::kFormOther)
      .Trailer(s::kTrailerBytes)
      .FlaggedTrailer(kBoard.flaggedTrailer)
      .Crop(s::reg::kCropWidth, s::reg::kCropHeight, 1)
      .BulkTarget(vantrel::kBoardTarget)
      .SelfTimed(s::reg::kExposureHigh, s::reg::kExposureLow, s::reg::kFrameRate)
      .IoUnit(s::reg::kTriggerOn, kStrobeOutput, static_cast<uint32_t>(kBoard.ioMHz * 1000 + 0.5),
              vantrel::ioboard::kStream)
      .Cooled(vantrel::Cooling::kIoBoard);
}

}  // namespace vantrel
