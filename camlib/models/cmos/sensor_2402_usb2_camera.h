// The 1280 x 960 CMOS sensor that answers 0x2402 in its register 0x3000, on
// the USB 2.0 CMOS board that writes its 16-bit registers with the family's
// request. The sensor is identified at the start by a few reads, its gain is
// set in fractional steps after two of its own registers are read back, and
// its line length follows the speed and resolution from a table. A camera is
// a description: the lines, the clock of each speed, how a speed reaches the
// sensor, and which failures end the start.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel {

struct Sensor2402Usb2 {
  // The line length by speed at full size and at 2:1; other speeds and
  // resolutions: the exposure counts `otherExposureLine`, the speed writes
  // `otherSpeedLine`.
  const uint16_t (*lineOf)[2];
  size_t speeds;
  uint16_t otherExposureLine = 1600, otherSpeedLine = 2600;
  // Pixel clocks a microsecond by speed (past the table the last); none: 48
  // at every speed.
  const uint8_t* clocksOf = nullptr;
  // None: a speed writes its line length with the stream off, and the
  // exposure counts the line of the speed it is written for. Else a speed
  // runs the sensor's clock rows with its divider (0x302A) and its line
  // length, and the exposure counts the line length last written.
  const uint16_t* dividerOf = nullptr;
  // The clock rows' divider at the start.
  uint16_t startDivider = 5;
  // A failed analogue row ends the start with its result.
  bool analogueFailureEnds = false;
  // A sensor that never answers its identifier fails the start (0x8007001F)
  // instead of being programmed as if it had.
  bool unidentifiedFails = false;
  // The still switch takes the resolution the camera object names both
  // ways; else leaving returns to the preview's the switch kept.
  bool stillTakesNamedResolution = false;
};

namespace sensor2402usb2 {

// Sensor registers.
inline constexpr uint16_t kStream = 0x0100, kLines = 0x3012, kLineLength = 0x300C, kRestart = 0x301A, kDivider = 0x302A;
inline constexpr uint16_t kIdentifier = 0x3000, kIdentity = 0x2402;
inline constexpr uint16_t kGainMode = 0x30B0, kGainBoost = 0x3EE4;
inline constexpr uint32_t kClocksPerUs = 48;
// The identification: five reads at most, 30 ms after each miss.
inline constexpr uint32_t kIdentifyReads = 5, kIdentifyPauseMs = 30;
inline constexpr HRESULT kUnidentified = static_cast<HRESULT>(0x8007001Fu);

// Whether a description names a table (a call, so that a description's own
// array is not taken for an address that is never null).
template <class T>
constexpr bool Named(const T* table) {
  return table != nullptr;
}

inline constexpr RegRow kAnalogue[] = {{kRestart, 0x10D8}, vantrel::Pause(200), {0x3082, 0x0029}, {0x301E, 0},
                                       {0x3044, 0},        {0x30D4, 0xE007},    {kLines, 672},    vantrel::Pause(200),
                                       {0x3064, 0x1802},   {kRestart, 0x10DC}};

// A gain factor as the sensor's code: whole steps of 32 and the fraction's
// 32nds, in 16 bits.
inline uint16_t FractionCode(double x) {
  const double whole = std::trunc(x);
  return static_cast<uint16_t>(static_cast<uint32_t>(whole) * 32u + static_cast<uint32_t>((x - whole) * 32));
}

}  // namespace sensor2402usb2

