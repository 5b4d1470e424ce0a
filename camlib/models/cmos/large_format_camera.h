// What the large-format USB 3.0 CMOS cameras share (U3CMOS13500KPA,
// U3CMOS13500KPB, U3CMOS13500KPC, U3CMOS18100KPB): the FPGA's version read
// at the open, which tells whether the FPGA frames the picture itself (and
// sends a 52-byte tail after it); the sensor's identifier word awaited at
// each start; the picture told to a framing FPGA; the exposure's lines
// halved with the line doubled while past 16 bits; the standby. On the
// generic camera the large-format board (board/large_format_board.h) reads
// the version and the frames with their tails, and the sensors call the
// rest.
#pragma once

#include <algorithm>
#include <cstdint>

#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/board/large_format_board.h"
#include "models/boards/large_format_board.h"
#include "models/cmos/cmos.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {
namespace largeformat {

// Sensor registers.
inline constexpr uint16_t kStream = 0x0100, kStreamOn = 0x0100, kReset = 0x0103, kHold = 0x0104;
inline constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012, kControl = 0x301A;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kGainFactors[4] = {100, 115, 158, 100};  // percent of the gain each colour takes

inline constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;
// The tail an FPGA that frames the picture sends after each.
inline constexpr uint16_t kFramingTail = largeformatboard::kFramingTail;

inline bool FastLink(const CamModel* model) { return ((model ? model->flag : 0) & kFastLinkBits) != 0; }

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

// `lines` of `line`, stretched as above: a line other than `*written`, the
// one the sensor holds, written first (and kept there); the lines' write
// is the result.
HRESULT WriteStretched(CCmos& cam, uint64_t lines, uint32_t line, uint32_t* written);

// The standby: the legacy step 0, 10 ms, the stream off, 20 ms.
HRESULT Standby(CCmos& cam);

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

// The 4096 x 3286 sensor's mode of resolution `res` in the hold (the stream
// off first where `streamOff` asks): the window from column `x0` and row
// kFirstRow4096, `extra` columns more, the output, the read mode (binned or
// skipped) and the frame length.
RowList<13> ModeRows4096(uint32_t res, uint16_t x0, uint16_t extra, bool binned, bool streamOff);

}  // namespace largeformat
}  // namespace vantrel
