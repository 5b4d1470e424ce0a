// The cooled I/O-line boards of chip 0x1291 that keep their frame memory's
// description at 0xE200 to 0xE600 (from FPGA version 0x200 on; earlier ones
// only take the packet layout and switch real time at 0xB000). The cooled
// 6064 x 4040 and 9568 x 6380 cameras share these bodies; their cooler is
// the board's (iolinecooler::Cooled1291Board, boards/io_line_cooler.h).
#pragma once

#include <cstdint>

#include "models/boards/cooled1291_map.h"
#include "models/core/frame_memory.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel::cooled1291 {

// From this FPGA version on the board keeps a frame memory.
constexpr uint16_t kFrameMemoryVersion = 0x200;

// The frame memory and packet layout of a w x h window, as much as the
// board of `fpgaVersion` keeps: from kFrameMemoryVersion on, frames of the
// window's bytes (twice at high bit depth) and 4096 more, as many as
// 512,000,000 bytes hold less one (at most 0xFFFF), in one pair list (the
// depth 0 in real time); `depth` keeps the count (the earlier boards leave
// it). Then on every board the layout: the rest and the count of the
// frame's 1024-byte packets (512 at high bit depth, with 64 bytes more, 32
// at high bit depth), the count's high word's result.
HRESULT SetDdrFrame(CSonyCmos& cam, uint16_t w, uint16_t h, bool high, bool realtime, uint16_t* depth);
// The packet layout alone, for a board without frame memory whatever its
// version; the count's high word's result.
HRESULT SetPacketLayout(CSonyCmos& cam, uint16_t w, uint16_t h, bool high);
// Real time on (the depth 0) or off (`depth` frames); the earlier boards
// write 1 to their switch whatever is asked. The write's result.
HRESULT SetRealtime(CUsb& cam, bool on, uint16_t depth);

}  // namespace vantrel::cooled1291
