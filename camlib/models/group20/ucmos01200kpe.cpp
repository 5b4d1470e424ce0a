// UCMOS01200KPE's camera. A class of its own on the CMOS family: its sensor
// of 16-bit registers is identified at the start by a few reads that may
// give up, its gain is set in fractional steps after two of the sensor's
// own registers are read back, and its line length follows the speed and
// resolution from a table of its own, so no description of the family's
// boards holds it.
#include "models/group20/ucmos01200kpe.h"

#include <cmath>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/model_entry.h"
#include "models/common/register_program.h"
#include "models/common/sensor_2048_8bit.h"
#include "models/common/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group20::ucmos01200kpe {
namespace {

// Sensor registers.
constexpr uint16_t kStream = 0x0100, kLines = 0x3012, kLineLength = 0x300C, kRestart = 0x301A;
constexpr uint16_t kIdentifier = 0x3000, kIdentity = 0x2402;
constexpr uint16_t kGainMode = 0x30B0, kGainBoost = 0x3EE4;
constexpr uint32_t kClocksPerUs = 48;
// The identification: five reads at most, 30 ms after each miss, then the
// start goes on.
constexpr uint32_t kIdentifyReads = 5, kIdentifyPauseMs = 30;

// The line length by speed at full size and at 2:1; other speeds and
// resolutions: the exposure counts 1600, the speed writes 2600.
constexpr uint16_t kLinesBySpeed[6][2] = {{2600, 1930}, {2400, 1830}, {2200, 1730},
                                          {2000, 1630}, {1800, 1530}, {1600, 1480}};
constexpr uint16_t kOtherExposureLine = 1600, kOtherSpeedLine = 2600;

constexpr RegRow kClock[] = {{kRestart, 0x10D8}, {0x3030, 40}, {0x302E, 2},       {0x302C, 2},
                             {0x302A, 5},        Pause(10),    {kRestart, 0x10DE}};
constexpr RegRow kAnalogue[] = {{kRestart, 0x10D8}, Pause(200),        {0x3082, 0x0029}, {0x301E, 0},
                                {0x3044, 0},        {0x30D4, 0xE007},  {kLines, 672},    Pause(200),
                                {0x3064, 0x1802},   {kRestart, 0x10DC}};

// A gain factor as the sensor's code: whole steps of 32 and the fraction's
// 32nds, in 16 bits.
uint16_t FractionCode(double x) {
  const double whole = std::trunc(x);
  return static_cast<uint16_t>(static_cast<uint32_t>(whole) * 32u + static_cast<uint32_t>((x - whole) * 32));
}

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override { return WriteExpoLines(time, Pl().speed); }  // 13

  // Both registers read, then two mode bits cleared and the boost set, then
  // the four colours; the last write's result (the others are not checked).
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t mode = ReadSensor(kGainMode), boost = ReadSensor(kGainBoost);
    bWriteSensor(kGainMode, static_cast<uint16_t>(mode & 0xFFCF));
    bWriteSensor(kGainBoost, static_cast<uint16_t>((boost & 0xFEFF) + 0x0100));
    const double f = gain * 0.01;
    bWriteSensor(0x3056, FractionCode(f));
    bWriteSensor(0x305C, FractionCode(f));
    bWriteSensor(0x305A, FractionCode(f * 1.2));
    return bWriteSensor(0x3058, FractionCode(f * 1.3));
  }

  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t res = Pl().resolution;
    const uint16_t line = level < 6 && res <= 1 ? kLinesBySpeed[level][res] : kOtherSpeedLine;
    const RegRow rows[] = {
        {kStream, 0}, {kLineLength, line}, vantrel::Pause(20), {kStream, 0x0100}, vantrel::Pause(30)};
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
    bWriteSensor(kRestart, 1);
    host::SleepMs(100);
    return S_OK;
  }

  // Entering: speed 0's line and the exposure at it; leaving (the camera
  // object names the still's resolution again) back at the preview's: its
  // speed again with its exposure. Then the mode and the restart.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Pl().resolution, res, entering);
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
    return bWriteSensor(kRestart, 0x10DC);
  }

 private:
  PlBase& Pl() { return *this; }

  // A sensor register read back, 0 when the read fails.
  uint16_t ReadSensor(uint16_t reg) {
    uint8_t reply[3] = {};
    if (VenReq({kIn, GetRegReadRequest(), 0, reg}, reply, 3, nullptr, true) < 0) return 0;
    return static_cast<uint16_t>(reply[0] << 8 | reply[1]);
  }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t res = Pl().resolution;
    const uint16_t line = speed < 6 && res <= 1 ? kLinesBySpeed[speed][res] : kOtherExposureLine;
    return bWriteSensor(kLines, HeldLines(time, kClocksPerUs, line));
  }

  // The identification (given up silently after five reads), the stream's
  // reset, the clock rows (a failure ends the start), the analogue rows and
  // the mode.
  HRESULT InitSensor() {
    for (uint32_t read = 0; read < kIdentifyReads; ++read) {
      uint8_t reply[3] = {};
      const HRESULT hr = VenReq({kIn, GetRegReadRequest(), 0, kIdentifier}, reply, 3, nullptr, true);
      if (hr >= 0 && (reply[0] << 8 | reply[1]) == kIdentity) break;
      host::SleepMs(kIdentifyPauseMs);
    }
    bWriteSensor(kRestart, 1);
    host::SleepMs(100);
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kClock));
    if (hr < 0) return hr;
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kAnalogue));
    WriteModeTable();
    host::SleepMs(10);
    return S_OK;
  }

  // The whole sensor read 1:1 or 2:1.
  HRESULT WriteModeTable() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    const bool half = Pl().resolution != 0;
    const RegRow rows[] = {{0x3004, 0},       {0x3008, static_cast<uint16_t>(half ? 2 * w + 1 : w - 1)},
                           {0x3002, 2},       {0x3006, static_cast<uint16_t>(half ? 2 * h + 3 : h + 1)},
                           {0x300A, 1000},    {0x3032, half ? uint16_t{2} : uint16_t{0}},
                           {kRestart, 0x10DC}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  StillReturn still_;
};

}  // namespace

ICam* NewUcmos01200kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos01200kpe
