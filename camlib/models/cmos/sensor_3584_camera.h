// The cameras of the 3584 x 2748 colour sensor with 16-bit register numbers
// on a CMOS board that only carries its frames: the sensor holds its window,
// output size, read and row modes, line and frame lengths; the line length
// follows the window's width as well as the speed, so a new speed or
// bin/skip mode is only marked and reaches the sensor with the window that
// the next frame's preparation writes. The start waits for the sensor to
// answer 0x2C in the first byte of its register 0 (bounded: a sensor that
// never answers fails the start). A model is a description: its clocks, line
// lengths, clock program, gain code, sensor area, open and stop. The camera reads it as
// Sensor3584Camera<description>.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/model_entry.h"
#include "models/core/plain_open.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace sensor3584 {

// Sensor registers.
inline constexpr uint16_t kReset = 0x0103, kStream = 0x0100;
inline constexpr uint16_t kHold = 0x0104;  // 0x0100 while a window or the gains are written
inline constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr uint16_t kReadMode = 0x3040, kRowMode = 0x3016;
inline constexpr uint16_t kLineLength = 0x300C, kFrameLength = 0x300A, kLines = 0x3012;
inline constexpr uint16_t kRestart = 0x301A, kRestartValue = 0x10DE;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kGainFactors[4] = {100, 115, 158, 100};  // percent of the gain each colour takes
// The binned resolutions' read mode while the bin/skip mode is 0, and their
// row mode then and otherwise.
inline constexpr uint16_t kBinnedReadBit = 0x0400, kRowBinned = 0x0222, kRowPlain = 0x0121;
// The sensor answers with 0x2C in the first byte of register 0, paused 30 ms
// after each of the first five misses. The sensor's own poll has no end; a
// sensor that never answers would hang the start, so it gives up after 2 s.
inline constexpr SensorByteWait kSensorWait = {0x2C, 5, 30, 2000, 0, 0};
// The sensors whose start reads at most six times, 30 ms apart: the sixth
// miss fails the start as a time-out does.
inline constexpr SensorByteWait kSixReads = {0x2C, 0, 30, 0xFFFFFFFFu, 0, 6};

inline constexpr RegRow kAnalogue[] = {{0x31AE, 0x0301}, {0x3064, 0x0805}, {0x3170, 0x0071}, {kRestart, kRestartValue}};

// A resolution's whole frame as the still switch writes it.
struct StillWindow {
  uint16_t xStart, xEnd, yStart, yEnd, readMode, width, height, frame;
};
inline constexpr StillWindow kStillWindows[] = {{72, 3655, 8, 2755, 0x0041, 3584, 2748, 2891},
                                                {80, 3661, 16, 2761, 0x00C3, 1792, 1374, 1600},
                                                {80, 3657, 12, 2741, 0x01C7, 896, 684, 900}};
// A window of w x h at (left, top): the sensor reads `scale` rows and
// columns a pixel from the corner, with the frame length h + frameBeyond.
struct WindowRule {
  uint16_t scale, xStart, xEndTrim, yStart, yEndTrim, readMode, frameBeyond;
};
inline constexpr WindowRule kWindows[] = {
    {1, 72, 1, 8, 1, 0x0041, 143}, {2, 80, 3, 16, 3, 0x00C3, 226}, {4, 80, 7, 12, 7, 0x01C7, 216}};

struct Description {
  uint32_t clocksPerUs;     // at every speed: the speed changes only the line length
  uint16_t startLine;       // the line length before the first window
  uint16_t lineBase[6][3];  // by speed and resolution, to which twice the width is added
  uint16_t stillLines[3];   // the whole frame's line length by resolution
  RowTable clock;           // the clock program, inside the hold
  bool resetFirst;          // the software reset and 100 ms before the clock
  bool resetAtStop;         // the software reset and 100 ms at the stop (else nothing)
  uint16_t (*gainCode)(uint32_t percent);
  bool legacyOpen;             // the open with the transport's legacy start steps
  bool realtimeSwitch;         // the board's real-time switch
  bool unchangedSpeedIsFalse;  // an unchanged speed without force gives S_FALSE
  bool heldLines;              // lines past 16 bits held at 65535 (else the low 16 bits)
  // The sensor's area by resolution: the whole frames of the still switch
  // and the window origins of the hook.
  const StillWindow* stills;
  const WindowRule* windows;
  bool interfaceOpen;  // the open with the legacy start steps and the interface choice
  // The sensors clocked faster at the 4:1 resolution: its clocks a
  // microsecond and its clock program (0 and no rows: as at the others).
  uint32_t quarterClocksPerUs;
  RowTable quarterClock;
  SensorByteWait wait;  // the start's wait for the sensor (an id of 0: kSensorWait)
};

// The speed's line length for a window w wide at resolution `res`, raised
// to what the sensor's readout of that width needs.
uint16_t LineFor(const Description& d, uint32_t speed, uint32_t res, uint16_t w, bool binned);

// The whole window `s`: the corners and the read mode (binned: with
// kBinnedReadBit) in the hold, the row mode alone, then the output size,
// `line` as the line length (0: none written), the frame length and the
// hold off; each program ends at its first failure, the last one's result
// returned.
inline HRESULT WriteWholeWindow(CCmos& cam, const StillWindow& s, bool binned, uint16_t line) {
  const auto readMode = static_cast<uint16_t>(s.readMode | (binned ? kBinnedReadBit : 0));
  const RegRow first[] = {{kHold, 0x0100},     {kXStart, s.xStart}, {kXEnd, s.xEnd},
                          {kYStart, s.yStart}, {kYEnd, s.yEnd},     {kReadMode, readMode}};
  RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kStops, first));
  cam.bWriteSensor(kRowMode, binned ? kRowBinned : kRowPlain);
  RowList<7> second(RegRow{0x0400, 0}, RegRow{0x0404, 0x0010}, RegRow{kOutputWidth, s.width},
                    RegRow{kOutputHeight, s.height});
  if (line != 0) second.Add(RegRow{kLineLength, line});
  second.Add(RegRow{kFrameLength, s.frame});
  second.Add(RegRow{kHold, 0});
  return RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kStops, second));
}

}  // namespace sensor3584

