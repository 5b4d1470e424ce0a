/*
 * Drives the 3584 family's sensors from a Description that holds their clock rows, windows and
 * timing. A new speed, a new binning mode or the end of a still is flagged with roiChanged, and
 * the sensor gets the change when WriteRoi next writes its window. WriteRoi derives the line
 * length from the window's width and the speed, a still takes it from a table, and both keep it in
 * lineLength_. SetExpoTime turns the time into lines of that length, so the exposure has to be
 * worked out again after a window is written.
 */
#include "models/cmos/sensor_3584_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "device/cam_types.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::sensor3584 {

// Takes the largest of a width-and-speed sum and two floors. Binned, with w = 800 and a table
// entry of 100, the terms are 1700, 1132 and 2032, so the line is 2032. Speeds above 5 use entry
// 5, but res is not limited here: the caller must pass 0 to 2, as WriteRoi does through Res().
uint16_t LineFor(const Description& d, uint32_t speed, uint32_t res, uint16_t w, bool binned) {
  uint32_t line = 2u * w + d.lineBase[std::min<uint32_t>(speed, 5)][res];
  if (res == 0) {
    line = std::max({line, 1648u, w / 2u + 1134u});
  } else {
    line = std::max({line, binned ? 1132u : 1134u, w / 2u + (binned ? 1632u : 1648u)});
  }
  return static_cast<uint16_t>(line);
}

HRESULT WriteWholeWindow(CCmos& cam, const StillWindow& s, bool binned, uint16_t line) {
  const auto readMode = static_cast<uint16_t>(s.readMode | (binned ? kBinnedReadBit : 0));
  const RegRow first[] = {{kHold, 0x0100},     {kXStart, s.xStart}, {kXEnd, s.xEnd},
                          {kYStart, s.yStart}, {kYEnd, s.yEnd},     {kReadMode, readMode}};
  RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kStops, first));
  cam.bWriteSensor(kRowMode, binned ? kRowBinned : kRowPlain);
  // Four rows here and up to three added below fill the seven places, so a further row needs a
  // larger list.
  RowList<7> second(RegRow{0x0400, 0}, RegRow{0x0404, 0x0010}, RegRow{kOutputWidth, s.width},
                    RegRow{kOutputHeight, s.height});
  if (line != 0) second.Add(RegRow{kLineLength, line});
  second.Add(RegRow{kFrameLength, s.frame});
  second.Add(RegRow{kHold, 0});
  return RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kStops, second));
}

}  // namespace vantrel::sensor3584

namespace vantrel {

namespace {

class Sensor3584Camera : public CCmos, public PlUsb<Sensor3584Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor3584Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const sensor3584::Description& sensor)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor3584Camera>(model, cfg), d_(sensor) {}

  HRESULT OpenUSB() override {
    if (d_.interfaceOpen) return bOpenUSB(true, true);
    return d_.legacyOpen ? LegacyStepsOpen(*this) : PlainOpen(*this);
  }

