// What the large-format USB 3.0 CMOS cameras of this group share
// (U3CMOS13500KPB, U3CMOS13500KPC, U3CMOS18100KPB): the FPGA's version read
// at the open, which tells whether the FPGA frames the picture itself (and
// sends a 52-byte tail after it); the sensor's identifier word awaited at
// each start; the picture told to a framing FPGA; the exposure's lines
// halved with the line doubled while past 16 bits; the frame read with its
// tail handed on unread.
#pragma once

#include <cstdint>

#include "device/cam_types.h"
#include "device/pl_base.h"
#include "models/cmos/cmos.h"
#include "usb/pl_usb.h"

namespace vantrel::group21::largeformat {

// Sensor registers.
inline constexpr uint16_t kStream = 0x0100, kStreamOn = 0x0100, kReset = 0x0103, kHold = 0x0104;
inline constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012, kControl = 0x301A;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kGainFactors[4] = {100, 115, 158, 100};  // percent of the gain each colour takes
// FPGA registers: the sensor's line in fours less 3, the rows; the mode;
// the picture's width in fours, height, and the two offsets.
inline constexpr uint16_t kFpgaLine = 0x0000, kFpgaRows = 0x0001, kFpgaMode = 0x2000, kFpgaEnable = 0x4000;
inline constexpr uint16_t kPictureWidth = 0xA200, kPictureHeight = 0xA400, kPictureLeft = 0xA600, kPictureTop = 0xA800;

inline constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;
// The versions of an FPGA that frames the picture run from the model's first
// to this one.
inline constexpr uint16_t kLastFramingVersion = 4095;
// The tail such an FPGA sends after each picture.
inline constexpr uint16_t kFramingTail = 52;

inline bool Framing(uint16_t version, uint16_t first) { return version >= first && version <= kLastFramingVersion; }
inline bool FastLink(const CamModel* model) { return ((model ? model->flag : 0) & kFastLinkBits) != 0; }

// The board's engine stepped to 3, 30 ms, then the FPGA's version word read
// twice (request 0x0C, 2 bytes, high byte first), the second kept in the
// transport; the first failed request is returned.
HRESULT ReadFpgaVersion(CCmos& cam);

// The sensor's register 0 read (the family's read request, 3 bytes) every
// 50 ms until `accept` takes its word; past 3 s the trace "chipid timeout"
// with the last word (0xFFFF for a failed read) and 0x8007001F.
HRESULT WaitSensorWord(CCmos& cam, bool (*accept)(uint16_t word));

// The picture w x h told to a framing FPGA: its width in fours, its height,
// left 1 and `top`.
void TellPicture(CCmos& cam, uint32_t w, uint32_t h, uint16_t top);

// `lines` halved and `line` doubled while the lines pass 16 bits.
struct Stretched {
  uint32_t lines, line;
};
Stretched Stretch(uint64_t lines, uint32_t line);

// A frame of w x h samples and `tail` bytes after it, kept with the frame
// and never decoded; a still reads two frames and keeps the second.
int ReadFrame(PlBase& pl, CUsb& usb, FrontBuffer* frame, uint32_t w, uint32_t h, Event* abort, uint16_t tail);

// The 4096 x 3286 sensor's windows by resolution: output size, the columns'
// end past the first column, the rows' end, the frame length and the read
// mode's factor k (the read mode 0x200 + 65 k, 0x400 more binning).
struct Window4096 {
  uint16_t width, height, span, yEnd, frame, k;
};
inline constexpr Window4096 kWindows4096[3] = {
    {4096, 3286, 4095, 3317, 3432, 1}, {2048, 1644, 4093, 3317, 1844, 3}, {1024, 822, 4089, 3313, 1000, 7}};
inline constexpr uint16_t kFirstRow4096 = 32;
uint16_t ReadMode4096(uint32_t res, bool binned);

}  // namespace vantrel::group21::largeformat
