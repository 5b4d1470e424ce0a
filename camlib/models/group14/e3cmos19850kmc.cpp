// A class of its own: the fourth board of the fan-cooled 5440 x 3648 camera
// sends most writes as hardware records, sizes its frame memory with every
// speed, widens the full resolution's line with the window, takes the long
// readout's single frame through its own arm and run registers, and
// switches its fan by three registers; no SonySensor field holds these. The
// trigger's scheme is the long-exposure boards' (LongExposureBoard), the
// frame memory the bulk-list boards' (SendDdrFrame), the sensor's rows the
// 0x183A sensor's (sensor_5440.h), shutter split and black level the cooled
// line's (cooled_5440.h).
#include "models/group14/e3cmos19850kmc.h"

#include <algorithm>
#include <cmath>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_5440.h"
#include "models/common/long_exposure_board.h"
#include "models/common/sensor_5440.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group14::e3cmos19850kmc {
namespace {

using namespace sensor5440;  // NOLINT: the sensor's registers and rows
namespace br = bulkreg;

constexpr SonyBoardSensor kBoard = BoardOf(kIo, kStartLine);

// Edges to 16 columns and 4 rows at every resolution; an empty rectangle is
// the resolution's whole frame, a window at least 256 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};

// The restart pulse between host pauses of 1 ms.
constexpr RegRow kPulse[] = {Pause(1), {reg::kRestart, 1}, Pause(1), {reg::kRestart, 0}, Pause(1)};
constexpr RegProgram kPulseProgram = Program(ProgramTarget::kBoard, ProgramEnd::kStops, kPulse);

constexpr int32_t kFullHeightRows = 3648;  // the sensor's rows, centred around a window

class Fan5440FourthCamera : public LongExposureBoard, public PlUsb<Fan5440FourthCamera> {
 public:
  static constexpr UsbModelConsts kUsb = UsbConstsOf(kIo);

  Fan5440FourthCamera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : LongExposureBoard(kBoard, model, cfg, path), PlUsb<Fan5440FourthCamera>(model, cfg) {
    StoreWindow(kStartWidth, kStartHeight, 0, 0);
  }

  HRESULT OpenUSB() override { return OpenDevice(*this, kIo); }                                // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return group14::ReadFrame(*this, *this, kIo, nullptr, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint8_t res = Resolution();
    uint32_t lines = cooled5440::ExposureLines(micros, lineLength_, kLineClockMHz);
    if (res == 1 && lines < 8) lines = 8;
    const uint32_t base = res == 0 ? winH_ + kFrameMargin : kFrameBases[res < 4 ? res - 1 : 2];
    const cooled5440::Frame f = cooled5440::FrameOf(lines, base);
    BulkList list(kBoardTarget);
    list.Bridge(kShutterLow, f.shutter & 0xFF)
        .Bridge(kShutterHigh, (f.shutter >> 8) & 0xFF)
        .B(br::kFrameLengthHigh, f.length >> 16)
        .B(br::kFrameLengthLow, f.length & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = ReciprocalGainCode(gain);
    BulkList list(kBoardTarget);
    list.Bridge(kGainLow, code & 0xFF).Bridge(kGainHigh, (code >> 8) & 0x07);
    return SendBulk(*this, list);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const bool wide = HighBitDepth(), fast = Link();
    SendDdrFrame(*this, winW_, winH_, wide, Pl().realtime != 0);
    const uint8_t res = Resolution();
    uint32_t line = level < 3 ? kLines[level][fast][res < 4 ? res : 3][wide] : kOtherSpeedLine;
    if (res == 0) {
      const auto widened = static_cast<int64_t>(32 - std::trunc(winW_ / -5440.0 * line));
      line = static_cast<uint32_t>(std::max<int64_t>(kLeastFullLine[fast], widened));
    }
    lineLength_ = static_cast<int32_t>(line);
    return bWriteReg(br::kLineLength, static_cast<uint16_t>(line & 0xFFFF));
  }

  // The stream restarted around the sample width; the sensor's readout
  // registers wait for the next mode table.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(reg::kRestart, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(br::kHighBitDepth, HighBitDepth() ? 1 : 0);
    bWriteReg(reg::kRestart, 0);
    SetWindow(winW_, winH_, winX_, winY_);
  }

  void SetTriggerMode() override { cooled5440::SwitchTriggerMode(*this); }       // 22
  HRESULT Trigger(uint16_t n) override { return LongReadoutTrigger(n, *this); }  // 23
  HRESULT NormalizeRoi(RECT* rect) override {                                    // 25
    if (!rect) return E_POINTER;
    NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  // Running: 0x4900 cleared. Stopped: the power switch forgotten (so that
  // latched reads skip their latch), then 0x4200 and 0x4A00 cleared.
  HRESULT SetFan(int32_t level) override {  // 35
    if (level != 0) return bWriteReg(reg::kFanRun, 0);
    powerSwitch = 0;
    bWriteReg(reg::kFanPower, 0);
    return bWriteReg(reg::kFanSupply, 0);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return cooled5440::WriteBlackLevel(*this, HighBitDepth(), level);
  }
  HRESULT GetTemperature(int16_t* tenths) override { return ReadFamilyBoardTemperature(*this, tenths); }  // 38
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }     // 146

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;
  HRESULT SensorInit(uint32_t) override;                                  // ICam 194
  HRESULT Standby() override { return bWriteReg(br::kFrameCounter, 0); }  // ICam 195

 protected:
  PlBase& Pl() override { return *this; }

