// The colour 3840 x 2160 Sony sensor of chip 0x485A behind the board's I2C
// master, as its boards program it: its registers, its start-up tables (the
// readout set-up, the common set-up and the two readout modes: the whole
// frame and the sensor's own 2 x 2 binning), its shutter in lines with the
// frame that holds them, its gain in 0.3 dB steps, the frame's packets and
// the sensor's own window of the whole-frame mode. Every board of this
// sensor writes its rows one at a time, each program ending at its first
// failed write.
#pragma once

#include <cstdint>
#include <iterator>

#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel::sensor485a {

// The sensor's registers (16-bit addresses, 8-bit values).
namespace reg {
constexpr uint16_t kStandby = 0x3000;     // 1 standby, 0 running
constexpr uint16_t kHold = 0x3001;        // 1 while the shutter or gain changes
constexpr uint16_t kShutter = 0x3050;     // 20 bits over three registers, low first
constexpr uint16_t kGain = 0x3084;        // 0.3 dB, 11 bits over two
constexpr uint16_t kBlackLevel = 0x30DC;  // 10 bits over two
// The window's start and size (+ 48) in the whole-frame mode: x, width,
// then y, height, each a low byte and its high bits.
constexpr uint16_t kWindowX = 0x303C, kWindowW = 0x303E, kWindowY = 0x3044, kWindowH = 0x3046;
}  // namespace reg

constexpr uint32_t kShutterMargin = 6;
constexpr uint32_t kFrameMargin = 90;    // the whole frame's frame beyond the window's lines
constexpr uint32_t kBinnedFrame = 2250;  // the binned frame whatever the window
constexpr uint16_t kWindowMargin = 48;   // the sensor reads its window this much wider and taller

// clang-format off
// The start-up's readout set-up of the whole frame; the binned readout takes
// 0x9B in 0x311C.
inline constexpr RegRow kStartMode[] = {
    {0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x3114, 0x02}, {0x3119, 0x00},
    {0x311C, 0xC0}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60}, {0x3D04, 0x48}, {0x3D05, 0x09},
    {0x3D0C, 0x01}, Pause(10)};
constexpr uint16_t kBinnedStartRegister = 0x311C, kBinnedStartValue = 0x9B;
// The common set-up (the boards without frame memory begin it with
// kSetupLead).
inline constexpr RegRow kSetupLead = {0x3258, 0x01};
inline constexpr RegRow kSetup[] = {
    {0x3324, 0x00}, {0x3366, 0x19}, {0x340C, 0x4D}, {0x3416, 0x10}, {0x3417, 0x13}, {0x3432, 0x93},
    {0x34CE, 0x1E}, {0x34CF, 0x1E}, {0x34DC, 0x80}, {0x351C, 0x03}, {0x35A2, 0x9C}, {0x35AC, 0x08},
    {0x35C0, 0xFA}, {0x35C2, 0x4E}, {0x3608, 0x41}, {0x360A, 0x47}, {0x361E, 0x4A}, {0x3630, 0x43},
    {0x3632, 0x47}, {0x363C, 0x41}, {0x363E, 0x4A}, {0x3648, 0x41}, {0x364A, 0x47}, {0x3660, 0x04},
    {0x3676, 0x3F}, {0x367A, 0x3F}, {0x36A4, 0x41}};
static_assert(std::size(kSetup) == 27, "the set-up's pairs");
// The readout modes' tables: the whole frame, then the binned frame.
inline constexpr RegRow kMode0[] = {
    {0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x301C, 0x04}, {0x3022, 0x00},
    {0x3030, 0x01}, {0x3031, 0x01}, {0x3032, 0x01}, {0x3114, 0x02}, {0x3119, 0x00}, {0x311C, 0xC0},
    {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60}, {0x3D01, 0x03}, {0x3D04, 0x48}, {0x3D05, 0x09},
    {0x3D0C, 0x01}, {0x3D18, 0xB7}, {0x3D19, 0x00}, {0x3D1A, 0x67}, {0x3D1B, 0x00}, {0x3D1C, 0x6F},
    {0x3D1D, 0x00}, {0x3D1E, 0xDF}, {0x3D1F, 0x01}, {0x3D20, 0x6F}, {0x3D21, 0x00}, {0x3D22, 0xCF},
    {0x3D23, 0x00}, {0x3D24, 0x6F}, {0x3D25, 0x00}, {0x3D26, 0xB7}, {0x3D27, 0x00}, {0x3D28, 0x5F},
    {0x3D29, 0x00}};
