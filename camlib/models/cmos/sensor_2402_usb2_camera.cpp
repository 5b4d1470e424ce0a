// The 0x2402 sensor's USB 2.0 camera, compiled once: a model is its
// description (sensor_2402_usb2_camera.h).
#include "models/cmos/sensor_2402_usb2_camera.h"

#include <cmath>

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

namespace sensor2402usb2 {

// Sensor registers.
inline constexpr uint16_t kStream = 0x0100, kLines = 0x3012, kLineLength = 0x300C, kRestart = 0x301A, kDivider = 0x302A;
inline constexpr uint16_t kIdentifier = 0x3000, kIdentity = 0x2402;
inline constexpr uint16_t kGainMode = 0x30B0, kGainBoost = 0x3EE4;
inline constexpr uint32_t kClocksPerUs = 48;
// The identification: five reads at most, 30 ms after each miss.
inline constexpr uint32_t kIdentifyReads = 5, kIdentifyPauseMs = 30;
// The top bit makes this negative as an HRESULT, so SensorInit's hr < 0 test ends the start.
inline constexpr HRESULT kUnidentified = static_cast<HRESULT>(0x8007001Fu);

inline constexpr RegRow kAnalogue[] = {{kRestart, 0x10D8}, vantrel::Pause(200), {0x3082, 0x0029}, {0x301E, 0},
                                       {0x3044, 0},        {0x30D4, 0xE007},    {kLines, 672},    vantrel::Pause(200),
                                       {0x3064, 0x1802},   {kRestart, 0x10DC}};

// A gain factor as the sensor's code: whole steps of 32 and the fraction's
// 32nds, in 16 bits.
inline uint16_t FractionCode(double x) {
  // 2.4 gives 2 x 32 + 12 = 76, since 0.4 x 32 = 12.8 is cut to 12. The largest uint16_t gain
  // times 1.3 is about 852, or 27262 as a code, so 16 bits are enough.
  const double whole = std::trunc(x);
  return static_cast<uint16_t>(static_cast<uint32_t>(whole) * 32u + static_cast<uint32_t>((x - whole) * 32));
}

}  // namespace sensor2402usb2

