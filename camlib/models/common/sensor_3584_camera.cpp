// The camera of the 3584 x 2748 colour sensor with 16-bit register numbers
// (cmos/sensor_3584_camera.h): the generic camera on the CMOS transport,
// holding the CMOS board that only carries the frames (a new speed waits for
// the next frame's window) and a sensor of its own, because its 16-bit
// registers hold its window, output size, read and row modes and line and
// frame lengths, its line follows the window's width as well as the speed,
// and its still writes the resolution's whole frame, which no description of
// the CMOS board's sensor holds.
#include "models/cmos/sensor_3584_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/common/cmos_camera.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::sensor3584 {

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

using T = ProgramTarget;
using E = ProgramEnd;
using namespace sensor3584;

// Its line follows the window's width as well as the speed, and its still
// writes the whole frame; no CMOS sensor description holds these.
class Sensor3584Rules : public CmosStillWrites {
 public:
  Sensor3584Rules(CmosLogicBoard& board, const Description& sensor)
      : CmosStillWrites(board), d_(sensor), lineLength_(sensor.startLine) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint16_t line = Binned(s) ? static_cast<uint16_t>(lineLength_ * 2) : lineLength_;
    const uint32_t clocks = Quartered(s) && d_.quarterClocksPerUs != 0 ? d_.quarterClocksPerUs : d_.clocksPerUs;
    const uint16_t lines =
        d_.heldLines ? HeldLines(micros, clocks, line) : static_cast<uint16_t>(RowClockRows(micros, clocks, line));
    *hr = board_.WriteSensorWord(kLines, lines);
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    RegRow rows[6] = {{kHold, 0x0100}, {}, {}, {}, {}, {kHold, 0}};
    for (int i = 0; i < 4; ++i) rows[i + 1] = {kGains[i], d_.gainCode(uint32_t{percent} * kGainFactors[i] / 100u)};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // A new mode reaches the sensor with the window before the next frame.
  bool BinSkip(Board&, int32_t, const SensorState&, const SpeedAgain&, HRESULT* hr) override {
    board_.Usb().roiChanged = 1;
    *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame) as the sensor's
  // window, then the line length of the speed for its width; the exposure
  // again.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const uint32_t res = Res(s);
    const sensor3584::WindowRule& k = d_.windows[res];
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const auto left = static_cast<uint32_t>(r.left), top = static_cast<uint32_t>(r.top);
    const bool binned = Binned(s);
    const RegRow rows[] = {{kHold, 0x0100},
                           {kXStart, static_cast<uint16_t>(k.scale * left + k.xStart)},
                           {kXEnd, static_cast<uint16_t>(k.scale * (w + left) + k.xStart - k.xEndTrim)},
                           {kYStart, static_cast<uint16_t>(k.scale * top + k.yStart)},
                           {kYEnd, static_cast<uint16_t>(k.scale * (h + top) + k.yStart - k.yEndTrim)},
                           {kReadMode, static_cast<uint16_t>(k.readMode | (binned ? kBinnedReadBit : 0))},
                           {kRowMode, binned ? kRowBinned : kRowPlain},
                           {0x0400, 0},
                           {0x0404, 0x0010},
                           {kOutputWidth, w},
                           {kOutputHeight, h},
                           {kFrameLength, static_cast<uint16_t>(h + k.frameBeyond)}};
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
    lineLength_ = LineFor(d_, s.speed, res, w, binned);
    board_.WriteSensorWord(kLineLength, lineLength_);
    board_.WriteSensorWord(kHold, 0);
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  // The wait for the sensor (its failure ends the start), the software
  // reset where the sensor takes one first, the clock and the analogue rows
  // (a failure ends the start), then the stored window written again.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = WaitSensorByte(Cmos(), d_.wait.id != 0 ? d_.wait : kSensorWait);
    if (*hr < 0) return true;
    if (d_.resetFirst) {
      board_.WriteSensorWord(kReset, 0x0100);
      host::SleepMs(100);
    }
    const RowTable& clock = Quartered(s) && d_.quarterClock.count != 0 ? d_.quarterClock : d_.clock;
    if ((*hr = board_.Run(Program(T::kSensor, E::kStops, clock))) < 0) return true;
    if ((*hr = board_.Run(Program(T::kSensor, E::kStops, kAnalogue))) < 0) return true;
    board_.Usb().RewriteRoi();
    *hr = S_OK;
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override {
    if (!d_.resetAtStop) return S_OK;  // the sensor keeps streaming until the next start
    board_.WriteSensorWord(kReset, 0x0100);
    host::SleepMs(100);
    return S_OK;
  }

  // Entering writes the resolution's whole frame at once; leaving (the
  // camera object names the still's resolution again) goes back to the
  // preview's and leaves its window to the next frame. The restart's
  // result is the switch's.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    if (entering_) {
      WriteStillWindow(s);
      host::SleepMs(5);
      LOG_DEBUG("%s", "CallExpoProcTime");
      board_.Camera()->ExposureAgain();
    } else {
      board_.Usb().roiChanged = 1;
    }
    host::SleepMs(30);
    return board_.WriteSensorWord(kRestart, kRestartValue);
  }

 private:
  // The sensor's three modes, by resolution.
  uint32_t Modes() const override { return 3; }
  uint32_t Res(const SensorState& s) const { return ModeIndex(s); }
  static bool Binned(const SensorState& s) { return s.resolution != 0 && s.skip == 0; }
  static bool Quartered(const SensorState& s) { return s.resolution == 2; }
  CCmos& Cmos() { return static_cast<CCmos&>(board_.Usb()); }

  // The still's whole window with its line length.
  HRESULT WriteStillWindow(const SensorState& s) {
    const uint32_t res = Res(s);
    lineLength_ = d_.stillLines[res];
    return WriteWholeWindow(Cmos(), d_.stills[res], Binned(s), d_.stillLines[res]);
  }

  const Description& d_;
  uint16_t lineLength_;
};

}  // namespace

ICam* NewSensor3584Camera(const sensor3584::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewCmosBoardCamera(
      sensor.board ? *sensor.board : boards::kCmosUsb2SensorWindow,
      [&sensor](CmosLogicBoard& board) { return std::make_unique<Sensor3584Rules>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