static_assert(std::size(kMode0) == 37, "mode 0's pairs");
inline constexpr RegRow kMode1[] = {
    {0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x301C, 0x00}, {0x3020, 0x01},
    {0x3021, 0x01}, {0x3022, 0x01}, {0x3030, 0x01}, {0x3031, 0x00}, {0x3032, 0x01}, {0x30D5, 0x02},
    {0x3114, 0x02}, {0x3119, 0x00}, {0x311C, 0x9B}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60},
    {0x3D01, 0x03}, {0x3D04, 0x48}, {0x3D05, 0x09}, {0x3D0C, 0x01}, {0x3D18, 0x9F}, {0x3D19, 0x00},
    {0x3D1A, 0x57}, {0x3D1B, 0x00}, {0x3D1C, 0x57}, {0x3D1D, 0x00}, {0x3D1E, 0x87}, {0x3D1F, 0x01},
    {0x3D20, 0x5F}, {0x3D21, 0x00}, {0x3D22, 0xA7}, {0x3D23, 0x00}, {0x3D24, 0x5F}, {0x3D25, 0x00},
    {0x3D26, 0x97}, {0x3D27, 0x00}, {0x3D28, 0x4F}, {0x3D29, 0x00}};
static_assert(std::size(kMode1) == 40, "mode 1's pairs");
// clang-format on

// The line length in clocks of 34.783 MHz by speed 0 to 4 (and one value
// above) of the boards that pick it from a table: fast link, mode 0, {8
// bits, high}; fast link, mode 1; USB 2.0 mode 0 and mode 1, doubled at
// high bit depth.
struct SpeedLines {
  uint16_t fast[2], fastBinned, slow, slowBinned;
};
inline constexpr SpeedLines kLines[] = {{{1536, 3072}, 760, 15360, 6000},
                                        {{768, 1536}, 512, 7680, 3000},
                                        {{510, 1020}, 380, 5100, 1500},
                                        {{384, 768}, 310, 3840, 1036},
                                        {{358, 716}, 256, 3580, 900}};
inline constexpr SpeedLines kOtherSpeed = {{500, 500}, 500, 500, 500};
// The table's line for `level` on the fast link or USB 2.0, binned or not,
// at high bit depth or not.
uint32_t LineOfSpeed(uint16_t level, bool fastLink, bool binned, bool highBitDepth);

// An exposure of `time` microseconds at `clockMHz` on lines of `line`
// clocks: its clocks (saturated to 32 bits), the shutter start and the frame
// in lines. lines = trunc(time x clock / line + 0.5), 0 past 32 bits, at
// least 1; below `frameBase` - 6 lines the frame is the base and the shutter
// starts at base - lines, else the frame is lines + 6 (saturated) and the
// shutter starts at 6.
struct Timing {
  uint32_t clocks, shutter, frame;
};
Timing TimingOf(uint32_t time, double clockMHz, uint32_t line, uint32_t frameBase);

// The gain in percent as the sensor's code in 0.3 dB: trunc(log10(g / 100)
// x 200 / 3).
uint16_t GainCode(uint16_t gain);

// The frame of `pixels` samples in the board's packets: 256-byte blocks and
// the rest in words of 4 at high bit depth; 512-byte blocks and the rest in
// eights at 8 bits (each with half a block's header).
struct Packets {
  uint32_t rest, blocks;
};
Packets PacketsOf(uint32_t pixels, bool highBitDepth);

