// UCMOS16160KPA's camera. A class of its own on CCmos: the sensor's 16-bit
// registers are reached through the board's bridge, the board crops the
// frame and holds the line length and the frame length, and the exposure is
// the frame's length less the sensor's shutter count. No description of the
// family holds that.
#include "models/group19/ucmos16160kpa.h"

#include <cmath>

#include "base/trace.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group19::ucmos16160kpa {
namespace {

// Board registers.
constexpr uint16_t kLineLength = cmosreg::kLineLength;
// Sensor registers.
constexpr uint16_t kShutterHigh = 0x63, kShutter = 0x64, kGain = 0x61, kReadout = 0x00;

constexpr uint16_t kChipId = 0x1600;
constexpr uint32_t kClocksPerUs = 54;
constexpr uint32_t kStartLine = 7440;
// The frame period in lines by resolution, and the fewest lines the shutter
// leaves.
constexpr uint32_t kFramePeriod[3] = {3620, 2275, 1226};
constexpr uint32_t kShortestShutter = 10;
// The line length by speed (rows) and resolution.
constexpr uint16_t kLines[3][3] = {{14832, 5920, 4800}, {9360, 3848, 3120}, {7416, 3072, 2520}};
constexpr uint16_t kOtherSpeedLine = 7416;
// How much longer a resolution's frame exposes the same lines, for the
// still's exposure.
constexpr uint32_t kStillScale[3] = {1, 2, 9};

constexpr RegRow kModeFirst[] = {{0x08, 0x4299}, {0x0F, 0x7FFF}, {0x01, 0x0030},
                                 {0x02, 0x0003}, {0x03, 0x07E9}, {kReadout, 0x0003}};
constexpr RegRow kModeLast[] = {{0x09, 0x02C0}, {0x05, 0x0001},     {0x07, 0x7FFF}, {0x0A, 0}, {0x0B, 0x0100},
                                {0x0C, 0},      {0x0D, 0x2090},     {0x0E, 0x0103}, {0x10, 0}, {0x11, 0},
                                Pause(5),       {kReadout, 0x0053}, {0x08, 0x0298}, Pause(5)};
// The sensor's start-up rows: 268 registers from 0x21 to 0x30A whose values
// are not known here, then 5 ms. Only the pause is sent.
constexpr RegRow kSensorStart[] = {Pause(5)};

// The board's crop (0xA200 in units, 0xA400 rows), its offsets and modes by
// resolution.
constexpr uint16_t kWindowRegs[6] = {0xA200, 0xA400, 0xA600, 0xA800, 0x2000, 0x1200};
constexpr uint16_t kWindows[3][6] = {{579, 3488, 8, 87, 0, 2}, {580, 1740, 8, 51, 1, 3}, {384, 1160, 8, 37, 2, 4}};

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override {
    const HRESULT hr = bOpenUSB(false, false);
    return hr < 0 ? hr : ChipPollAtOpen(*this, 0xFFFF, TimedChipPoll(kChipId));
  }

  // A still reads two frames and keeps the second: the first after the
  // switch is the sensor's last of the old mode.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return bReadFPGA(0xFEFF, version); }  // 146

  HRESULT SetExpoTime(uint32_t time) override { return WriteExposure(time); }  // 13

