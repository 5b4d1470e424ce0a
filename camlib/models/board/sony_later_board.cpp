#include "models/board/sony_later_board.h"

#include "host/clock.h"
#include "models/board/powered_cooling.h"
#include "models/board/sony_board_consts.h"
#include "models/board/sony_trigger_switch.h"
#include "models/boards/sony_later_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

namespace sl = sonylater;

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;

constexpr UsbModelConsts kConsts = [] {
  UsbModelConsts c = SonyBoardConsts(sl::kTrailerBytes);
  c.tickMHz = sl::kTickMHz;
  return c;
}();

// The later board of the 5440 x 3648 sensor, one implementation: its gate
// arms the long-exposure program for a single frame above 5 s and undoes it
// before the next short one, with the frame memory flushed; no trigger form
// of the other boards does that.
class LaterBoard : public SonyLaterBoard {
 public:
  using SonyLaterBoard::SendRows;

  explicit LaterBoard(CUsb& usb) : SonyLaterBoard(usb), usb_(static_cast<CSonyCmos&>(usb)) { usb_.endpoint = 1; }

  HRESULT Open() override { return OpenWithChipCheck(usb_, sl::kOpen); }
  const UsbModelConsts& Consts() const override { return kConsts; }
  bool Usb3(uint64_t flags) const override { return (flags & kLinkBits) != 0; }

  // A stop or a run without limit first stops the long exposure and
  // flushes the frame memory. Above the long exposure's time only a single
  // frame arms its program; otherwise the program undone where it was
  // armed, the gate shut, the memory flushed, the gate set.
  HRESULT Trigger(uint16_t n) override {
    HRESULT hr = S_OK;
    if (n == 0 || n == 0xFFFF) {
      if ((hr = SendRows(sl::kStopped)) < 0 || (hr = Flush()) < 0) return hr;
      if (n == 0xFFFF && (hr = usb_.bWriteReg(sl::reg::kGate, 0xFFFF)) < 0) return hr;
      longExposure_ = false;
    }
    if (camera_->ExposureTime() > sl::kLongExposureUs) {
      if (n != 1) return S_OK;
      if ((hr = SendRows(sl::kLongArm)) < 0 || (hr = usb_.bFifoReset()) < 0 || (hr = SendRows(sl::kLongRun)) < 0)
        return hr;
      longExposure_ = true;
      return S_OK;
    }
    if (longExposure_)
      for (const RegRow& r : sl::kLongUndo)
        if ((hr = usb_.bWriteReg(r.reg, r.value)) < 0) return hr;
    if ((hr = usb_.bWriteReg(sl::reg::kGate, 0)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = Flush()) < 0 || (hr = usb_.bWriteReg(sl::reg::kGate, n)) < 0) return hr;
    longExposure_ = false;
    return S_OK;
  }
  void SwitchTrigger(uint8_t mode) override { SwitchGateTrigger(*this, usb_, mode); }
  HRESULT SetHighBitDepth(bool high) override { return usb_.bWriteReg(sonyboard::kHighBitDepth, high ? 1 : 0); }
  HRESULT SetRealtime(bool on) override {
    realtime_ = on;
    return usb_.bWriteReg(sonyreg::kRealtime, on ? 1 : 0);
  }
  // The family's even rectangle where the sensor keeps no rule.
  void NormalizeRoi(RECT* rect, uint64_t flags) override { NormalizeRoiEven(rect, flags); }
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(usb_, version); }
  // The board's thermometer in tenths; none below absolute zero.
  HRESULT GetTemperature(int16_t* tenths) override {
    if (!tenths) return E_POINTER;
    const float t = usb_.GetBoardTemp();
    if (t <= -2730.0f) return E_FAIL;
    *tenths = static_cast<int16_t>(t * 10.0f);
    return S_OK;
  }
  // No cooler on this board; the fan by its registers.
  HRESULT SetTEC(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTECTarget(int32_t) override { return E_NOTIMPL; }
  HRESULT SetFan(int32_t on) override { return poweredcooling::SwitchFan(usb_, on); }
  HRESULT GetTecVoltage(uint32_t* voltage) override { return usb_.CSonyCmos::GetTecVoltage(voltage); }
  void Attach(CameraSide& camera) override { camera_ = &camera; }

  HRESULT SendRows(const RegRow* rows, uint16_t count) override { return SendBulkRows(usb_, rows, count); }
  bool Realtime() const override { return realtime_; }
  CSonyCmos& Cam() override { return usb_; }
  CameraSide& Camera() override { return *camera_; }

 private:
  // The FIFO reset and the frame memory flushed; the first failure ends it.
  HRESULT Flush() {
    HRESULT hr = usb_.bFifoReset();
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = usb_.bWriteReg(sl::reg::kFlushStrobe, 1)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = usb_.bWriteReg(sl::reg::kFlushStrobe, 0)) < 0) return hr;
    host::SleepMs(1);
    return hr;
  }

  CSonyCmos& usb_;
  CameraSide* camera_ = nullptr;
  bool realtime_ = false;
  bool longExposure_ = false;
};

}  // namespace

std::unique_ptr<SonyLaterBoard> NewSonyLaterBoard(CUsb& usb) { return std::make_unique<LaterBoard>(usb); }

}  // namespace vantrel
