// ATR3CMOS16270KMC's camera. A class of its own on the later board of the
// 4640 x 3506 sensor: unlike the family camera of that board
// (sensor_1200.cpp) it has no long-exposure readout, its crop takes the
// window's rows without leading ones, and every gate value it sets follows
// the sensor's one-frame program. What the boards of the sensor share (gain
// code, shutter rule, line lengths, flush, packet layout, cooling and the
// trailer read) comes from models/common.
#include "models/group15/atr3cmos16270kmc.h"

#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/long_exposure_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group15::atr3cmos16270kmc {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr int32_t kStartLine = 6440;
constexpr uint32_t kLineClockMHz = 54;
// From this board version on the frame ends in the 68-byte trailer with
// ticks of 118.8 MHz; below it in 20 bytes that carry nothing read.
constexpr uint16_t kTrailerVersion = 0x300, kTrailer = 68;
constexpr double kTickMHz = 118.8;

// The open: chip 0x1200 in 0xFFFF read at once and 30 ms after each miss
// for up to 3 s, then the version word in 0xFEFF.
constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 0, 30, false, kVersionRegister, false, false, 3000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, kTrailer, kStartLine};

// The whole frame's rows of each mode and the frame lengths (VMAX) of the
// binned modes and of the whole frame at high bit depth; at 8 bits the
// whole frame's length is the window's rows + 303.
constexpr uint16_t kFull[3][2] = {{4640, 3506}, {2304, 1750}, {1536, 1160}};
constexpr uint32_t kFrameBin2 = 2051, kFrameBin3 = 1540, kFrameWide = 3710, kFrameRowsExtra = 303;

// The board's fixed crops outside the whole frame at 8 bits: width / 4,
// rows, left, top, by whole frame at high depth, mode 1, mode 2.
constexpr uint16_t kCrops[3][8] = {{kWinWidth, 1160, kWinHeight, 3506, kWinLeft, 13, kWinTop, 22},
                                   {kWinWidth, 576, kWinHeight, 1750, kWinLeft, 15, kWinTop, 14},
                                   {kWinWidth, 384, kWinHeight, 1160, kWinLeft, 15, kWinTop, 14}};
// The start: the gate shut, 50 ms, the readout path off.
constexpr uint16_t kHold[] = {kGate, 0, kPauseRegister, 50, kStreamGate, 0};
// The start's first shot: the shot flag raised for 1 ms, 600 ms for it.
constexpr uint16_t kFirstShot[] = {kShot, 1, kPauseRegister, 1, kShot, 0, kPauseRegister, 600};
constexpr uint16_t kReadoutClockValue = 20;