  HRESULT SetRealtime(bool on) override {  // 50
    return d_.realtimeSwitch ? bWriteReg(cmosreg::kRealtime, on ? 1 : 0) : E_NOTIMPL;
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    // In a binned mode a counted line lasts two line lengths, so 3000 becomes 6000.
    const uint16_t line = Binned() ? static_cast<uint16_t>(lineLength_ * 2) : lineLength_;
    const uint32_t clocks = Quartered() && d_.quarterClocksPerUs != 0 ? d_.quarterClocksPerUs : d_.clocksPerUs;
    const uint16_t lines =
        d_.heldLines ? HeldLines(time, clocks, line) : static_cast<uint16_t>(RowClockRows(time, clocks, line));
    return bWriteSensor(sensor3584::kLines, lines);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[6] = {{sensor3584::kHold, 0x0100}, {}, {}, {}, {}, {sensor3584::kHold, 0}};
    // Fills places 1 to 4, between the two kHold rows. Each gain is scaled in whole percent, so
    // 150 with a factor of 125 passes 18750 / 100 = 187 to gainCode.
    for (int i = 0; i < 4; ++i)
      rows[i + 1] = {sensor3584::kGains[i], d_.gainCode(uint32_t{gain} * sensor3584::kGainFactors[i] / 100u)};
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
    const sensor3584::WindowRule& k = d_.windows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const auto left = static_cast<uint32_t>(r.left), top = static_cast<uint32_t>(r.top);
    const bool binned = Binned();
    // On the 3264 x 2448 sensor, the whole 1600 x 1200 frame at resolution 1 gives columns 156 to
    // 2 x 1600 + 156 - 3 = 3353 and rows 104 to 2501, the same bounds as that resolution's still
    // window.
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
    // Stored before the exposure call at the end, since SetExpoTime counts in lineLength_.
    lineLength_ = sensor3584::LineFor(d_, Pl().speed, res, w, binned);
    bWriteSensor(sensor3584::kLineLength, lineLength_);
    bWriteSensor(sensor3584::kHold, 0);
    return Pl().CallExpoProcTime();
  }

  // The speed's line length goes with the next frame's window.
  using CCmos::SetSpeed;
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (d_.unchangedSpeedIsFalse && !force && level == Pl().speed) return S_FALSE;
    Pl().speed = level;
    roiChanged = 1;
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    // A wait with id 0 means the description has none of its own, and the family's is used.
    HRESULT hr = WaitSensorByte(*this, d_.wait.id != 0 ? d_.wait : sensor3584::kSensorWait);
    if (hr < 0) return hr;
    if (d_.resetFirst) {
      bWriteSensor(sensor3584::kReset, 0x0100);
      host::SleepMs(100);
    }
    // Chosen from the resolution in force at the start; a description without quarter rows runs
    // its ordinary clock at resolution 2 too.
    const RowTable& clock = Quartered() && d_.quarterClock.count != 0 ? d_.quarterClock : d_.clock;
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, clock))) < 0) return hr;
    if ((hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, sensor3584::kAnalogue))) < 0)
      return hr;
    RewriteRoi();
    return S_OK;
  }

  HRESULT Standby() override {
    if (!d_.resetAtStop) return S_OK;  // the sensor keeps streaming until the next start
    bWriteSensor(sensor3584::kReset, 0x0100);
    host::SleepMs(100);
    return S_OK;
  }

  // Entering writes the resolution's whole frame at once; leaving (the
  // camera object names the still's resolution again) goes back to the
  // preview's and leaves its window to the next frame.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    // Changed first, because Res() and Binned() read it while the still window is built.
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      WriteStillWindow();
      host::SleepMs(5);
      LOG_DEBUG("%s", "CallExpoProcTime");
      // The still's line length is in lineLength_ by now, so the exposure is counted against it.
      Pl().ExpoProcTime(true);
    } else {
      roiChanged = 1;
    }
    host::SleepMs(30);
    return bWriteSensor(sensor3584::kRestart, sensor3584::kRestartValue);
  }

 private:
  const sensor3584::Description& d_;
  PlBase& Pl() { return *this; }
  uint32_t Res() { return std::min<uint32_t>(Pl().resolution, 2); }
  // Full resolution is never binned; at the others a skip of 0 means binning.
  bool Binned() { return Pl().resolution != 0 && Pl().skip == 0; }
  bool Quartered() { return Pl().resolution == 2; }

  // The still's whole window with its line length.
  HRESULT WriteStillWindow() {
    const uint32_t res = Res();
    lineLength_ = d_.stillLines[res];
    return sensor3584::WriteWholeWindow(*this, d_.stills[res], Binned(), d_.stillLines[res]);
  }

  // Initialised from d_, so d_ must stay declared above it: members are set up in declaration
  // order.
  uint16_t lineLength_ = d_.startLine;
  StillReturn still_;
};

}  // namespace

// The camera keeps a reference to `sensor`, so the description must outlive it; the caller gives
// up cfg.
ICam* NewSensor3584Camera(const sensor3584::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
