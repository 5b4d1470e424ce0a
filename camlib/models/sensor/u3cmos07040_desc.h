// The 3200 x 2200 sensor of chip 0x428A of U3CMOS07040KMA and
// U3CMOS07040KPA behind the I/O-line board's bridge: its registers beyond
// the 74.25 MHz sensors' (sensor_7425.h), its frame, shutter and read-out
// wait margins, line bases, the board's settle values and crop for it, the
// FPGA versions that change its frame memory, and the lists of its
// start-up but its fixed settings (the list ITCMOS07040KMA sends, which
// the camera's description hands in). Data only: sensor/sensor_7425_io.cpp
// reads it.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/sensor/sensor_7425.h"

namespace vantrel::group17::u3cmos07040kma {

// The chip identifier the board answers.
inline constexpr uint16_t kChipId = 0x428A;

// The sensor's registers (sensor_7425.h).
namespace reg = sensor7425::reg;
// The sensor's binning switch and its second window byte (0: the board crops).
inline constexpr uint16_t kBinning = 0x023C, kWindowMode2 = 0x0305;

inline constexpr uint16_t kWidth = 3200, kHeight = 2200;
// The full readout's frame: 56 lines beyond the window; the binned one a
// fixed 1156. The shutter's margin 12 lines (14 binned).
inline constexpr uint32_t kFrameBlanking = 56, kBinnedFrame = 1156;
inline constexpr uint32_t kShutterMargin = 12, kBinnedShutterMargin = 14;
inline constexpr uint32_t kFirstMinFrame = kHeight + kFrameBlanking;
// The board's read-out wait counts the window's lines and 60 more; its
// least wait 17 lines (19 binned).
inline constexpr uint32_t kReadoutExtraLines = 60;
inline constexpr uint32_t kLeastWaitLines = 17, kBinnedLeastWaitLines = 19;
// Line bases [binned][wide samples]: the USB 3 row's; the USB 2.0 row's at
// 8 bits (doubled for wider samples).
inline constexpr uint32_t kLineUsb3[2][2] = {{640, 1280}, {480, 632}};
inline constexpr uint32_t kLineUsb2[2] = {6580, 3568};
// The board's settle value by row and sample width.
inline constexpr uint16_t kSettleUsb3Wide = 1000, kSettleUsb3 = 40, kSettleUsb2Wide = 4000, kSettleUsb2 = 2000;

// The crop's left and top: full readout 2 and 0x14; binned 2 and 16 past
// the window's origin.
inline constexpr uint16_t kCropLeftValue = 2, kCropTopValue = 0x14, kBinnedCropTop = 16;

// FPGA versions: capabilities (the sequencer, UART and mixed triggers from
// 0x200, trigger reload from 0x108); the frame memory of half-size frames
// past 0x205, of whole frames from 0x700 (and the readout-mode register).
inline constexpr uint16_t kCapsVersion = 0x200, kReloadVersion = 0x108;
inline constexpr uint16_t kLastWithoutMemory = 0x205, kWholeFrameVersion = 0x700;
inline constexpr uint32_t kHalfMemoryBytes = 256000000, kWholeMemoryBytes = 512000000;
inline constexpr uint32_t kHalfFrameExtra = 2056, kWholeFrameExtra = 4096;
// The colour board's processor: Bayer code 4, demosaic 2.
inline constexpr uint16_t kIspBayer = 4, kIspDemosaic = 2;
// The start step in trigger mode: one software-triggered 100 us exposure.
inline constexpr uint32_t kStartStepUs = 100;

// The 152 fixed settings are followed by 5 ms.
inline constexpr uint32_t kMainMs = 5;
inline constexpr RegRow kClockSetup[] = {Sen(0x0420, 0x50), Sen(0x0421, 0x16), Sen(0x0424, 0x50), Sen(0x0425, 0x16),
                                         Pause(10)};
// The level set-up after the sample width.
inline constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x08), Sen(0x063C, 0xC0), Sen(0x0404, 0x01),
                                     Sen(0x0644, 0x01), Sen(0x0645, 0x01), Sen(0x0426, 0x93), Sen(0x07C0, 0x10),
                                     Sen(0x07C1, 0x00), Sen(0x0710, 0x01)};
// The readout modes inside the bracket: full, binned.
inline constexpr RegRow kReadoutModes[2][5] = {
    {sensor7425::Bracket(true), Sen(kBinning, 0x00), Sen(0x02E2, 0x0C), Sen(0x02E3, 0x08), sensor7425::Bracket(false)},
    {sensor7425::Bracket(true), Sen(kBinning, 0x11), Sen(0x02E2, 0x0E), Sen(0x02E3, 0x0A), sensor7425::Bracket(false)}};
// Out of standby, 25 ms, then running.
inline constexpr uint32_t kRunMs = 25;

}  // namespace vantrel::group17::u3cmos07040kma