class Camera : public LongExposureBoard, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : LongExposureBoard(kBoard, model, cfg, path), PlUsb<Camera>(model, cfg) {
    // The window is the whole frame until the first start writes one, so
    // that an exposure set before it has the frame length of the whole
    // frame rather than of a window of no rows.
    StoreWindow(kFull[0][0], kFull[0][1], 0, 0);
  }

  HRESULT OpenUSB() override { return OpenBoard(); }  // PlBase 1

  // The trailer by board version (PlBase 3).
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return ReadTrailedFrame(frame, width, height, abort, fpgaVersion >= kTrailerVersion, kTickMHz);
  }

  // Lines of the speed's line length in 54 MHz clocks, the shutter rule on
  // the mode's frame length.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint64_t lines = LinesHalfUp(micros, kLineClockMHz, lineLength_);
    return WriteShutter(*this, lines, FrameLength(), kFrameLowLater);
  }

  // The whole frame at high bit depth reads the code 12 dB higher.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return WriteGain(*this, gain, Resolution() == 0 && HighBitDepth() ? 3.0 : -9.0);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = LineLength(false, Link(), level, Mode(), HighBitDepth());
    return bWriteReg(kLineLengthLater, static_cast<uint16_t>(lineLength_));
  }

  // The stream and readout path stopped while the depth and the window are
  // programmed again; the whole frame's sensor mode and set-up first.
  void SetHighBitDepth(bool high) override {  // 20
    StopStream();
    bWriteReg(kStreamGate, 0);
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    if (Mode() == 0) {
      bWriteReg(kSensorMode, high ? kModeFullWide : kModeFull8);
      SensorTable(kSetUpAfterWake);
      SetWindow(winW_, winH_, winX_, winY_);
      Pl().CallExpoProcGain();
      bFifoReset();
    } else {
      SetWindow(winW_, winH_, winX_, winY_);
    }
    bWriteReg(kStreamGate, 1);
    if (!triggerMode) Trigger(0xFFFF);
  }

  // The gate closed, the sensor's one-frame program, 3 ms, the gate to n.
  // The gate is set to n even when the program failed, so that a failure
  // does not leave the stream stopped; the first failure is returned.
  HRESULT Trigger(uint16_t n) override {  // 23
    HRESULT hr = bWriteReg(kGate, 0);
    if (hr < 0) return hr;
    const HRESULT program = SensorTable(kSingleShot);
    host::SleepMs(3);
    hr = bWriteReg(kGate, n);
    return program < 0 ? program : hr;
  }

  // The whole frame at 8 bits alone takes a window: 24-pixel columns, even
  // rows, at least 240 x 240.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    if (Mode() != 0 || HighBitDepth()) {
      *rect = {0, 0, static_cast<int32_t>(RowWidth()), static_cast<int32_t>(RowHeight())};
      return S_OK;
    }
    static constexpr RoiRule kRule = {24, 2, 1u, kFull[0][0], kFull[0][1], 240, 240, false};
    NormalizeRoiRule(rect, kRule, 0, kFull[0][0], kFull[0][1]);
    return S_OK;
  }

  HRESULT DdrFlush() override { return FlushStream(*this); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(kRealtimeLater, on ? 1 : 0);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // ICam 194: the sensor programmed for the current mode and depth. Only
  // the board's hold and the sensor's two lists end it on a failure.
  HRESULT SensorInit(uint32_t) override {
    const uint8_t mode = Mode();
    const bool wide = HighBitDepth();
    HRESULT hr = bWriteRegTable(kHold, static_cast<uint16_t>(std::size(kHold)));
    if (hr < 0) return hr;
    bWriteReg(kBinMode, mode);
    bWriteReg(kSensorMode, ModeValue(mode, wide));
    host::SleepMs(100);
    SetWindow(kFull[mode][0], kFull[mode][1], 0, 0);
    if ((hr = SensorTable(kSetUp)) < 0) return hr;
    bWriteReg(kHighBitDepth, wide ? 1 : 0);
    ReapplySpeed();
    bWriteReg(kReadoutClock, kReadoutClockValue);
    SetExpoTime(1000);
    Trigger(0xFFFF);
    if ((hr = SensorTable(kFirstShot)) < 0) return hr;
    Trigger(0);
    bWriteReg(kStreamGate, 1);
    if (!triggerMode) Trigger(0xFFFF);
    return S_OK;
  }

  // ICam 195: the gate closed, the sensor in standby.
  HRESULT Standby() override {
    Trigger(0);
    return bWriteSensor16(kStandby, 0);
  }

 protected:
  PlBase& Pl() override { return *this; }

  // The window stored, the stream stopped, the sensor's rows and the
  // board's crop of the mode, the speed and exposure again, the packets
  // with the readout path off; in video mode the gate open again. Results
  // are not reported.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    StopStream();
    const bool wide = HighBitDepth();
    bWriteReg(kHighBitDepth, wide ? 1 : 0);
    const uint8_t mode = Mode();
    if (mode == 0 && !wide) {
      const uint16_t rows[] = {kRowsA,         static_cast<uint16_t>(h + 28),
                               kRowsB,         static_cast<uint16_t>(h + 29),
                               kRowsC,         static_cast<uint16_t>(h + 28),
                               kFirstRow,      static_cast<uint16_t>(y + 35),
                               kLastRow,       static_cast<uint16_t>(h + y + 50),
                               kRowsEnd,       static_cast<uint16_t>(h + 80),
                               kPauseRegister, 10};
      SensorTable(rows);
      bWriteReg(kWinWidth, static_cast<uint16_t>(w / 4));
      bWriteReg(kWinHeight, h);
      bWriteReg(kWinLeft, static_cast<uint16_t>(x / 4 + 13));
      bWriteReg(kWinTop, 20);
    } else {
      bWriteRegTable(kCrops[mode], static_cast<uint16_t>(std::size(kCrops[0])));
    }
    ReapplySpeed();
    bWriteReg(kStreamGate, 0);
    WritePacketLayout(w, h, false);
    bWriteReg(kStreamGate, 1);
    if (!triggerMode) bWriteReg(kGate, 0xFFFF);
    return S_OK;
  }

 private:
  // The readout mode: the resolution index (a larger one as the whole frame).
  uint8_t Mode() { return Resolution() < 3 ? Resolution() : 0; }

  uint32_t FrameLength() {
    const uint8_t mode = Mode();
    if (mode == 1) return kFrameBin2;
    if (mode == 2) return kFrameBin3;
    return HighBitDepth() ? kFrameWide : winH_ + kFrameRowsExtra;
  }

  // The gate shut and the FIFO reset between pauses of 1 ms.
  void StopStream() {
    bWriteReg(kGate, 0);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
  }

  template <size_t N>
  HRESULT SensorTable(const uint16_t (&pairs)[N]) {
    return bWriteSensor16Table(pairs, static_cast<uint16_t>(N));
  }
};

}  // namespace

ICam* NewAtr3cmos16270kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group15::atr3cmos16270kmc