template <const Sensor2402Usb2& D>
class Sensor2402Usb2Camera : public CCmos, public PlUsb<Sensor2402Usb2Camera<D>> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor2402Usb2Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor2402Usb2Camera<D>>(model, cfg) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  // Both registers read, then two mode bits cleared and the boost set, then
  // the four colours; the last write's result (the others are not checked).
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    using namespace sensor2402usb2;
    const uint16_t mode = ReadSensor(kGainMode), boost = ReadSensor(kGainBoost);
    bWriteSensor(kGainMode, static_cast<uint16_t>(mode & 0xFFCF));
    bWriteSensor(kGainBoost, static_cast<uint16_t>((boost & 0xFEFF) + 0x0100));
    const double f = gain * 0.01;
    bWriteSensor(0x3056, FractionCode(f));
    bWriteSensor(0x305C, FractionCode(f));
    bWriteSensor(0x305A, FractionCode(f * 1.2));
    return bWriteSensor(0x3058, FractionCode(f * 1.3));
  }

  using PlUsb<Sensor2402Usb2Camera<D>>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    using namespace sensor2402usb2;
    const uint16_t line = LineOf(level, D.otherSpeedLine);
    if (!sensor2402usb2::Named(D.dividerOf)) {
      const RegRow rows[] = {
          {kStream, 0}, {kLineLength, line}, vantrel::Pause(20), {kStream, 0x0100}, vantrel::Pause(30)};
      return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    }
    line_ = line;
    const RegRow rows[] = {{kRestart, 0x10D8},
                           {0x3030, 40},
                           {0x302E, 2},
                           {0x302C, 2},
                           {kDivider, D.dividerOf[level < D.speeds ? level : D.speeds - 1]},
                           vantrel::Pause(10),
                           {kLineLength, line},
                           vantrel::Pause(10),
                           {kRestart, 0x10DE},
                           vantrel::Pause(20)};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override {
    bWriteSensor(sensor2402usb2::kRestart, 1);
    host::SleepMs(100);
    return S_OK;
  }

  // Entering: speed 0's line and the exposure at it; leaving: the
  // preview's speed again with its exposure. Then the mode and the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution =
        D.stillTakesNamedResolution ? static_cast<uint8_t>(res) : still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      SetSpeed(0);
      uint32_t time = 0;
      if (sensor2048x8::Pipeline8ExpoTime(Pl(), &time)) WriteExpoLines(time, 0);
    } else {
      Pl().SetSpeed(Pl().speed, true);
    }
    WriteModeTable();
    host::SleepMs(30);
    return bWriteSensor(sensor2402usb2::kRestart, 0x10DC);
  }

 private:
  PlBase& Pl() { return *this; }

  uint16_t LineOf(uint32_t speed, uint16_t other) {
    const uint32_t res = Pl().resolution;
    return speed < D.speeds && res <= 1 ? D.lineOf[speed][res] : other;
  }

  // A sensor register read back, 0 when the read fails.
  uint16_t ReadSensor(uint16_t reg) {
    uint8_t reply[3] = {};
    if (VenReq({kIn, GetRegReadRequest(), 0, reg}, reply, 3, nullptr, true) < 0) return 0;
    return static_cast<uint16_t>(reply[0] << 8 | reply[1]);
  }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t clock = sensor2402usb2::Named(D.clocksOf) ? D.clocksOf[speed < D.speeds ? speed : D.speeds - 1]
                                                             : sensor2402usb2::kClocksPerUs;
    const uint16_t line = sensor2402usb2::Named(D.dividerOf) ? line_ : LineOf(speed, D.otherExposureLine);
    return bWriteSensor(sensor2402usb2::kLines, HeldLines(time, clock, line));
  }

  // The identification, the stream's reset, the clock rows (a failure ends
  // the start), the analogue rows and the mode.
  HRESULT InitSensor() {
    using namespace sensor2402usb2;
    bool identified = false;
    for (uint32_t read = 0; read < kIdentifyReads && !identified; ++read) {
      uint8_t reply[3] = {};
      const HRESULT hr = VenReq({kIn, GetRegReadRequest(), 0, kIdentifier}, reply, 3, nullptr, true);
      identified = hr >= 0 && (reply[0] << 8 | reply[1]) == kIdentity;
      if (!identified) host::SleepMs(kIdentifyPauseMs);
    }
    if (!identified && D.unidentifiedFails) return kUnidentified;
    bWriteSensor(kRestart, 1);
    host::SleepMs(100);
    const RegRow clock[] = {{kRestart, 0x10D8},         {0x3030, 40},       {0x302E, 2},       {0x302C, 2},
                            {kDivider, D.startDivider}, vantrel::Pause(10), {kRestart, 0x10DE}};
    HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, clock));
    if (hr < 0) return hr;
    hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kAnalogue));
    if (D.analogueFailureEnds && hr < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    return S_OK;
  }

  // The whole sensor read 1:1 or 2:1.
  HRESULT WriteModeTable() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    const bool half = Pl().resolution != 0;
    const RegRow rows[] = {{0x3004, 0},
                           {0x3008, static_cast<uint16_t>(half ? 2 * w + 1 : w - 1)},
                           {0x3002, 2},
                           {0x3006, static_cast<uint16_t>(half ? 2 * h + 3 : h + 1)},
                           {0x300A, 1000},
                           {0x3032, half ? uint16_t{2} : uint16_t{0}},
                           {sensor2402usb2::kRestart, 0x10DC}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  StillReturn still_;
  // The line length last written by a speed, 2100 before the first.
  uint16_t line_ = 2100;
};

}  // namespace vantrel
