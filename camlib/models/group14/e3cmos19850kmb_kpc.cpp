// A class of its own on the cooled line's first board generation
// (Cooled5440Board: mode table, window with its stop, restart pulse and
// packets, depth switch, trigger lists of the long readout, black level):
// this board has a fan where the cooled one has its cooler and thermometer,
// sends its settings as single writes instead of pair lists, opens on chip
// 0x183C with 20 bytes after each frame, and ends its start with the fan;
// the mono camera's shutter, line lengths and window at high depth differ
// from the cooled line's. Those are overrides of the board, not fields a
// description could name.
#include "models/group14/e3cmos19850kmb_kpc.h"

#include "device/pl_base.h"
#include "models/common/cooled_5440.h"
#include "models/common/fan_level.h"
#include "models/common/sensor_5440.h"
#include "models/common/sensor_5440_bridge.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group14 {
namespace {

using namespace sonyreg;     // NOLINT: the board's registers
using namespace sensor5440;  // NOLINT: the sensor's registers and rows

// Both rows of both models open and send their frames alike.
constexpr const DeviceIo& kIo = DeviceIoFor(0x11EC);
static_assert(SameDeviceIo(DeviceIoFor(0x11E6), kIo), "the colour camera opens and reads as the mono one");

// The cooled line's description the board is built from (first generation).
constexpr Cooled5440Desc kLine = {};

// The mono camera's exposure: 41 clocks a microsecond less the readout's
// fixed clocks (full resolution, 4096 crop, binned), over the line.
constexpr uint32_t kMonoClockMHz = 41;
constexpr uint32_t kMonoOffsets[3] = {209, 157, 135};
constexpr uint32_t kColourClockMHz = 48;
// The frame at full resolution: the window's height and this margin.
constexpr uint16_t kMonoFrameMargin = 60, kColourFrameMargin = 80;
constexpr uint32_t kFrameBases[3] = {2240, 3713, 3744};  // resolutions 1, 2, 3 and beyond

// The mono camera's line lengths where they are not the cooled line's
// table: at full resolution at speeds 2 and 3 ([speed - 2][USB 3.0][depth]),
// and the 4096 crop at speed 3 on USB 3.0 ([depth]).
constexpr uint16_t kMonoFullLines[2][2][2] = {{{7500, 15000}, {750, 1500}}, {{5000, 10000}, {500, 1000}}};
constexpr uint16_t kMonoCropLines[2] = {400, 800};

// Edges to 8 columns and 4 rows; the full resolution alone fills an empty
// rectangle and holds a window of at least 240 x 32 (240 x 160 in colour).
constexpr RoiRule RoiOf(bool colour) { return {8, 4, 1u, 5440, 3648, 240, colour ? 160 : 32, false}; }

class Fan5440ThirdCamera : public Cooled5440Board, public PlUsb<Fan5440ThirdCamera> {
 public:
  static constexpr UsbModelConsts kUsb = UsbConstsOf(kIo);

  Fan5440ThirdCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Fan5440Third& desc)
      : Cooled5440Board(kLine, model, cfg, path), PlUsb<Fan5440ThirdCamera>(model, cfg), desc_(desc) {}

  HRESULT OpenUSB() override { return OpenDevice(*this, *desc_.io); }                          // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return group14::ReadFrame(*this, *this, *desc_.io, nullptr, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint8_t res = Resolution();
    uint32_t lines = 0;
    if (desc_.colour) {
      lines = LinesHalfUp(micros, kColourClockMHz, lineLength_);
    } else {
      lines = LinesAfterOffset(micros, kMonoClockMHz, kMonoOffsets[res < 3 ? res : 2], lineLength_);
    }
    if (lines < 4) lines = 4;
    if (res >= 3 && lines < 8) lines = 8;
    const uint32_t base = res == 0 ? uint32_t{frameBase_} + (desc_.colour ? kColourFrameMargin : kMonoFrameMargin)
                                   : kFrameBases[res < 4 ? res - 1 : 2];
    const cooled5440::Frame f = cooled5440::FrameOf(lines, base);
    return WriteBridgedExposure(*this, f.shutter, f.length);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteBridgedGain(*this, gain); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (desc_.colour) return Cooled5440Board::SetSpeed(level);
    const uint8_t res = Resolution();
    const bool fast = Link(), wide = HighBitDepth();
    uint32_t line = cooled5440::TableLine(level, res, fast, wide);
    if (res == 0 && (level == 2 || level == 3)) line = kMonoFullLines[level - 2][fast][wide];
    if (res == 1 && level == 3 && fast) line = kMonoCropLines[wide];
    lineLength_ = static_cast<int32_t>(line);
    return bWriteReg(kLineLength, static_cast<uint16_t>(line & 0xFFFF));
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    NormalizeRoiRule(rect, RoiOf(desc_.colour), Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetFan(int32_t level) override { return WriteFanLevel(*this, level); }                          // 35
  HRESULT GetTemperature(int16_t* tenths) override { return ReadFamilyBoardTemperature(*this, tenths); }  // 38
  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }                                                // 49
  HRESULT SetRealtime(bool on) override { return SonyBoardBase::SetRealtime(on); }                        // 50
  HRESULT GetFpgaVersion(uint16_t* version) override { return SonyBoardBase::GetFpgaVersion(version); }   // 146

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    return StartWithFan(*this, HighBitDepth(), Pl().fan, [this] { WriteModeTable(); });
  }
  HRESULT Standby() override { return StopFanFirst(*this); }  // ICam 195

 protected:
  PlBase& Pl() override { return *this; }

  // The colour camera's full resolution at high depth: the board's crop
  // alone, its top the window's.
  void WriteCrop(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (!desc_.colour || Resolution() != 0 || !HighBitDepth()) return Cooled5440Board::WriteCrop(w, h, x, y);
    bWriteReg(kCropWidth, static_cast<uint16_t>(w >> 2));
    bWriteReg(kCropHeight, h);
    bWriteReg(kCropLeft, static_cast<uint16_t>((x >> 2) + 30));
    bWriteReg(kCropTop, static_cast<uint16_t>(y + 41));
    frameBase_ = h;
  }

 private:
  const Fan5440Third& desc_;
};

}  // namespace

ICam* NewFan5440ThirdCamera(const Fan5440Third& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Fan5440ThirdCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel::group14
