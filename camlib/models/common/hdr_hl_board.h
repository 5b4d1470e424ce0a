// What the cooled boards with on-board HDR merging share, first for the
// 2048 x 2048 camera of 11-bit, 12-bit and HDR readout and then for the
// later boards of its line: the two merged formats the board offers beyond
// its catalogue flags, its capability word, and its window rule. Their
// frame-memory flush is the family's own (CUsb::DdrFlush: 0xB200 raised,
// 1 ms, the FIFO reset, 30 ms, lowered, 1 ms), which they keep rather than
// override. Description data only.
#pragma once

#include <cstdint>

#include "device/cam.h"
#include "device/caps.h"
#include "models/common/sensor_rules.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::hdrhl {

// The merged high/low-gain formats of 11 and 12 bits, offered at the first
// open (Cam slot 110).
constexpr ByteList Formats() { return ByteList{{pl::kHdr11HL, pl::kHdr12HL}, 2}; }

// Reload, mixed trigger, sharpening and denoise in the board, global
// reset, HDR K and B, the sequencer and the UART; 0x20000 from FPGA
// version 56 on.
constexpr devcap::CapsRule kCaps = {devcap::kReload | devcap::kMixedTrigger | devcap::kHwUsm | devcap::kDenoise |
                                        devcap::kGlobalReset | devcap::kHdrKb | devcap::kSequencer | devcap::kUart,
                                    devcap::kIspBlack, 56, false};

// Windows: left down and right up to 16 columns, top down and bottom up
// to 4 rows, at least 128 x 16 (widened toward the side with more room);
// all zero is the whole resolution.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 128, 16, false};

}  // namespace vantrel::hdrhl
