// U3CMOS09850KMA's camera. A class of its own on CCmos: the sensor keeps its
// window and line length in its own registers and takes its pixel clock
// from a PLL multiplier, so the exposure is counted in lines of a length
// that follows the resolution, the link and the bin/skip mode; an exposure
// too long for the 16-bit line count doubles the line length, which then
// stays until the next window. No description of the family holds that;
// its start-up rows, windows and line lengths are the sensor's own, shared
// with the colour cameras of cmos/pll_sensor_camera.h.
#include "models/group19/u3cmos09850kma.h"

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/held_mode_switch.h"
#include "models/cmos/pll_sensor_camera.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/still_speed.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group19::u3cmos09850kma {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

using namespace pllsensor;
constexpr uint16_t kGain = 0x305E;

// Rows of the frame read beyond the image on boards of revision 3 and later.
constexpr UsbModelConsts ExtraByteConsts() {
  UsbModelConsts c = CmosBoardConsts();
  c.trailerBytes = 1;
  c.trailerRecorded = false;
  c.trailerParsed = false;
  return c;
}
constexpr UsbModelConsts kExtraByte = ExtraByteConsts();

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  // The family's real-time switch on the board.
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return OpenAndResetPort(); }

  // A still reads two frames and keeps the second: the first after the
  // switch is the sensor's last of the old mode.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, extraByte_ ? kExtraByte : kUsb, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override { return bWriteSensor(kGain, BandGainCode(gain)); }  // 14

  // The speed's pixel clock, with the stream off while the PLL changes.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    HRESULT hr = bWriteSensor(kStream, 0);
    if (hr < 0) return hr;
    if (level < 4) bWriteSensor(kMultiplier, kMultipliers[level]);
    host::SleepMs(20);
    if ((hr = bWriteSensor(kStream, kStreamOn)) < 0) return hr;
    host::SleepMs(30);
    return S_OK;
  }
  using PlUsb<Camera>::SetSpeed;

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetBinSkipMode(int32_t) override {  // 31
    return HeldModeSwitch(*this, Pl(), [&] {
      WriteWindow();
      SetLineLength();
    });
  }

  HRESULT SensorInit(uint32_t) override {
    bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStart));
    if (hr < 0) return hr;
    WriteWindow();
    SetLineLength();
    if ((hr = bWriteSensor(kControl, kStartedControl)) < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    extraByte_ = GetRevision() >= 3;
    return S_OK;
  }

  HRESULT Standby() override {
    bLegacyInit(0);
    host::SleepMs(10);
    bWriteSensor(kReset, 0x0100);
    host::SleepMs(30);
    host::SleepMs(20);
    return S_OK;
  }

  // Still frames are read at speed 0's clock; leaving restores the
  // preview's speed (and its exposure with it).
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    // The camera object names the still's resolution on the way out too.
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    SetLineLength();
    StillSpeed(
        Pl(), entering,
        [&] {
          if (bWriteSensor(kStream, 0) >= 0) {
            bWriteSensor(kMultiplier, kMultipliers[0]);
            host::SleepMs(20);
            if (bWriteSensor(kStream, kStreamOn) >= 0) host::SleepMs(30);
          }
        },
        [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteWindow();
    host::SleepMs(30);
    return bWriteSensor(kControl, kRestartControl);
  }

 private:
  PlBase& Pl() { return *this; }
  bool FastLink() { return (Cam::model ? Cam::model->flag : 0) & kFastLinkBits; }

  // `time` in lines at speed `speed`'s clock; a count past 16 bits halves
  // the lines and doubles the line length, which is written and kept.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t clock = kClockMHz[speed < 4 ? speed : 3];
    uint32_t line = lineLength_;
    uint32_t lines = line ? (time * clock - kExposureOverhead) / line : 0;
    if (lines < 1) lines = 1;
    while (lines > 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (line != lineLength_) {
      lineLength_ = line;
      bWriteSensor(kLineLength, static_cast<uint16_t>(line));
    }
    return bWriteSensor(kLines, static_cast<uint16_t>(lines));
  }

  // The line length of the resolution, link and bin/skip mode.
  HRESULT SetLineLength() {
    lineLength_ = Line3584(Pl().resolution, FastLink(), Pl().skip != 0);
    return bWriteSensor(kLineLength, static_cast<uint16_t>(lineLength_));
  }

  // The resolution's whole frame inside the hold.
  HRESULT WriteWindow() {
    uint32_t res = Pl().resolution;
    if (res >= 3) res = 0;
    const WindowRows w = RowsOf(kWindows3584[res], res != 0 && Pl().skip == 0);
    return RunProgram(*this, Program(T::kSensor, E::kStops, w.rows));
  }

  uint32_t lineLength_ = kStartLine;
  bool extraByte_ = false;
  StillReturn still_;
};

}  // namespace

ICam* NewU3cmos09850kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::u3cmos09850kma
