// UCMOS02000KPC's camera. A class of its own on the CMOS family: its 1600 x
// 1200 sensor puts out UYVY through a processor of its own, set up through
// variables on the sensor's page 1 (0xC6 names one, 0xC8 carries its value)
// and switched between its full and 2:1 outputs by a command whose state
// it reports back; its clock is a PLL pair by speed on page 0. No
// description of the family's boards holds it.
#include "models/group21/ucmos02000kpc.h"

#include <algorithm>

#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group21::ucmos02000kpc {
namespace {

// Sensor registers: the page, the variable interface on page 1, the
// exposure, the PLL, the window and the 2:1 output's read mode on page 0.
constexpr uint16_t kPage = 0xF0, kVariable = 0xC6, kVariableValue = 0xC8;
constexpr uint16_t kLines = 0x09, kPllM = 0x66, kPllN = 0x67, kRows = 0x03, kColumns = 0x04, kReadMode = 0x21;
constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
constexpr uint32_t kGainFactors[4] = {100, 122, 138, 100};  // percent of the gain each colour takes
// The processor's command and the state it reports: preview 2 reaches
// state 7 (full size), capture 1 state 3 (2:1); 5 refreshes.
constexpr uint16_t kCommand = 0xA103, kState = 0xA104;
constexpr uint16_t kRefresh = 5;
constexpr uint32_t kCommandAttempts = 10, kStateReads = 12, kStateWaitMs = 50;

constexpr uint32_t kLine = 3896;
constexpr uint32_t kSpeeds = 7;
constexpr uint32_t kClocksPerUs[kSpeeds] = {12, 18, 24, 30, 36, 42, 48};
constexpr uint16_t kPll[kSpeeds][2] = {{0x1201, 0x0508}, {0x1201, 0x0505}, {0x1001, 0x0503}, {0x1702, 0x0502},
                                       {0x1201, 0x0502}, {0x1502, 0x0501}, {0x1802, 0x0501}};

// The reset, clock and power-up: page 0 to page 1 and back, ending on page
// 1. The stop writes its first nine rows.
constexpr RegRow kReset[] = {{kPage, 0},      {0x65, 0xA000}, {kPage, 1}, {0xC3, 0x0501}, {kPage, 0}, {0x0D, 0x21},
                             Pause(1),        {kPage, 0},     {0x0D, 0},  Pause(10),      {kPage, 0}, {kPllM, 0x1001},
                             {kPllN, 0x0501}, {0x65, 0xA000}, Pause(1),   {0x65, 0x2000}, Pause(100), {kPage, 1}};
constexpr uint16_t kStopRows = 9;

// The processor's set-up before the 25 cleared variables 0xA122 to 0xA13C.
constexpr uint16_t kSetup[][2] = {{0xA102, 0}, {0x270B, 0x30},   {0xA77D, 0},
                                  {0xA77E, 0}, {0x2774, 0xE5E1}, {0xA776, 0xE3}};
constexpr uint16_t kClearedFirst = 0xA122, kClearedLast = 0xA13C, kKept[2] = {0xA128, 0xA136};

// The output sizes and context by resolution, in the order each writes
// them.
constexpr uint16_t kFullMode[][2] = {{0x2703, 1600}, {0x2705, 1200}, {0x2707, 1600},
                                     {0x2709, 1200}, {0xA702, 1},    {kCommand, kRefresh}};
constexpr uint16_t kHalfMode[][2] = {{0x2707, 800}, {0x2709, 600}, {0x2703, 800},
                                     {0x2705, 600}, {0xA702, 0},   {kCommand, kRefresh}};

// g = percent x 40 / 100: g from 1 to 127 as it is, 128 + g / 2 from 128
// to 255, 384 + g / 4 from 256 to 511, else unity (40).
uint16_t GainCode(uint32_t percent) {
  const uint32_t g = percent * 40u / 100u;
  if (g >= 1 && g <= 127) return static_cast<uint16_t>(g);
  if (g >= 128 && g <= 255) return static_cast<uint16_t>(128 + g / 2);
  if (g >= 256 && g <= 511) return static_cast<uint16_t>(384 + g / 4);
  return 40;
}

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT OpenUSB() override { return bOpenUSB(true, true); }
  // The board has no real-time switch.
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    bWriteSensor(kPage, 0);
    return bWriteSensor(kLines, HeldLines(time, kClocksPerUs[std::min<uint32_t>(Pl().speed, kSpeeds - 1)], kLine));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    RegRow rows[5] = {{kPage, 0}};
    for (int i = 0; i < 4; ++i) rows[i + 1] = {kGains[i], GainCode(uint32_t{gain} * kGainFactors[i] / 100u)};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The speed's PLL pair on page 0, then 50 ms for it to lock.
  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t* pll = kPll[std::min<uint32_t>(level, kSpeeds - 1)];
    bWriteSensor(kPage, 0);
    bWriteSensor(kPllM, pll[0]);
    bWriteSensor(kPllN, pll[1]);
    host::SleepMs(50);
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  // Two bytes a pixel whatever the pixel format's samples count, and no
  // trailer.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // 4
    if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
    frame->trailerBytes = 0;
    const uint64_t bytes = uint64_t{width} * height * 2;
    const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
    if (bytes == 0 || bytes > room) return -1;
    return UsbGrabFrame(frame->data, abort, static_cast<uint32_t>(bytes), UsbFrameTimeoutMs(*this, Pl().expoMax), 0,
                        nullptr);
  }

  // The flicker setting reaches the processor's flicker variables too; a
  // refused variable write ends them and is the setting's result.
  HRESULT SetLightFrequency(int32_t value) override {  // 7
    const HRESULT set = PL_SetLightFrquency(static_cast<uint8_t>(value));
    HRESULT hr;
    if (set < 0) return set;
    if ((hr = WriteVariable(0x2411, 0x85)) < 0 || (hr = WriteVariable(0x2413, 0xA0)) < 0 ||
        (hr = WriteVariable(0xA404, 0)) < 0)
      return hr;
    host::SleepMs(10);
    return (hr = WriteVariable(0xA404, value == 1 ? 0xC0 : 0x80)) < 0 ? hr : set;
  }

  // The sensor and its processor, then the speed with its exposure.
  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  // Only an open camera: the board's legacy steps, then the sensor's reset
  // rows up to its reset released.
  HRESULT Standby() override {
    if (!IsOpened()) return S_OK;
    bLegacyInit(0);
    host::SleepMs(5);
    for (const uint8_t step : {1, 0, 1, 3}) bLegacyInit(step);
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, RowTable{kReset, kStopRows}));
  }

 private:
  PlBase& Pl() { return *this; }

  HRESULT WriteVariable(uint16_t variable, uint16_t value) {
    const RegRow rows[] = {{kPage, 1}, {kVariable, variable}, {kVariableValue, value}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }
  // A variable's value; 0 when it cannot be read.
  uint16_t ReadVariable(uint16_t variable) {
    bWriteSensor(kPage, 1);
    bWriteSensor(kVariable, variable);
    uint16_t value = 0;
    if (ReadSensorWord(*this, kVariableValue, &value) < 0) return 0;
    return value;
  }

  // The reset's rows (a failure ends the start), the processor's set-up, the
  // resolution's mode and the command that switches to it.
  HRESULT InitSensor() {
    const HRESULT hr = RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, kReset));
    if (hr < 0) return hr;
    for (const auto& v : kSetup) WriteVariable(v[0], v[1]);
    for (uint16_t v = kClearedFirst; v <= kClearedLast; ++v) {
      if (v != kKept[0] && v != kKept[1]) WriteVariable(v, 0);
    }
    WriteVariable(0xA120, 2);
    WriteVariable(kCommand, kRefresh);
    host::SleepMs(10);
    WriteModeTable();
    return SwitchMode();
  }

  // The window on page 0, the output size and context of the resolution.
  void WriteModeTable() {
    bWriteSensor(kPage, 0);
    bWriteSensor(kRows, 1200);
    bWriteSensor(kColumns, 1600);
    const bool full = Pl().resolution == 0;
    for (const auto& v : full ? kFullMode : kHalfMode) WriteVariable(v[0], v[1]);
    if (!full) bWriteSensor(kReadMode, 0x8090);
  }

  // The command of the resolution's output until the processor reports its
  // state: ten commands, each followed by twelve reads 50 ms apart. Then
  // the board's legacy step 3, whose result is the start's.
  HRESULT SwitchMode() {
    const bool full = Pl().resolution == 0;
    const uint16_t command = full ? 2 : 1, state = full ? 7 : 3;
    for (uint32_t attempt = 0; attempt < kCommandAttempts; ++attempt) {
      WriteVariable(kCommand, command);
      host::SleepMs(5);
      for (uint32_t read = 0; read < kStateReads; ++read) {
        if (ReadVariable(kState) == state) return bLegacyInit(3);
        host::SleepMs(kStateWaitMs);
      }
    }
    return kChipIdTimeout;
  }
};

}  // namespace

ICam* NewUcmos02000kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos02000kpc