template <const sensor3584::Description& D>
class Sensor3584Camera : public CCmos, public PlUsb<Sensor3584Camera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor3584Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor3584Camera<D>>(model, cfg) {}

  HRESULT OpenUSB() override {
    if (D.interfaceOpen) return bOpenUSB(true, true);
    return D.legacyOpen ? LegacyStepsOpen(*this) : PlainOpen(*this);
  }

  HRESULT SetRealtime(bool on) override {  // 50
    return D.realtimeSwitch ? bWriteReg(cmosreg::kRealtime, on ? 1 : 0) : E_NOTIMPL;
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint16_t line = Binned() ? static_cast<uint16_t>(lineLength_ * 2) : lineLength_;
    const uint32_t clocks = Quartered() && D.quarterClocksPerUs != 0 ? D.quarterClocksPerUs : D.clocksPerUs;
    const uint16_t lines =
        D.heldLines ? HeldLines(time, clocks, line) : static_cast<uint16_t>(RowClockRows(time, clocks, line));
    return bWriteSensor(sensor3584::kLines, lines);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{sensor3584::kHold, 0x0100}, {}, {}, {}, {}, {sensor3584::kHold, 0}};
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {sensor3584::kGains[i], D.gainCode(uint32_t{gain} * sensor3584::kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The family's: an even window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // A new mode reaches the sensor with the window before the next frame.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    roiChanged = 1;
    return S_OK;
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the
  // sensor's window, then the line length of the speed for its width.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WindowOrWholeFrame(rect, Cam::model, Pl().resolution);
    const uint32_t res = Res();
    const sensor3584::WindowRule& k = D.windows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const auto left = static_cast<uint32_t>(r.left), top = static_cast<uint32_t>(r.top);
    const bool binned = Binned();
    const RegRow rows[] = {
        {sensor3584::kHold, 0x0100},
        {sensor3584::kXStart, static_cast<uint16_t>(k.scale * left + k.xStart)},
        {sensor3584::kXEnd, static_cast<uint16_t>(k.scale * (w + left) + k.xStart - k.xEndTrim)},
        {sensor3584::kYStart, static_cast<uint16_t>(k.scale * top + k.yStart)},
        {sensor3584::kYEnd, static_cast<uint16_t>(k.scale * (h + top) + k.yStart - k.yEndTrim)},
        {sensor3584::kReadMode, static_cast<uint16_t>(k.readMode | (binned ? sensor3584::kBinnedReadBit : 0))},
        {sensor3584::kRowMode, binned ? sensor3584::kRowBinned : sensor3584::kRowPlain},
        {0x0400, 0},
        {0x0404, 0x0010},
        {sensor3584::kOutputWidth, w},
        {sensor3584::kOutputHeight, h},
        {sensor3584::kFrameLength, static_cast<uint16_t>(h + k.frameBeyond)}};
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, rows));
    lineLength_ = sensor3584::LineFor(D, Pl().speed, res, w, binned);
    bWriteSensor(sensor3584::kLineLength, lineLength_);
    bWriteSensor(sensor3584::kHold, 0);
    return Pl().CallExpoProcTime();
  }

  // The speed's line length goes with the next frame's window.
  using CCmos::SetSpeed;
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (D.unchangedSpeedIsFalse && !force && level == Pl().speed) return S_FALSE;
    Pl().speed = level;
    roiChanged = 1;
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = WaitSensorByte(*this, D.wait.id != 0 ? D.wait : sensor3584::kSensorWait);
    if (hr < 0) return hr;
    if (D.resetFirst) {
      bWriteSensor(sensor3584::kReset, 0x0100);
      host::SleepMs(100);
    }
    const RowTable& clock = Quartered() && D.quarterClock.count != 0 ? D.quarterClock : D.clock;
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, clock))) < 0) return hr;
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, sensor3584::kAnalogue))) < 0)
      return hr;
    RewriteRoi();
    return S_OK;
  }

  HRESULT Standby() override {
    if (!D.resetAtStop) return S_OK;  // the sensor keeps streaming until the next start
    bWriteSensor(sensor3584::kReset, 0x0100);
    host::SleepMs(100);
    return S_OK;
  }

  // Entering writes the resolution's whole frame at once; leaving (the
  // camera object names the still's resolution again) goes back to the
  // preview's and leaves its window to the next frame.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      WriteStillWindow();
      host::SleepMs(5);
      LOG_DEBUG("%s", "CallExpoProcTime");
      Pl().ExpoProcTime(true);
    } else {
      roiChanged = 1;
    }
    host::SleepMs(30);
    return bWriteSensor(sensor3584::kRestart, sensor3584::kRestartValue);
  }

 private:
  PlBase& Pl() { return *this; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }
  bool Binned() { return Pl().resolution != 0 && Pl().skip == 0; }
  bool Quartered() { return Pl().resolution == 2; }

  // The still's whole window with its line length.
  HRESULT WriteStillWindow() {
    const uint32_t res = Res();
    lineLength_ = D.stillLines[res];
    return sensor3584::WriteWholeWindow(*this, D.stills[res], Binned(), D.stillLines[res]);
  }

  uint16_t lineLength_ = D.startLine;
  StillReturn still_;
};

}  // namespace vantrel
