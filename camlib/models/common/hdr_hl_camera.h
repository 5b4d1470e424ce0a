// The operations the cooled 2048 x 2048 cameras with on-board HDR merging
// (hdr_hl_board.h) run alike: the EEPROM's calibration block copied to the
// board, the frame memory of a window, the board armed for triggers or
// released to run free, the frames per trigger and a sequencer entry's
// gain, which the 11/12-bit camera's sensor (group04/atr3cmos04190kmb.cpp)
// runs on the generic camera; and HdrHlCamera, the camera base that the
// cooled 2048 ADC camera's class takes those and the slots it fills from
// (cooling, filters, windows, trigger reset and bursts, the merged
// formats).
#pragma once

#include <cstdint>
#include <functional>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/types.h"
#include "models/boards/io_board.h"
#include "models/common/hdr_hl_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {

class CUsb;
class CSonyCmos;
class CIoUsb;
class PlBase;

namespace hdrhl {

// Behind its marker, the 16 calibration bytes one a register; the first
// failing write, else S_OK (also when the EEPROM has no block).
HRESULT CopyCalibration(CUsb& cam);

// The frame memory for w x h frames in 16-bit words (two 8-bit samples a
// word unless `wide`) with the board's 4096 words a frame (slots 0 in real
// time), then the frame's packets; the slots of such frames.
uint16_t SendFrameMemory(CSonyCmos& cam, bool wide, bool realtime, uint32_t w, uint32_t h);

// Armed: no frame released, 1 ms, the memory flushed, the I/O unit on.
// Released: the I/O unit off, the flush, the board free-running with its
// timing applied. Each failure ends it.
HRESULT Arm(CUsb& cam);
HRESULT Release(CUsb& cam);

// None is refused; the count on the I/O unit and stored, in trigger mode on
// the board too; the exposure sent again (`exposeAgain`, its result).
HRESULT SetBurstCounter(CUsb& cam, CIoUsb& io, uint16_t frames, const std::function<HRESULT()>& exposeAgain);

// The entry chosen (a failure ends it), its coarse step + 1, 1 ms, its
// fine step.
HRESULT SetSequencerGain(CUsb& cam, uint32_t index, uint16_t gain);

}  // namespace hdrhl

// The camera base of those cameras: `CModel` gives its window (SetWindow)
// and everything its converters' modes choose.
template <class CModel>
class HdrHlCamera : public CSonyCmos, public PlUsb<CModel> {
 public:
  HdrHlCamera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<CModel>(model, cfg),
        cooling_(BoardCooling::Writes::kSettled) {}

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, hdrhl::kRoi, Pl().resolution, BinnedWidth(), BinnedHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return poweredcooling::SetHeat(*this, level); }  // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }             // 33
  HRESULT SetTECTarget(int32_t target) override {                                             // 34
    return BoardCooling().SetTecTarget(*this, target);
  }
  HRESULT SetFan(int32_t level) override {  // 35
    return cooling_.SetFanSpeed(*this, level, kFanSpeeds, kOtherFanSpeed);
  }
  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49
  HRESULT SetRealtime(bool on) override {                   // 50
    return bWriteReg(ioboard::kSlots, on ? 0 : slots_);
  }

  HRESULT SetSharpen(int32_t strength) override {  // 55
    return SendBulkRows(*this, boardfilters::SharpenRows(strength));
  }
  HRESULT SetDenoise(int32_t level) override {  // 56
    int16_t w[64] = {}, k[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(level), w, k);
    return SendBulkRows(*this, boardfilters::DenoiseRows(w, k, control));
  }
  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(hdrhl::kTriggerReset, 0);
    return triggerMode ? bWriteReg(hdrhl::kTriggerReset, 1) : hr;
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(poweredcooling::reg::kTecVoltage);
    return S_OK;
  }
  ByteList GetDeviceList() override { return hdrhl::Formats(); }                                       // 110
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole resolution).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, BinnedWidth(), BinnedHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    return Self().SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                            static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
  }

  // CIoUsb 4.
  HRESULT SetBurstCounter(uint16_t frames) {
    return hdrhl::SetBurstCounter(*this, Io(), frames, [this] { return ExposeAgain(); });
  }

 protected:
  static constexpr uint8_t kSoftwareSource = 5;
  static constexpr uint8_t kHdrMerge = 2;  // the conversion-gain word of the merged formats

  PlBase& Pl() { return *this; }
  CIoUsb& Io() { return static_cast<ImplUsb<CModel>&>(*this); }
  CModel& Self() { return static_cast<CModel&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }

  HRESULT ExposeAgain() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // A burst of `count` frames, released at once when software triggers
  // are taken.
  HRESULT TriggerBurst(uint16_t count) {
    HRESULT hr = SetBurstCounter(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed())
      return (hr = SendBulkRows(*this, ioboard::kPulseRows)) < 0 ? hr : S_OK;
    return S_OK;
  }

  // The window of w x h from (x, y) kept and sent as one request: its top
  // (y + 1), rows, left and width, the sensor's top and rows (12 more);
  // binned the board reads twice the rows (the first row's register takes
  // y as it is).
  HRESULT SendWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    const uint32_t k = Pl().resolution == 1 ? 2 : 1;
    const auto row = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v & 0xFFFF)}; };
    const RowList<6> rows(row(hdrhl::kCropTop, y + 1), row(hdrhl::kCropHeight, k * h), row(hdrhl::kCropLeft, x),
                          row(hdrhl::kCropWidth, w), row(hdrhl::kSensorTop, k * y),
                          row(hdrhl::kSensorRows, k * h + hdrhl::kSensorExtraRows));
    return SendBulkRows(*this, rows);
  }

  // The frame memory of w x h frames.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    slots_ = hdrhl::SendFrameMemory(*this, Pl().IsHighBitDepth(), Pl().realtime, w, h);
  }

  uint32_t winW_ = 2048, winH_ = 2048;  // the window
  uint16_t slots_ = 0;                  // the frame slots of the window's frames

 private:
  // The fan's speed word by level 1 to 4 and for any other level.
  static constexpr uint16_t kFanSpeeds[4] = {450, 300, 150, 0};
  static constexpr uint16_t kOtherFanSpeed = 150;

  BoardCooling cooling_;
};

}  // namespace vantrel
