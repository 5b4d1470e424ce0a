// The camera of the first cooled 4632 x 3506 board (cooled_1200_first.h).
// A class of its own: its lines are tens (twelves at full depth) of a
// 588.929 MHz clock as on the first fan-cooled board, but it keeps lines and
// frames in registers of its own, takes a window the other first board does
// not, and has the cooled boards' TEC, target and temperature
// (long_exposure_board.h, whose long readout it never enters). Gate, gain,
// shutter rule, mode values and line table are the sensor's rules
// (sensor_1200_rules.h).
#include "models/common/cooled_1200_first.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/fan_1200_first.h"
#include "models/common/long_exposure_board.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr int32_t kStartLine = 6440;
constexpr double kLineClockMHz = 588.929;
constexpr uint16_t kLineLength = 0x4A00;
constexpr uint16_t kFull[3][2] = {{4632, 3506}, {2304, 1750}, {1536, 1168}};
constexpr uint32_t kFrameBin2 = 2051, kFrameBin3 = 1540, kFrameWide = 3710, kFrameRowsExtra = 101;
constexpr uint32_t kRunInMs = 600;

// Chip 0x1200 in 0xFFFF, read at once and 30 ms after each miss, for 2 s.
constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 0, 30, false, 0, false, false, 2000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 4, kStartLine};