 private:
  void WriteModeTable();

  // The trigger's lists (LongReadoutTrigger).
  friend class vantrel::LongExposureBoard;
  HRESULT StopPart(uint16_t n);
  HRESULT StartLong();
  HRESULT EndLong();
  HRESULT ReArm(uint16_t n);
};

void Fan5440FourthCamera::WriteModeTable() {
  const uint8_t res = Resolution();
  const bool wide = HighBitDepth();
  if (res <= 3) {
    const uint8_t* v = res != 0 ? kBinnedReadouts[res - 1] : wide ? kFullReadout : kFullReadout8;
    const uint16_t mode = res != 0 ? kBoardModes[res - 1] : wide ? kFullModeWide : kFullMode8;
    BulkList list(kBoardTarget);
    for (uint8_t i = 0; i < 5; ++i) list.Bridge(static_cast<uint16_t>(kReadoutMode + i), v[i]);
    list.B(br::kReadout, mode).B(br::kHighBitDepth, wide ? 1 : 0);
    SendBulk(*this, list);
  }
  SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  ReapplySpeed();
}

HRESULT Fan5440FourthCamera::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  StoreWindow(w, h, x, y);
  const uint8_t res = Resolution();
  if (res <= 3) {
    const bool rows = res == 0 && !HighBitDepth();
    const uint16_t* bias = kCropBias[res];
    BulkList list(kBoardTarget);
    if (rows) {
      const auto o = static_cast<uint16_t>((kFullHeightRows - static_cast<int32_t>(h)) / 2);
      list.Bridge(kRowFirst, y & 0xFF)
          .Bridge(kRowFirstHigh, (y >> 8) & 0x0F)
          .Bridge(kRowOffset, o & 0xFF)
          .Bridge(kRowOffsetHigh, (o >> 8) & 0x07);
    }
    list.B(br::kCropWidth, w >> 2)
        .B(br::kCropHeight, h)
        .B(br::kCropLeft, (x + bias[0]) >> 2)
        .B(br::kCropTop, rows ? bias[1] : y + bias[1]);
    SendBulk(*this, list);
  }
  return ReapplySpeed();
}

HRESULT Fan5440FourthCamera::SensorInit(uint32_t) {  // ICam 194
  BulkList start(kBoardTarget);
  start.B(br::kFrameCounter, 0);
  for (const RegRow& r : kSetup) start.AsNumbered(r.reg, r.value);
  start.Bridge(kOutput, 0).B(br::kHighBitDepth, HighBitDepth() ? 1 : 0);
  for (const RegRow& r : kLevels) start.AsNumbered(r.reg, r.value);
  start.Bridge(kOperation, 0x02).Pause(5).Bridge(kOperation, 0x00).Pause(25).Bridge(kStreaming, 0x11);
  start.B(br::kFrameCounter, 0xFFFF);
  HRESULT hr = SendBulk(*this, start);
  if (hr < 0) return hr;
  WriteModeTable();
  if ((hr = bWriteReg(reg::kStartMark, 1)) < 0 || (hr = bWriteReg(reg::kLongArm, 1)) < 0) return hr;
  if (!triggerMode && (hr = Trigger(0xFFFF)) < 0) return hr;
  return S_OK;
}

HRESULT Fan5440FourthCamera::StopPart(uint16_t n) {
  BulkList stop(kBoardTarget);
  stop.B(reg::kLongRun, 0).Bridge(kExposureTrigger, 0).Bridge(kOperation, 0).B(br::kFrameCounter, 0).Pause(1);
  HRESULT hr = S_OK;
  if ((hr = SendBulk(*this, stop)) < 0 || (hr = bFifoReset()) < 0 || (hr = Run(kPulseProgram)) < 0) return hr;
  return n == 0xFFFF ? bWriteReg(br::kFrameCounter, 0xFFFF) : S_OK;
}

HRESULT Fan5440FourthCamera::StartLong() {
  BulkList arm(kBoardTarget);
  arm.Bridge(kExposureTrigger, 0)
      .B(reg::kLongArm, 0)
      .B(br::kFrameCounter, 0)
      .B(br::kFrameCounter, 1)
      .Pause(10)
      .B(br::kFrameCounter, 0)
      .Pause(1)
      .B(reg::kLongArm, 1);
  HRESULT hr = S_OK;
  if ((hr = SendBulk(*this, arm)) < 0 || (hr = bFifoReset()) < 0) return hr;
  BulkList run(kBoardTarget);
  run.Pause(1)
      .Bridge(kExposureTrigger, 1)
      .B(reg::kLongRun, 1)
      .B(reg::kRestart, 1)
      .Pause(1)
      .B(reg::kRestart, 0)
      .Pause(1)
      .B(br::kFrameCounter, 1)
      .Pause(10)
      .B(reg::kLongRun, 1);
  return SendBulk(*this, run);
}

HRESULT Fan5440FourthCamera::EndLong() {
  const RegRow rows[] = {{reg::kLongRun, 0}, Page(0, kExposureTrigger, 0), Page(0, kOperation, 0)};
  return Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
}

HRESULT Fan5440FourthCamera::ReArm(uint16_t n) {
  HRESULT hr = bWriteReg(br::kFrameCounter, 0);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = bFifoReset()) < 0 || (hr = Run(kPulseProgram)) < 0) return hr;
  return bWriteReg(br::kFrameCounter, n);
}

}  // namespace

ICam* NewE3cmos19850kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Fan5440FourthCamera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group14::e3cmos19850kmc
