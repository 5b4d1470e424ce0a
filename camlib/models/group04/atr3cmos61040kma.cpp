// ATR3CMOS61040KMA's camera (atr3cmos61040kma.h) on the board of chip
// 0x1291: the exposure, trigger, sequencer, gain rows, black levels, mode
// programs, start and cooling are the auto-focus design's it shares with
// ATR3CMOS25940KMA (af_board_1291.h).
// A class of its own: its frame is the window's height and 60 lines
// whatever the rate, its line length follows the speed level and, read in
// full, the window's width; its window rows re-run the speed; its frame
// memory goes in one list. No rule of the board's described cameras holds
// these.
#include "models/group04/atr3cmos61040kma.h"

#include <algorithm>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group04/af_board_1291.h"
#include "models/group04/sensor_9568.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace model = group04::atr3cmos61040kma;
namespace reg = board1291::reg;

// Capabilities: reload, mixed trigger, the sequencer and the UART.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kSequencer | devcap::kUart;

// The open: the chip in 0xFFFF polled every 100 ms, 30 ms more after a
// miss, no version read.
constexpr BoardChipCheck kOpen = {0xFFFF, model::kChipId, 100, 30, false, 0, false, false};

// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 96 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};

constexpr Board1291Desc kBoard = {{kBoardTarget, 96, 32, false, false, false, model::kInitialLine, 0, 1},
                                  0,
                                  {sensor9568::kLineMHz, sensor9568::kFrameClock10, afboard::kIoMHz, 2, 1},
                                  model::kHeight + model::kFrameMargin,
                                  kRoi,
                                  {},
                                  {},
                                  false,
                                  &kOpen};

class Atr3cmos61040kma : public AfBoard1291<Atr3cmos61040kma> {
  using Base = AfBoard1291<Atr3cmos61040kma>;

 public:
  Atr3cmos61040kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(model::kSensor, kBoard, model, cfg, path) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kCaps, 0, 0, true}); }  // 3

  // The frame memory, then the line length of the level (at full
  // resolution scaled to the window's width, not below its least) and the
  // pacing, whose result counts.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    uint32_t c = SpeedLine(level, model::kSpeedLine, model::kFastFullHigh);
    const bool high = HighBitDepth(), quiet = LowNoise();
    if (Resolution() == 0) {
      c = model::kScaledLead + c * winW_ / model::kWidth;
      c = std::max(c, model::kLeastFullLine[quiet ? 1 : 0][high ? 1 : 0]);
    }
    line_ = c;
    bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    return bWriteReg(reg::kPacing, model::kPacing[high ? 1 : 0]);
  }
  using PlBase::SetSpeed;

  // In trigger mode the gate shut behind a flush before the trigger goes
  // on, the source written again; in video the gate open. Then the stream.
  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      if (bWriteReg(boardio::kFrameCounter, 0) >= 0 && DdrFlush() >= 0) bWriteReg(ioboard::kSensorTrigger, 1);
      bWriteReg(afboard::kTriggerSource, Io().triggerSource);
    } else {
      const HRESULT hr = bWriteReg(boardio::kFrameCounter, 0xFFFF);
      if (hr < 0) return hr;
    }
    return bWriteReg(afboard::kStream, 1);
  }

  // The full readout's program for the new width, the width on the board,
  // the camera's region, its frame memory and the speed again.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    const RECT stored{roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]};
    const RECT r = WholeWindowIfZero(stored, FullWidth(), FullHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    SetDdrFrame(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_));
    Pl().SetSpeed(Pl().speed, true);
  }

  // The sensor's conversion gain: high or low.
  HRESULT SetCG(int32_t mode) override {  // 36
    const RegRow row = Sen(sensor9568::sensor::kConversionGain, mode ? sensor9568::kHighCg : sensor9568::kLowCg);
    return bWriteReg(row.reg, row.value);
  }

  // At full resolution the program of the width and the low-noise state,
  // the window kept, the speed again.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullRows();
    SetWindow(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_), left_, top_);
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  // No precise frame rate and no bandwidth: the family's answers.
  uint32_t GetMaxFrameRate() override { return Cam::GetMaxFrameRate(); }                                     // 51
  uint32_t GetMinFrameRate() override { return Cam::GetMinFrameRate(); }                                     // 52
  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Cam::SetBandwidth(percent, apply); }  // 54

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    if (!version) return E_POINTER;
    return bReadReg(model::kFpgaVersion, version);
  }

  // 156: the window, all zero the whole frame.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // CIoUsb 4: the I/O part's own count.
  HRESULT SetBurstCounter(uint16_t frames) { return Io().CIoUsb::SetIoReg03(frames); }

  // ICam 196: a still is read in the preview's readout.
  HRESULT StillSwitch(uint32_t, int32_t, int32_t) override { return S_OK; }

  // The sensor's rows of the window (its code not looked at): read in full
  // the sensor cuts the columns too; binned the board crops them. Then the
  // speed again, whose result counts.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    namespace sensor = model::sensor;
    winW_ = w;
    winH_ = h;
    left_ = x;
    top_ = y;
    const uint8_t res = Resolution();
    const uint32_t v = res == 1 ? 2u * y + 25 : res == 2 ? 3u * y + 27 : y + 25u, hv = h + model::kRowPad;
    RowList<14> rows(Sen(sensor::kCrop, res == 0 ? 0x01 : 0x00), Sen(sensor::kCropB, res == 0 ? 0x04 : 0x00));
    if (res == 0) {
      const uint32_t columns = w + model::kColumnPad;
      rows.Add(Sen(sensor::kLeft, (x >> 4) & 0xFF));
      rows.Add(Sen(sensor::kLeft + 1, (x >> 12) & 0x03));
      rows.Add(Sen(sensor::kColumns, columns & 0xFF));
      rows.Add(Sen(sensor::kColumns + 1, (columns >> 8) & 0x7F));
    }
    rows.Add(Sen(sensor::kFirstRow, v & 0xFF));
    rows.Add(Sen(sensor::kFirstRow + 1, (v >> 8) & 0x3F));
    rows.Add(Sen(sensor::kRows, hv & 0xFF));
    rows.Add(Sen(sensor::kRows + 1, (hv >> 8) & 0x3F));
    const uint16_t left = static_cast<uint16_t>(res == 0 ? 6 : res == 1 ? (x + 12) / 4 : (x + 8) / 4);
    const uint16_t top = static_cast<uint16_t>(res == 0 ? (LowNoise() ? 45 : 47) : res == 1 ? 29 : 25);
    rows.Add(RegRow{reg::kCropWidth, static_cast<uint16_t>(w / 4)});
    rows.Add(RegRow{reg::kCropHeight, h});
    rows.Add(RegRow{reg::kCropLeft, left});
    rows.Add(RegRow{reg::kCropTop, top});
    SendBulkRows(*this, rows);
    return Pl().SetSpeed(Pl().speed, true);
  }

 protected:
  // The window's height and 60 lines, whatever the rate.
  uint32_t FrameFor(uint32_t) override { return MinFrameLines(); }
  uint8_t SoftwareModeSource() override { return Io().triggerSource; }
  HRESULT Burst(uint16_t count) override { return Io().CIoUsb::SetIoReg03(count); }

 private:
  uint16_t left_ = 0, top_ = 0;  // the window's corner last written
};

}  // namespace

ICam* CreateAtr3cmos61040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos61040kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