class Cooled1200FirstCamera : public LongExposureBoard, public PlUsb<Cooled1200FirstCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts();

  Cooled1200FirstCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled1200FirstDesc& desc)
      : LongExposureBoard(kBoard, model, cfg, path), PlUsb<Cooled1200FirstCamera>(model, cfg), desc_(desc) {
    // The whole frame until the first start writes a window, so that an
    // exposure set before it has the whole frame's length.
    StoreWindow(kFull[0][0], kFull[0][1], 0, 0);
  }

  HRESULT OpenUSB() override { return OpenBoard(); }  // PlBase 1

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const double c = FullDepth() ? 12 : 10;
    const auto lines = static_cast<uint64_t>(micros * kLineClockMHz / (c * lineLength_) + 0.5);
    const uint8_t res = Resolution();
    const uint32_t base = res == 1         ? kFrameBin2
                          : res == 2       ? kFrameBin3
                          : HighBitDepth() ? kFrameWide
                                           : winH_ + kFrameRowsExtra;
    return WriteShutter(*this, lines, base, kFrameLowLater);
  }

  HRESULT SetExpoGain(uint16_t gain) override { return WriteGain(*this, gain, FullDepth() ? 3.0 : -9.0); }  // 14

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = FirstBoardLine(*desc_.lines, Link(), level, Resolution(), HighBitDepth());
    return bWriteReg(kLineLength, static_cast<uint16_t>(lineLength_));
  }

  // Results in between are not looked at: the legacy start's last step
  // ends the change whatever went before.
  void SetHighBitDepth(bool high) override {  // 20
    bLegacyInit(0);
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    if (Resolution() == 0) {
      bWriteReg(kSensorMode, high ? kModeFullWide : kModeFull8);
      const uint16_t setUp[] = {kPauseRegister, desc_.depthPauseMs, kClamp, 0x1041, kBlackA, 0, kBlackB, 0};
      bWriteSensor16Table(setUp, static_cast<uint16_t>(std::size(setUp)));
      SetWindow(winW_, winH_, winX_, winY_);
      Pl().CallExpoProcGain();
      SetExpoTime(1000);
      RunIn(false);
      bFifoReset();
      if (!triggerMode) Trigger(0xFFFF);
    }
    ReapplySpeed();
    bLegacyInit(3);
  }

  HRESULT Trigger(uint16_t n) override { return sensor1200::Gate(*this, n); }  // 23

  // At 8 bits in the whole frame: 24-pixel columns, even rows, at least
  // 240 x 240; elsewhere the rounded rectangle as it is.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    static constexpr RoiRule kRule = {24, 2, 1u, kFull[0][0], kFull[0][1], 240, 240, false};
    NormalizeRoiRule(rect, kRule, Resolution() == 0 && !HighBitDepth() ? 0 : 1, kFull[0][0], kFull[0][1]);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override;  // ICam 194

  // ICam 195: the gate closed (its result not looked at), the sensor in
  // standby.
  HRESULT Standby() override {
    Trigger(0);
    return bWriteSensor16(kStandby, 0);
  }

 protected:
  PlBase& Pl() override { return *this; }

  // The sensor reads only the window's rows at 8 bits in the whole frame;
  // the board crops the rest. Then the speed forced, whose result is
  // returned; the writes' results are not looked at.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const uint8_t res = Resolution();
    if (res == 1 || res == 2) {
      const uint16_t crop[] = {
          kWinWidth, static_cast<uint16_t>(w / 6),      kWinHeight, h,
          kWinLeft,  static_cast<uint16_t>(x / 6 + 17), kWinTop,    static_cast<uint16_t>(y + (res == 1 ? 12 : 8))};
      WriteEach(crop);
    } else {
      const bool wide = HighBitDepth();
      if (!wide) {
        const uint16_t rows[] = {
            kRowsA,   static_cast<uint16_t>(h + 28),     kRowsB,         static_cast<uint16_t>(h + 29),
            kRowsC,   static_cast<uint16_t>(h + 28),     kFirstRow,      static_cast<uint16_t>(y + 34),
            kLastRow, static_cast<uint16_t>(h + y + 49), kPauseRegister, 10};
        bWriteSensor16Table(rows, static_cast<uint16_t>(std::size(rows)));
      }
      const uint16_t crop[] = {
          kWinWidth, static_cast<uint16_t>(w / 8),      kWinHeight, h,
          kWinLeft,  static_cast<uint16_t>(x / 8 + 10), kWinTop,    static_cast<uint16_t>(wide ? y + 20 : 20)};
      WriteEach(crop);
    }
    return ReapplySpeed();
  }

 private:
  bool FullDepth() { return Resolution() == 0 && HighBitDepth(); }

  // Each pair written whatever the one before returned.
  template <size_t N>
  void WriteEach(const uint16_t (&pairs)[N]) {
    for (size_t i = 0; i + 1 < N; i += 2) bWriteReg(pairs[i], pairs[i + 1]);
  }

  // The gate opened for 600 ms, then closed; the first failure ends it
  // when `stops`.
  HRESULT RunIn(bool stops) {
    HRESULT hr = Trigger(0xFFFF);
    if (hr < 0 && stops) return hr;
    host::SleepMs(kRunInMs);
    hr = Trigger(0);
    return stops ? hr : S_OK;
  }

  const Cooled1200FirstDesc& desc_;
};

HRESULT Cooled1200FirstCamera::SensorInit(uint32_t) {  // ICam 194
  HRESULT hr = bWriteSensor16Table(kWakeProgram, static_cast<uint16_t>(std::size(kWakeProgram)));
  if (hr < 0) return hr;
  const uint8_t res = Resolution() < 3 ? Resolution() : 0;
  const bool wide = HighBitDepth();
  bWriteReg(kBinMode, res);
  bWriteReg(kSensorMode, ModeValue(res, wide));
  host::SleepMs(50);
  SetWindow(kFull[res][0], kFull[res][1], 0, 0);
  if ((hr = bWriteSensor16Table(kSetUp, static_cast<uint16_t>(std::size(kSetUp)))) < 0) return hr;
  bWriteReg(kHighBitDepth, wide ? 1 : 0);
  host::SleepMs(20);
  SetExpoTime(1000);
  // The colour camera's start stops at a failing write of its run-in.
  if ((hr = RunIn(desc_.runInStops)) < 0) return hr;
  if (!triggerMode && (hr = Trigger(0xFFFF)) < 0 && desc_.runInStops) return hr;
  return S_OK;
}

}  // namespace

ICam* NewCooled1200FirstCamera(const Cooled1200FirstDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled1200FirstCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
