// The long readout's frame form of the 4640 x 3506 sensor (chip 0x1200):
// the image lies inside a block of leading rows the sensor sends before it,
// and the footer (the first byte after the block, or a board register read
// after the frame) tells how many of them it sent; the frame read moves the
// image start past the rest. After each such frame the stream gate closes
// and the sensor is re-armed for the next long exposure.
#pragma once

#include <atomic>
#include <cstdint>

#include "models/board/long_readout_board.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
struct FrontBuffer;

struct FooterForm {
  bool inRegister = false;  // false: the footer is the first byte after the block
  uint32_t bound = 0;       // the largest footer that moves the image
  // The rows the footer counts down from, by resolution 0 at 8 bits, 0 at
  // high bit depth, 1 and 2.
  uint8_t base[4] = {};
};
// Footer in the frame, 4 bytes after the block.
inline constexpr FooterForm kFooterInFrame{false, 17, {18, 20, 18, 16}};
// Footer in board register 0xE400 (resolution 0 at high bit depth) or 0xE200.
inline constexpr FooterForm kFooterInRegister{true, 12, {15, 17, 17, 15}};

// The rows the image start moves past for `footer` at `resolution` (0 to
// 2): the form's base less the footer when the footer is at most both the
// bound and the base, else none (a footer above the base would put the
// start before the buffer).
uint32_t FooterShiftRows(const FooterForm& form, uint8_t resolution, bool highBitDepth, uint32_t footer);

// What a read needs of the pipeline and the frame: resolution index, high
// bit depth (model and pixel format above 8 bits), the block's width and
// height (the record's region when it has one, else as given), whether the
// long readout is armed.
struct FooterRead {
  uint8_t resolution = 0;
  bool highBitDepth = false;
  bool armed = false;
  // The armed state as the camera keeps it, read once the frame is whole
  // (it takes the place of `armed`): a read that began waiting before a
  // trigger armed the long readout ends with its frame.
  const std::atomic<bool>* armedNow = nullptr;
  uint32_t expoMax = 0;  // the read's time-out
  uint16_t tail = 4;     // bytes after the block (4, 20 or 68)
  double tickMHz = 1.0;  // the 68-byte trailer's tick clock
};

// The bytes of the frame block before its tail: the binned readouts' and
// the full high-depth readout's fixed blocks, else (height + 20) rows of
// the width; doubled for samples above 8 bits.
uint32_t FooterBlockBytes(uint8_t resolution, bool highBitDepth, uint8_t formatBits, uint32_t width, uint32_t height);

// The block and its tail are read with the long-readout board's frame grab
// (GrabFrameInto, board/long_readout_board.h).

// The frame block and its tail, a 68-byte one's frame number and time
// stamp taken once the frame is whole; then, while armed, the footer
// step: the image start moved on by (base - footer) rows when the footer is
// at most both the bound and the base (the start never lies before the
// buffer), the stream gate closed and the sensor re-armed. The
// transport's result (1 for a whole frame).
int ReadFooterFrame(CSonyCmos& cam, const FooterForm& form, const FooterRead& read, FrontBuffer* frame, uint32_t width,
                    uint32_t height, Event* abort);

}  // namespace vantrel
