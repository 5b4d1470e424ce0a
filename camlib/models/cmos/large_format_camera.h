// What the large-format USB 3.0 CMOS cameras share (U3CMOS13500KPA,
// U3CMOS13500KPB, U3CMOS13500KPC, U3CMOS18100KPB): the FPGA's version read
// at the open, which tells whether the FPGA frames the picture itself (and
// sends a 52-byte tail after it); the sensor's identifier word awaited at
// each start; the picture told to a framing FPGA; the exposure's lines
// halved with the line doubled while past 16 bits; the frame read with its
// tail handed on unread; the standby. On the generic camera the
// large-format board (board/large_format_board.h) reads the version and
// the frames with their tails, and the sensors call the rest.
// LargeFormatCamera<Self> is the body U3CMOS18100KPB still derives from:
// the board's real-time switch, the open with a reset of the port, the
// frame read, the FPGA's version, even regions, the standby, and the
// exposure's lines written with their line.
#pragma once

#include <algorithm>
#include <cstdint>

#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/board/large_format_board.h"
#include "models/boards/large_format_board.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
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

// The 4096 x 3286 sensor's mode of resolution `res` in the hold (the stream
// off first where `streamOff` asks): the window from column `x0` and row
// kFirstRow4096, `extra` columns more, the output, the read mode (binned or
// skipped) and the frame length.
RowList<13> ModeRows4096(uint32_t res, uint16_t x0, uint16_t extra, bool binned, bool streamOff);

}  // namespace largeformat

template <class Self>
class LargeFormatCamera : public CCmos, public PlUsb<Self> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  // A framing FPGA's picture and 52-byte tail, or the earlier FPGA's tail.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return largeformat::ReadFrame(*this, *this, frame, width, height, abort,
                                  Versioned() ? largeformat::kFramingTail : earlierTail_);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    if (!Versioned()) return E_NOTIMPL;
    if (version) *version = fpgaVersion;
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT Standby() override { return largeformat::Standby(*this); }

 protected:
  // Frames on endpoint 1; `firstFraming` the first FPGA version that frames
  // the picture (0: none does), `earlierTail` the bytes an FPGA that does
  // not sends after each frame, `startLine` the line before the first speed.
  LargeFormatCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, uint16_t firstFraming,
                    uint16_t earlierTail, uint32_t startLine)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<Self>(model, cfg),
        lineLength_(startLine),
        written_(startLine),
        firstFraming_(firstFraming),
        earlierTail_(earlierTail) {}

  PlBase& Pl() { return *this; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }
  bool Versioned() const { return firstFraming_ != 0 && largeformat::Framing(fpgaVersion, firstFraming_); }

  // The open and a reset of the port, 50 ms; then, where `readVersion`
  // asks, the FPGA's version (whose failure is the open's).
  HRESULT OpenAndReset(bool readVersion) {
    const HRESULT hr = OpenAndResetPort();
    if (hr < 0) return hr;
    return readVersion ? largeformat::ReadFpgaVersion(*this) : S_OK;
  }

  // The still's resolution on the way in, the preview's again on the way
  // out (the camera object names the still's both times).
  void SwitchForStill(uint32_t res, int32_t entering) {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
  }

  // `lines` of the current line, halved with a doubled line while past 16
  // bits; a line other than the sensor's written first.
  HRESULT WriteStretchedLines(uint64_t lines) {
    return largeformat::WriteStretched(*this, lines, lineLength_, &written_);
  }

  // The line the exposure counts in, and the one the sensor holds.
  uint32_t lineLength_, written_;

 private:
  const uint16_t firstFraming_, earlierTail_;
  StillReturn still_;
};

}  // namespace vantrel