// Runs the sensor from its description on top of CCmos and PlUsb. The speed and resolution are
// read from PlBase, while this class keeps the line length a speed last wrote and the helper that
// returns from a still. An exposure is counted in lines, so whatever changes the line length must
// come before the exposure that relies on it.
class Sensor2402Usb2Camera : public CCmos, public PlUsb<Sensor2402Usb2Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Sensor2402Usb2Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor2402Usb2& sensor)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Sensor2402Usb2Camera>(model, cfg), d_(sensor) {}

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
    // At 100 percent f is 1, so the registers get 32, 32, 38 and 41: 0x305A runs at 1.2 and 0x3058
    // at 1.3 times the common gain.
    const double f = gain * 0.01;
    bWriteSensor(0x3056, FractionCode(f));
    bWriteSensor(0x305C, FractionCode(f));
    bWriteSensor(0x305A, FractionCode(f * 1.2));
    return bWriteSensor(0x3058, FractionCode(f * 1.3));
  }

  using PlUsb<Sensor2402Usb2Camera>::SetSpeed;
  // Writes the sensor and leaves Pl().speed as it is; StillSwitch relies on that to run speed 0
  // for a still and then return to the preview's speed.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    using namespace sensor2402usb2;
    const uint16_t line = LineOf(level, d_.otherSpeedLine);
    if (d_.dividerOf == nullptr) {
      const RegRow rows[] = {
          {kStream, 0}, {kLineLength, line}, vantrel::Pause(20), {kStream, 0x0100}, vantrel::Pause(30)};
      return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    }
    // Kept for WriteExpoLines, which counts this length whenever the description has dividers.
    line_ = line;
    const RegRow rows[] = {{kRestart, 0x10D8},
                           {0x3030, 40},
                           {0x302E, 2},
                           {0x302C, 2},
                           {kDivider, d_.dividerOf[level < d_.speeds ? level : d_.speeds - 1]},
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
    // InitSensor doesn't write the line length, so the stored speed is sent again, forced because
    // its value has not changed. The result isn't used.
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
    // Set before anything is written, because LineOf and WriteModeTable both read Pl().resolution.
    Pl().resolution =
        d_.stillTakesNamedResolution ? static_cast<uint8_t>(res) : still_.Target(Pl().resolution, res, entering);
    host::SleepMs(10);
    if (entering) {
      // The speed goes before the exposure: with dividers the exposure counts line_, which this
      // call sets.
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

  // The table has two columns, so only resolutions 0 and 1 may index it. With two speeds in the
  // table, speed 1 at resolution 1 reads lineOf[1][1], while speed 2 or resolution 2 gets `other`.
  uint16_t LineOf(uint32_t speed, uint16_t other) {
    const uint32_t res = Pl().resolution;
    return speed < d_.speeds && res <= 1 ? d_.lineOf[speed][res] : other;
  }

  // A sensor register read back, 0 when the read fails.
  uint16_t ReadSensor(uint16_t reg) {
    // Three bytes are requested and the first two used, high byte first: 0x24, 0x02 makes 0x2402.
    uint8_t reply[3] = {};
    if (VenReq({kIn, GetRegReadRequest(), 0, reg}, reply, 3, nullptr, true) < 0) return 0;
    return static_cast<uint16_t>(reply[0] << 8 | reply[1]);
  }

  HRESULT WriteExpoLines(uint32_t time, uint32_t speed) {
    const uint32_t clock =
        d_.clocksOf != nullptr ? d_.clocksOf[speed < d_.speeds ? speed : d_.speeds - 1] : sensor2402usb2::kClocksPerUs;
    // With dividers `speed` picks only the clock; the line is the one SetSpeed last stored, or
    // 2100 before that.
    const uint16_t line = d_.dividerOf != nullptr ? line_ : LineOf(speed, d_.otherExposureLine);
    return bWriteSensor(sensor2402usb2::kLines, HeldLines(time, clock, line));
  }

  // The identification, the stream's reset, the clock rows (a failure ends
  // the start), the analogue rows and the mode.
  HRESULT InitSensor() {
    using namespace sensor2402usb2;
    bool identified = false;
    // Stops at the first match; with none, the pauses alone take 5 x 30 = 150 ms before the start
    // goes on or fails.
    for (uint32_t read = 0; read < kIdentifyReads && !identified; ++read) {
      uint8_t reply[3] = {};
      const HRESULT hr = VenReq({kIn, GetRegReadRequest(), 0, kIdentifier}, reply, 3, nullptr, true);
      identified = hr >= 0 && (reply[0] << 8 | reply[1]) == kIdentity;
      if (!identified) host::SleepMs(kIdentifyPauseMs);
    }
    if (!identified && d_.unidentifiedFails) return kUnidentified;
    bWriteSensor(kRestart, 1);
    host::SleepMs(100);
    const RegRow clock[] = {{kRestart, 0x10D8},          {0x3030, 40},       {0x302E, 2},       {0x302C, 2},
                            {kDivider, d_.startDivider}, vantrel::Pause(10), {kRestart, 0x10DE}};
    HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, clock));
    if (hr < 0) return hr;
    // The rows stop at the first failure either way; analogueFailureEnds decides whether the start
    // ends there or still writes the mode table and returns S_OK.
    hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kAnalogue));
    if (d_.analogueFailureEnds && hr < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    return S_OK;
  }

  // The whole sensor read 1:1 or 2:1.
  HRESULT WriteModeTable() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    const bool half = Pl().resolution != 0;
    // At resolution 0 a 1280 x 960 frame writes 1279 to 0x3008 and 961 to 0x3006, which is 2 + 960
    // - 1, counted from the 2 in 0x3002. Other resolutions double the frame first: 640 x 480
    // writes 1281 and 963.
    const RegRow rows[] = {{0x3004, 0},
                           {0x3008, static_cast<uint16_t>(half ? 2 * w + 1 : w - 1)},
                           {0x3002, 2},
                           {0x3006, static_cast<uint16_t>(half ? 2 * h + 3 : h + 1)},
                           {0x300A, 1000},
                           {0x3032, half ? uint16_t{2} : uint16_t{0}},
                           {sensor2402usb2::kRestart, 0x10DC}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // A reference, not a copy: the description must outlive the camera.
  const Sensor2402Usb2& d_;
  StillReturn still_;
  // The line length last written by a speed, 2100 before the first.
  uint16_t line_ = 2100;
};

}  // namespace

ICam* NewSensor2402Usb2Camera(const Sensor2402Usb2& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2402Usb2Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
