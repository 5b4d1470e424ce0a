// The cameras of the 4096 x 3288 sensor whose board comes in two variants
// (cmos/sensor_4096_two_board_camera.h): the generic camera on the CMOS
// transport, holding the USB 2.0 CMOS board whose open asks it its variant
// (board/two_board_4096_board.h) and a sensor of its own, because the
// variant chooses its clock, the clock its lines are counted in and its
// mode programs, and its 16-bit registers hold its window and line, which no
// description of the CMOS board's sensor holds.
#include "models/cmos/sensor_4096_two_board_camera.h"

#include <algorithm>
#include <iterator>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/board/two_board_4096_board.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/still_speed_rules.h"
#include "models/common/usb_camera.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
using namespace twoboard4096;

// The board's variant picks the clock its lines count in and its mode
// programs, which no CMOS sensor description holds.
class TwoBoard4096Rules : public CmosStillWrites {
 public:
  TwoBoard4096Rules(CmosLogicBoard& board, const TwoBoard4096& sensor) : CmosStillWrites(board), d_(sensor) {}

  uint32_t Modes() const override { return std::size(kWidth); }

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = WriteGains(Cmos(), gain);
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = SpeedLine(level, s);
    return true;
  }

  // The mode at once, the speed's line for it, the stream again and the
  // exposure.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    Cmos().bWriteSensor(kStream, 0);
    host::SleepMs(10);
    WriteModeTable(s);
    speed();
    Cmos().bWriteSensor(kStream, kStreamOn);
    host::SleepMs(10);
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  // The sensor's start-up (its failure ends the start), the speed again
  // with its exposure, then the stream off and on.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState& s) override { return InitSensor(s); }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return RestartStream(Cmos()); }

  HRESULT Stop(Board&) override { return Standby(Cmos()); }

  // Entering: speed 0's line and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's: the
  // speed again with its exposure. Then the mode of the resolution and the
  // restart word or the stream.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    StillSpeedOn(
        *board_.Camera(), entering_, [&] { SpeedLine(0, s); }, [&](uint32_t time) { WriteExpoLines(time, 0); });
    WriteModeTable(s);
    host::SleepMs(100);
    if (d_.stillRestarts) {
      Cmos().bWriteSensor(kRestart, RestartWord());
    } else {
      Cmos().bWriteSensor(kStream, kStreamOn);
    }
    host::SleepMs(100);
    return S_OK;
  }

 private:
  CCmos& Cmos() { return static_cast<CCmos&>(board_.Usb()); }
  bool Variant() { return board_.Usb().usbWord != 0; }
  uint16_t RestartWord() { return Variant() ? kVariantRestart : kPlainRestart; }

  // The line of `level` at the state's resolution and bin/skip mode.
  HRESULT SpeedLine(uint16_t level, const SensorState& s) {
    const uint32_t res = s.resolution;
    if (Variant()) {
      uint32_t line = level <= 5 && res <= 2 ? d_.variantLines[level][res] : kStartLine;
      if (res != 0 && s.skip == 0) line *= 2;
      Cmos().bWriteSensor(kLineLength, static_cast<uint16_t>(line));
      host::SleepMs(20);
      lineLength_ = line;
      return S_OK;
    }
    const PlainSpeed& p = level <= 5 ? d_.plainSpeeds[level] : d_.plainOther;
    const uint16_t line = res <= 2 ? p.lines[res] : kStartLine;
    if (d_.plainOther.multiplier == 0) {
      const RegRow rows[] = {{kStream, 0}, {kLineLength, line}, Pause(20), {kStream, kStreamOn}, Pause(30)};
      RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
      lineLength_ = line;
      return S_OK;
    }
    const uint16_t multiplier = res <= 2 ? p.multiplier : d_.plainOther.multiplier;
    const RegRow rows[] = {
        {kStream, 0}, {kMultiplier, multiplier}, {kLineLength, line}, Pause(30), {kStream, kStreamOn}};
    const HRESULT hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, rows));
    if (hr < 0) return hr;
    lineLength_ = line;
    return S_OK;
  }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t clock = Variant() ? kVariantClock : d_.plainClocks[std::min<uint32_t>(speed, 5)];
    return Cmos().bWriteSensor(
        kLines, d_.truncatedLines ? HeldTruncatedLines(time, clock, lineLength_) : HeldLines(time, clock, lineLength_));
  }

  // The mode of the resolution and the bin/skip mode on the board's
  // variant; the last program's result.
  HRESULT WriteModeTable(const SensorState& s) {
    const uint32_t res = ModeIndex(s);
    const bool variant = Variant(), binned = res != 0 && s.skip == 0;
    const uint16_t start = variant ? 286 : 288, extra = variant ? 4 : 0;
    const Corners corners = {start, static_cast<uint16_t>(start + kColumnSpan[res] + extra), 32, kRowEnd[res]};
    const Output output = {static_cast<uint16_t>(kWidth[res] + extra), kHeight[res], kFrame[res]};
    const uint16_t read = static_cast<uint16_t>(kReadFactor[res] * 65u);
    if (variant) {
      Cmos().bVenReq2F(0, static_cast<uint16_t>(res));
      const RegRow mode[] = {{kReadMode, static_cast<uint16_t>(read + (binned ? 0x0400 : 0) + 0x0200)}};
      return WriteMode(Cmos(), corners, mode, 1, output, false);
    }
    const RegRow mode[] = {{kReadMode, static_cast<uint16_t>(read + (binned ? 0x0800 : 0))},
                           {kRowMode, binned ? uint16_t{0x0212} : uint16_t{0x0111}}};
    return WriteMode(Cmos(), corners, mode, 2, output, false);
  }

  // The sensor identified and reset, its rows and clock by the variant, the
  // mode and the restart word.
  HRESULT InitSensor(const SensorState& s) {
    HRESULT hr = IdentifyAndReset(Cmos());
    if (hr < 0) return hr;
    const RegProgram start =
        Variant() ? Program(T::kSensor, E::kStops, kVariantAnalogue) : Program(T::kSensor, E::kStops, kPlainAnalogue);
    if ((hr = RunProgram(Cmos(), start)) < 0) return hr;
    if ((hr = Cmos().bWriteSensor(kStream, 0)) < 0) return hr;
    Cmos().bWriteSensor(kHold, 0x0100);
    host::SleepMs(10);
    if (Variant()) {
      hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, kVariantDividers));
      if (hr >= 0 || !d_.clockEndsStart) hr = Cmos().bWriteSensor(kMultiplier, kVariantMultiplier);
    } else {
      hr = RunProgram(Cmos(), Program(T::kSensor, E::kStops, d_.plainClock));
    }
    if (d_.clockEndsStart) {
      if (hr < 0) return hr;
      host::SleepMs(5);
    }
    Cmos().bWriteSensor(kHold, 0);
    host::SleepMs(20);
    WriteModeTable(s);
    Cmos().bWriteSensor(kRestart, RestartWord());
    host::SleepMs(30);
    return S_OK;
  }

  const TwoBoard4096& d_;
  uint32_t lineLength_ = kStartLine;
};

}  // namespace

ICam* NewTwoBoard4096Camera(const TwoBoard4096& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [](CUsb& usb) {
        CCmos& cmos = static_cast<CCmos&>(usb);
        return std::make_unique<TwoBoard4096Board>(cmos, cmos);
      },
      [&sensor](CmosLogicBoard& board) { return std::make_unique<TwoBoard4096Rules>(board, sensor); });
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