// The boards of this sensor take a line length with the frame's packets
// before it (0x5A00 the rest, 0x5C00 and 0x5E00 the blocks' low and high
// words) and 3000 in 0x1D00 after the line (0x8000); only the last write's
// result counts.
namespace board {
constexpr uint16_t kPacketRest = 0x5A00, kPackets = 0x5C00, kPacketsHigh = 0x5E00;
constexpr uint16_t kLineLength = 0x8000;
constexpr uint16_t kLinePace = 0x1D00, kPaceValue = 3000;
}  // namespace board
HRESULT WriteLine(CUsb& cam, uint32_t pixels, bool highBitDepth, uint32_t line);

// The I/O-line boards' timing beside the sensor's: the shutter's time in
// line clocks and the frame time (what the board counts it in differs by
// board) beside the I/O block's exposure; a sequencer entry's shutter,
// frame, shutter time and gain code.
namespace ioreg {
constexpr uint16_t kShutterTimeHigh = 0xEC2A, kShutterTimeLow = 0xEC2B;
constexpr uint16_t kFrameTimeTop = 0xEC24, kFrameTimeHigh = 0xEC29, kFrameTimeLow = 0xEC25;
constexpr uint16_t kSeqShutter = 0xEC43, kSeqFrameLow = 0xEC44, kSeqFrameHigh = 0xEC45;
constexpr uint16_t kSeqShutterTimeHigh = 0xEC38, kSeqShutterTimeLow = 0xEC39;
constexpr uint16_t kSeqGain = 0xEC53;
}  // namespace ioreg
// An exposure's board rows on lines of `line` clocks: the frame, the I/O
// block's exposure clocks, the shutter's time (line x shutter, 32 bits) and
// `frameTime` (bits 32-47, 16-31, 0-15).
RowList<9> TimingRows(const Timing& t, uint32_t line, uint64_t frameTime);
// Sequencer entry `index`: its exposure clocks, shutter, frame and shutter
// time.
RowList<8> SequencerRows(uint32_t index, const Timing& t, uint32_t line);
// Sequencer entry `index`'s gain code: the index's write, then the code's,
// whose result is returned.
HRESULT WriteSequencerGain(CUsb& cam, uint32_t index, uint16_t gain);

// The sensor's programs (WriteSensorRowsSingly, sony_bridge.h): single
// writes through the I2C master, each ending at its first failed write with
// that result.
// The readout set-up of the whole or the binned frame.
HRESULT WriteStartMode(CUsb& cam, bool binned);
// The shutter start in the register hold.
HRESULT WriteShutter(CUsb& cam, uint32_t shutter);
// The gain code in the register hold.
HRESULT WriteGain(CUsb& cam, uint16_t code);
// The whole-frame mode's window: from (x, y), w x h and the margin.
HRESULT WriteWindow(CUsb& cam, uint32_t w, uint32_t h, uint32_t x, uint32_t y);
// The black level, arriving at the output's depth, at the sensor's 10 bits
// (a quarter at high bit depth, four times at 8 bits): the high bits'
// write is the result.
HRESULT WriteBlackLevel(CUsb& cam, uint16_t level, bool highBitDepth);
// A window w x h at (x, y) and the board's crop: in the whole-frame mode the
// sensor's window and the crop at its fixed origin (`left`, `top`); in the
// binned mode the board's crop alone, from the binned frame at (x +
// `binnedX`) / 4 and y + `binnedY`. Nothing is reported.
struct BoardCrop {
  uint16_t left, top, binnedX, binnedY;
};
void WriteWindowAndCrop(CUsb& cam, bool binned, uint32_t w, uint32_t h, uint32_t x, uint32_t y, const BoardCrop& crop);
// Into standby, then 20 ms; the write's result.
HRESULT Standby(CUsb& cam);

}  // namespace vantrel::sensor485a