  // 0x6000 with a code that rises with the gain's logarithm, kept to the
  // sensor's 128..511.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const double v = gain ? std::log10(gain * 0.0115) * 213.33333333333334 + 256 : 0;
    const auto code = static_cast<uint16_t>(v < 128 ? 128 : v > 511 ? 511 : v);
    return bWriteSensor16(kGain, static_cast<uint16_t>((code & 0x03FF) | 0x6000));
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t res = Resolution();
    lineLength_ = level < 3 && res < 3 ? kLines[level][res] : kOtherSpeedLine;
    return bWriteReg(kLineLength, static_cast<uint16_t>(lineLength_));
  }
  using PlUsb<Camera>::SetSpeed;

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(100);
    HRESULT hr = WriteModeTable();
    if (hr < 0 || (hr = SensorProgram(kSensorStart)) < 0) return hr;
    host::SleepMs(20);
    bWriteSensor16(0x3B, 0);
    SetWindow();
    Pl().SetSpeed(Pl().speed, true);
    return bWriteReg(cmosreg::kGate, 1);
  }

  HRESULT Standby() override {
    bWriteReg(cmosreg::kGate, 0);
    bWriteSensor16(kReadout, 0);
    return S_OK;
  }

  // Entering, the still's modes at speed 0's line with the exposure scaled
  // to the still's resolution; leaving, the preview's with its speed (and
  // exposure). The camera object names the still's resolution both times.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t time = Pl().CurExpoTime();
    const uint8_t before = Pl().resolution;
    const uint8_t target = still_.Target(before, res, entering);
    const uint32_t scaled = time * StillScale(before) / StillScale(target);
    Pl().resolution = target;
    bWriteReg(cmosreg::kGate, 0);
    WriteModeTable();
    SetWindow();
    if (entering) {
      lineLength_ = kLines[0][target < 2 ? target : 2];
      bWriteReg(kLineLength, static_cast<uint16_t>(lineLength_));
      host::SleepMs(5);
      WriteExposure(scaled);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    bWriteReg(cmosreg::kGate, 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  uint32_t Resolution() { return Pl().resolution; }
  static uint32_t StillScale(uint32_t res) { return kStillScale[res < 2 ? res : 2]; }

  // Sensor rows through the bridge in order (0xFFFF a pause); the first
  // failure ends them.
  template <size_t N>
  HRESULT SensorProgram(const RegRow (&rows)[N]) {
    for (const RegRow& r : rows) {
      if (r.reg == kPauseRegister) {
        host::SleepMs(r.value);
        continue;
      }
      const HRESULT hr = bWriteSensor16(r.reg, r.value);
      if (hr < 0) return hr;
    }
    return S_OK;
  }

  // `time` in lines of the line length; a frame of the resolution's period
  // with the shutter closing the rest, or a frame as long as the lines.
  HRESULT WriteExposure(uint32_t time) {
    const uint32_t line = lineLength_;
    uint64_t lines = line ? (uint64_t{time} * kClocksPerUs + line / 2) / line : 0;
    if (lines > 0xFFFFFFFFu) lines = 0;
    if (lines < 1) lines = 1;
    const uint32_t res = Resolution();
    const uint32_t period = kFramePeriod[res < 2 ? res : 2];
    uint32_t shutter = kShortestShutter, frame = 0;
    if (lines < period - kShortestShutter) {
      shutter = period - static_cast<uint32_t>(lines);
      frame = period;
    } else {
      frame = lines >= 0xFFFFFFF5u ? 0xFFFFFFFFu : static_cast<uint32_t>(lines) + kShortestShutter;
    }
    bWriteSensor16(kShutterHigh, 0);
    bWriteSensor16(kShutter, static_cast<uint16_t>(shutter & 0x1FFF));
    bWriteReg(cmosreg::kFrameLengthHigh, static_cast<uint16_t>(frame >> 16));
    return bWriteReg(cmosreg::kFrameLengthLow, static_cast<uint16_t>(frame & 0xFFFF));
  }

  // The sensor's readout modes for the resolution; the last rows' result.
  HRESULT WriteModeTable() {
    SensorProgram(kModeFirst);
    const uint32_t res = Resolution();
    if (res == 0) {
      bWriteSensor16(0x04, 135);
      bWriteSensor16(0x06, 0x1104);
    } else if (res <= 2) {
      bWriteSensor16(0x04, 131);
      bWriteSensor16(0x06, 0x11DC);
    }
    return SensorProgram(kModeLast);
  }

  // The board's crop of the resolution; the first failure ends it.
  HRESULT SetWindow() {
    const uint32_t res = Resolution();
    HRESULT hr = S_OK;
    if (res < 3) {
      for (int i = 0; i < 6 && hr >= 0; ++i) hr = bWriteReg(kWindowRegs[i], kWindows[res][i]);
    }
    host::SleepMs(20);
    return hr;
  }

  uint32_t lineLength_ = kStartLine;
  StillReturn still_;
};

}  // namespace

ICam* NewUcmos16160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos16160kpa
