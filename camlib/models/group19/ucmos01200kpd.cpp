// UCMOS01200KPD's camera. A class of its own on CCmos: the sensor keeps its
// line, frame, output size and a 12-bit exposure in its own registers; an
// exposure too long for 12 bits of lines is counted in lines twice (or four
// times ...) as long for as long as it lasts, the line written only when it
// changes. The board neither crops nor gates. No description of the family
// holds that.
#include "models/group19/ucmos01200kpd.h"

#include <algorithm>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/common/plain_open.h"
#include "models/common/register_program.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group19::ucmos01200kpd {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kReset = 0x0103;
constexpr uint16_t kExposureHigh = 0x3E01, kExposureLow = 0x3E02;  // 12 bits of lines: 11-4, 3-0 << 4
constexpr uint16_t kGainHigh = 0x3E08, kGainLow = 0x3E09;
constexpr uint16_t kLineHigh = 0x320C, kLineLow = 0x320D;    // clocks a line
constexpr uint16_t kFrameHigh = 0x320E, kFrameLow = 0x320F;  // lines a frame
constexpr uint16_t kOutputWidth = 0x3208, kOutputHeight = 0x320A;
constexpr uint16_t kFinalSetting = 0x3228;

constexpr uint32_t kClocksPerUs = 48;
constexpr uint32_t kShortestFrame = 1000, kLongestShortFrame = 994;
constexpr uint32_t kFewestLines = 6, kFrameBeyondExposure = 6;
constexpr uint32_t kMostLines = 0x0FFF;

// The start-up table: 121 rows, of which the first six and the last five
// are known here; the rest are not sent.
constexpr RegRow kTable[] = {{kReset, 0x01}, {0x0100, 0x00}, {0x3621, 0x28}, {0x3622, 0x02},
                             {0x3633, 0xB5}, {0x3634, 0xA4}, Unknown(110),   {0x3622, 0x06},
                             {0x3630, 0x28}, {0x3313, 0x05}, {0x3639, 0x09}, {0x0100, 0x01}};
static_assert(ProgramRows(kTable) == 121);
constexpr RegRow kSettings[] = {{0x3039, 0x45}, {0x303A, 0x60}, Pause(10),      {0x3D01, 0x01}, {0x3D08, 0x03},
                                {0x3640, 0x00}, {0x3641, 0x00}, {0x3E03, 0x03}, {0x3221, 0x00}, {0x3900, 0xD5},
                                {0x3902, 0x45}, {0x3907, 0x00}, {0x3908, 0x00}};

// Lines of the exposure, the frame that holds them and the line they are
// counted in.
struct Shutter {
  uint32_t lines, frame, line;
};
Shutter ShutterFor(uint32_t us, uint16_t line) {
  if (line == 0) return {kFewestLines, kShortestFrame, line};
  uint64_t lines = (uint64_t{us} * kClocksPerUs + line / 2) / line;
  // The count itself, not its low 16 bits, is held to the fewest lines.
  if (lines > 0xFFFFFFFFu || lines < kFewestLines) return {kFewestLines, kShortestFrame, line};
  // The line doubles only while it fits its 16 bits; a count still too
  // long then stops at the most the registers hold.
  uint32_t l = line;
  while (lines > kMostLines && l * 2 <= 0xFFFF) {
    lines >>= 1;
    l <<= 1;
  }
  const auto n = static_cast<uint32_t>(std::min<uint64_t>(lines, kMostLines));
  return {n, n > kLongestShortFrame ? n + kFrameBeyondExposure : kShortestFrame, l};
}

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Shutter s = ShutterFor(time, static_cast<uint16_t>(lineLength_));
    if (s.line != writtenLine_) {
      bWriteSensor(kLineHigh, static_cast<uint16_t>(s.line >> 8 & 0xFF));
      bWriteSensor(kLineLow, static_cast<uint16_t>(s.line & 0xFF));
      writtenLine_ = s.line;
    }
    const RegRow rows[] = {{kExposureHigh, static_cast<uint16_t>((s.lines >> 4) & 0xFF)},
                           {kExposureLow, static_cast<uint16_t>((s.lines & 0x0F) << 4)},
                           {kFrameHigh, static_cast<uint16_t>(s.frame >> 8 & 0xFF)},
                           {kFrameLow, static_cast<uint16_t>(s.frame & 0xFF)}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint32_t v = gain * 16u / 100u;
    const RegRow rows[] = {{kGainHigh, static_cast<uint16_t>(v >> 8)}, {kGainLow, static_cast<uint16_t>(v & 0xFF)}};
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = level == 1 ? 4200 : level == 2 ? 3000 : 6000;
    writtenLine_ = lineLength_;
    bWriteSensor(kLineHigh, static_cast<uint16_t>(lineLength_ >> 8));
    return bWriteSensor(kLineLow, static_cast<uint16_t>(lineLength_ & 0xFF));
  }

  // The family's: an even window, the real-time switch in its register.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
    return S_OK;
  }
  HRESULT SetRealtime(bool on) override { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT OpenUSB() override { return PlainOpen(*this); }

  HRESULT SensorInit(uint32_t) override {
    bWriteSensor(kReset, 1);
    host::SleepMs(10);
    HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kTable));
    if (hr < 0 || (hr = RunProgram(*this, Program(T::kSensor, E::kStops, kSettings))) < 0) return hr;
    WriteOutputSize();
    Pl().SetSpeed(Pl().speed, true);
    return bWriteSensor(kFinalSetting, 0);
  }

  HRESULT Standby() override {
    bWriteSensor(kReset, 1);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }

  // The size of the resolution's row, offsets 3 and 3; not checked.
  void WriteOutputSize() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    const uint32_t w = row ? row->width : 0, h = row ? row->height : 0;
    const RegRow rows[] = {{kOutputWidth, static_cast<uint16_t>(w >> 8 & 0xFF)},
                           {kOutputWidth + 1, static_cast<uint16_t>(w & 0xFF)},
                           {kOutputHeight, static_cast<uint16_t>(h >> 8 & 0xFF)},
                           {kOutputHeight + 1, static_cast<uint16_t>(h & 0xFF)},
                           {0x3210, 0x00},
                           {0x3211, 0x03},
                           {0x3212, 0x00},
                           {0x3213, 0x03}};
    RunProgram(*this, Program(T::kSensor, E::kQuiet, rows));
  }

  uint32_t lineLength_ = 0, writtenLine_ = 0;
};

}  // namespace

ICam* NewUcmos01200kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos01200kpd
