// GPCMOS03100KPA's camera. A class of its own on CCmos: its sensor takes a
// fixed window program per resolution, a line length by speed and
// resolution that the exposure doubles for counts past 16 bits, and a gain
// code by bands; no description of the family holds that.
#include "models/group20/gpcmos03100kpa.h"

#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group20::gpcmos03100kpa {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kLine = 0x300C, kShutter = 0x3012, kControl = 0x301A, kStandby = 0x3021;
constexpr uint16_t kBlackLevel = 0x301E, kGain = 0x3060;
constexpr uint16_t kRunning = 0x10DE;
constexpr uint32_t kClocksPerUs = 20;
constexpr uint32_t kStartLine = 2000;

// The sensor's start-up after its standby.
constexpr RegRow kProgram[] = {{0x301A, 0x10D8}, {0x302A, 0x000A}, {0x302E, 0x0006}, {0x3030, 0x0064}, {0x302C, 0x0001},
                               Pause(10),        {0x301A, 0x10DE}, {0x301A, 0x00D8}, Pause(100),       {0x30B0, 0x0000},
                               {0x3064, 0x1902}, {0x31AC, 0x0C0C}, {0x3082, 0x0009}, {0x30BA, 0x06EC}, {0x3064, 0x1802},
                               {0x31AE, 0x0301}, {0x301A, 0x10D8}, {0x305E, 0x00A0}, Pause(100)};
static_assert(ProgramRows(kProgram) == 19);
// The window of the whole and the binned resolution.
constexpr RegRow kWindows[2][10] = {{{0x30A2, 1},
                                     {0x30A6, 1},
                                     {0x3004, 134},
                                     {0x3008, 2181},
                                     {0x3002, 4},
                                     {0x3006, 1539},
                                     {0x300A, 1630},
                                     {0x3040, 0x0000},
                                     {0x301A, 0x10DC},
                                     Pause(10)},
                                    {{0x30A2, 3},
                                     {0x30A6, 3},
                                     {0x3004, 134},
                                     {0x3008, 2179},
                                     {0x3002, 4},
                                     {0x3006, 1537},
                                     {0x300A, 830},
                                     {0x3040, 0x3000},
                                     {0x301A, 0x10DC},
                                     Pause(10)}};
// Half the line length by speed, whole and binned.
constexpr uint16_t kHalfLines[3][2] = {{1200, 1200}, {1000, 900}, {800, 750}};

// The gain code of a gain in percent: the first band whose top the gain
// does not pass.
struct GainBand {
  uint16_t top, code;
};
constexpr GainBand kGainBands[] = {{103, 6},  {107, 7},  {112, 8},  {117, 9},  {122, 10}, {129, 11},
                                   {136, 12}, {143, 13}, {152, 14}, {161, 15}, {172, 16}, {185, 18},
                                   {199, 20}, {216, 22}, {235, 24}, {259, 26}, {288, 28}, {324, 30},
                                   {370, 32}, {433, 36}, {519, 40}, {649, 44}, {866, 48}};
constexpr uint16_t kTopGainCode = 56;

uint16_t GainCode(uint16_t gain) {
  for (const GainBand& b : kGainBands)
    if (gain <= b.top) return b.code;
  return kTopGainCode;
}

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  // Counts past 16 bits are halved and the line doubled for them alone.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    uint32_t line = line_;
    uint32_t lines = line ? time * kClocksPerUs / line : 0;
    while (lines > 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (line != written_) {
      bWriteSensor(kLine, static_cast<uint16_t>(line));
      written_ = line;
    }
    return bWriteSensor(kShutter, static_cast<uint16_t>(lines));
  }

  HRESULT SetExpoGain(uint16_t gain) override { return bWriteSensor(kGain, GainCode(gain)); }  // 14

  using PlUsb<Camera>::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t speed = level > 2 ? 2 : level;
    line_ = written_ = 2u * kHalfLines[speed][Pl().resolution == 1 ? 1 : 0];
    bWriteSensor(kLine, static_cast<uint16_t>(line_));
    host::SleepMs(10);
    bWriteSensor(kControl, kRunning);
    host::SleepMs(20);
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return bWriteSensor(kBlackLevel, Pl().IsHighBitDepth() ? level : static_cast<uint16_t>(level << 4));
  }

  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return bOpenUSB(true, false); }

  HRESULT SensorInit(uint32_t) override {
    bWriteSensor(kStandby, 1);
    host::SleepMs(100);
    const HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kProgram));
    if (hr < 0) return hr;
    RunProgram(*this, Program(T::kSensor, E::kQuiet, kWindows[Pl().resolution == 1 ? 1 : 0]));
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT Standby() override {
    bWriteSensor(kStandby, 1);
    host::SleepMs(100);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }

  uint32_t line_ = kStartLine;
  uint32_t written_ = kStartLine;
};

}  // namespace

ICam* NewGpcmos03100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::gpcmos03100kpa
