// What the transcripts of the cameras on the 74.25 MHz I/O-line board
// share: the end of a bulk list, the frame-memory flush, the frame
// memory's slot rows, and line lengths from the bandwidth as a table.
#pragma once

#include <vector>

#include "support/bridge_board_writes.h"

namespace vantrel::test {
namespace board7425 {

// The control request that ends a bulk list.
inline const sony::Row kBulk{'K', 0, 0};
// The frame memory flushed: strobe up, FIFO reset, strobe down.
inline const sony::Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}};

// The frame memory's slots for 8-bit frames of w x h, in one list: B = w x
// h + 4096 bytes a frame, 512,000,000 / B - 1 of them.
inline sony::Rows FrameSlots8(uint32_t w, uint32_t h) {
  const uint32_t b = w * h + 4096, n = 512000000 / b - 1, d = n * b;
  // clang-format off
  return {{'B', 0xB600, static_cast<uint16_t>(n)},      {'B', 0xB800, static_cast<uint16_t>(b & 0xFFF8)},
          {'B', 0xBA00, static_cast<uint16_t>(b >> 16)}, {'B', 0xBC00, static_cast<uint16_t>(d & 0xFFFF)},
          {'B', 0xBE00, static_cast<uint16_t>(d >> 16)}, kBulk};
  // clang-format on
}

// A bandwidth percent on a row at a resolution and pixel format, and the
// line-length rows it writes.
struct BandwidthCase {
  uint16_t product;
  uint32_t res;
  int32_t format;
  uint32_t percent;
  sony::Rows rows;
};
// Each case on a started camera of its own: the bandwidth's writes from
// the first of its rows on. The lowest frame rate is 1 at any line length
// (the longest frame, 24 bits of lines, takes over 10 s).
inline void ExpectBandwidthRows(const std::vector<BandwidthCase>& cases) {
  for (const BandwidthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " format " << c.format
                                    << " " << c.percent << " %");
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    ExpectFromFirst(SonyWrites(cam), c.rows);
    EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
  }
}

// The open reads the chip identifier (0xFF00), then the FPGA version word
// (0xFE00), and never asks for the board's version byte, so the capability
// that byte gives (0x20000) stays off: the capabilities are `caps`.
inline void ExpectOpenWithoutVersionByte(uint16_t product, uint32_t caps) {
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_TRUE(cam.Reads(0x10, 1).empty()) << "the board's version byte";
  uint16_t version = 0;
  ASSERT_EQ(S_OK, cam.Dev().bReadReg(0xFE00, &version));
  ExpectOpenReads(cam, 0xFF00, 0xFE00, version);
  EXPECT_EQ(caps, cam.Dev().GetCaps() & 0x300F0043u);
}

}  // namespace board7425
}  // namespace vantrel::test
