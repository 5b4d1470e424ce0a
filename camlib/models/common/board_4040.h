// The board of chip 0x4040 that times its sensor itself: the host hands it
// the exposure in microseconds, the gain and the precise frame rate (0.1
// frames a second), and otherwise writes only the window, the sample width,
// the trigger unit and the accessories (TEC, fan, heater, sharpening,
// denoise, HDR merging, the exposure sequencer); no sensor register is
// written from the host. On the rows of hardware variant 2 a location (GPS)
// receiver may answer, whose block then ends every frame in the long
// trailer. The frame rate is bounded by the window's height and the
// bandwidth share. Its description is boards/board4040.h; the models on it
// are the generic USB camera holding the board (board/board4040_board.h)
// and the sensor it times (board_4040.cpp).
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/board4040.h"
#include "models/boards/board4040_map.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel {

// The family camera running `desc` (defined once, with the camera).
ICam* NewBoard4040Camera(const Board4040Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Board4040Desc& kDescription>
inline constexpr auto Board4040Factory = DescribedModel<NewBoard4040Camera, kDescription>;

// The chip-0x4040 board that times its sensor itself: the crop in pixels
// (0x0800, 0x0900), samples named in bits in 0x0200, frames paced by the
// exposure in microseconds (0x1F05/0x1F06) and the precise rate (0x5100),
// the trigger unit in 0xEC00 ticking at 50 MHz, the pause holding the
// frames (the re-arm's free-running moment among them), the cooler on the
// powered block's registers (temperature 0x4000, switch 0x4200, target
// 0x4300, fan, heater, the drive latched at 0x4600); the row and its USB
// 2.0 twin.
template <const vantrel::modelrows::Model& kEntry, const vantrel::modelrows::Model& kTwin>
constexpr SimProfile Board4040Profile() {
  namespace b = vantrel::board4040;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SimProfile(kRow.pid[0], kTwin.Row(false).pid[0])
      .Endpoint(1)
      .Chip(simchip::kBoard, b::kOpen.reg, b::kChipId)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height),
              (kRow.model.flag & vantrel::modelflag::kMono) != 0, 12)
      .SampleBitsAt(b::reg::kSampleBits)
      .Trailer(b::kTrailerBytes)
      .Crop(b::reg::kCropWidth, b::reg::kCropHeight, 1)
      .ModesOfRow(b::reg::kResolution, kRow)
      .BulkTarget(vantrel::kBoardTarget)
      .SelfTimed(b::reg::kExposureHigh, b::reg::kExposureLow, b::reg::kFrameRate)
      .IoUnit(b::reg::kTriggerOn, kStrobeOutput, static_cast<uint32_t>(b::kIoMHz * 1000 + 0.5), 0)
      .PauseHoldsFrames()
      .Cooled(Cooling::kIoBoard);
}

}  // namespace vantrel
