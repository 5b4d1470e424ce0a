// The cooled I/O-line boards of chip 0x1291 that keep their frame memory's
// description at 0xE200 to 0xE600 (from FPGA version 0x200 on; earlier ones
// only take the packet layout and switch real time at 0xB000): the TEC
// switched through the power register 0x4700 with its drive set up before
// it is powered, its target in 0x4800, the sensor's temperature latched at
// 0x8800 and the TEC's voltage at 0x8300 while the TEC is unpowered, the fan
// run at a level in 0x2B00 and the heater at a level in 0x2A00 (on at
// 0x2500). The cooled 6064 x 4040 and 9568 x 6380 cameras share these
// bodies.
#pragma once

#include <cstdint>

#include "models/boards/cooled1291_map.h"
#include "models/common/cooled_4700.h"
#include "models/common/first_cooled_board.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel::cooled1291 {

// From this FPGA version on the board keeps a frame memory.
constexpr uint16_t kFrameMemoryVersion = 0x200;

// The TEC's block, that of the first boards of the 0x1291 sensors: a
// failing set-up write is returned and leaves the TEC unpowered (a TEC
// reported on while its drive is not set up would pull without its limit).
inline constexpr poweredcooling::TecBlock kTec = firstcooled::kTec4700;
static_assert(kTec.power == reg::kPower && kTec.fan == reg::kFan && kTec.drive == reg::kTecDrive &&
                  kTec.limit == reg::kTecLimit && kTec.off == reg::kTecOff && kTec.fanOff == reg::kFanOff,
              "the block's registers");

// The target in tenths of a degree, 20 ms after the last cooling write (in
// the same register as the earlier 0x4700 boards').
using cooled4700::SetTecTarget;

// Level 0 powers the TEC block down (S_OK whatever it reports); any other
// level runs the fan at 450, 300, 150 or 0 for levels 1 to 4 (150 for any
// other), its write's result.
HRESULT SetFan(CSony& cam, int32_t level);
// Level 0 switches the heater off; 1 to 4 set its value 350, 250, 150, 0
// (any other level as 1).
HRESULT SetHeat(CUsb& cam, uint16_t level);
// Tenths of a degree; E_FAIL for a failed latch or read, or -2730.0 degC and
// below.
HRESULT Temperature(CSony& cam, int16_t* tenths);
// The stop: the frame gate shut, the sensor in standby (`standby`, a
// bridged write), 20 ms, the TEC block powered down. Nothing is reported.
void StopAndPowerDown(CSony& cam, uint16_t gate, RegRow standby);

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
