// The board of chip 0x4040 that times its sensor itself: the host hands it
// the exposure in microseconds, the gain and the precise frame rate (0.1
// frames a second), and otherwise writes only the window, the sample width,
// the trigger unit and the accessories (TEC, fan, heater, sharpening,
// denoise, HDR merging, the exposure sequencer); no sensor register is
// written from the host. On the rows of hardware variant 2 a location (GPS)
// receiver may answer, whose block then ends every frame in the long
// trailer. The frame rate is bounded by the window's height and the
// bandwidth share. The camera that reads this description
// (Board4040Camera, board_4040.cpp) is compiled once. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/board4040_map.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel {
namespace board4040 {

constexpr uint16_t kHdrMerge = 2;
constexpr uint16_t kDenoiseOffValue = 8;
constexpr uint16_t kNoLocation = 0x9999;
// The hardware variant whose rows may carry the location receiver.
constexpr uint16_t kLocationVariant = 2;

constexpr uint16_t kChipId = 0x4040;
// The open: chip 0x4040 in 0xFF00 every 100 ms, then the version word from
// 0xFE00; no version byte.
constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, false, 0xFE00, false, false};
// The trailer's tick clock and the I/O unit's, a microsecond.
constexpr double kTickMHz = 100.0, kIoMHz = 50.0;
// The trailers without and with the location block.
constexpr uint16_t kTrailerBytes = 68, kLocationTrailerBytes = 132;

// The slowest precise rate the board takes, 1 frame a second; the other
// boards of the group that take it share it.
constexpr uint32_t kMinFrameRate = 10;

// The frame-rate limit of a window `window` rows high at a resolution
// `height` rows high and `bandwidth` percent, in the precise rate's unit:
// factor x (height + 17) / (window + 17) x bandwidth / 100, the heights
// halved first where `halved`; a product of 6,553,500 or more is 0xFFFE.
constexpr uint32_t MaxFrameRate(uint32_t height, uint32_t window, uint32_t factor, bool halved, uint32_t bandwidth) {
  const uint32_t h = halved ? height / 2 : height, w = halved ? window / 2 : window;
  const uint32_t r = (h + 17) * factor / (w + 17) * bandwidth;
  return r < 6553500u ? (r / 100) & 0xFFFF : 0xFFFE;
}

}  // namespace board4040

// What the models on the board differ in.
struct Board4040Desc {
  // The frame-rate limit's factor by resolution index (0, 1) and for RAW8
  // (second) or any other format (first); the heights halved at index 1.
  uint32_t rateFactor[2][2];
  bool halvedAtIndex1;
  // The HDR merge's K and B at index 1 are offset by these (K first).
  uint16_t hdrOffsetAt1[2];
  // The fan's speed word for levels 1 to 4, and for any other level.
  uint16_t fanSpeeds[4];
  uint16_t otherFanSpeed;
  // The board takes the gain in percent (reg::kGain); without it the gain
  // is the family's, which the board does not take.
  bool takesGain = true;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewBoard4040Camera(const Board4040Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Board4040Desc& kDescription>
constexpr auto Board4040Factory = DescribedModel<NewBoard4040Camera, kDescription>;

// The chip-0x4040 board that times its sensor itself: the crop in pixels
// (0x0800, 0x0900), samples named in bits in 0x0200, frames paced by the
// exposure in microseconds (0x1F05/0x1F06) and the precise rate (0x5100),
// the trigger unit in 0xEC00 ticking at 50 MHz; the row and its USB 2.0
// twin.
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
      .IoUnit(b::reg::kTriggerOn, kStrobeOutput, static_cast<uint32_t>(b::kIoMHz * 1000 + 0.5), 0);
}

}  // namespace vantrel
