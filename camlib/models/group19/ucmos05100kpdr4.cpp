// UCMOS05100KPD's fourth board's camera. A class of its own on CCmos: the
// sensor (16-bit registers) holds its window, read mode, frame and line
// lengths, the line following the window's base and the speed, while the
// board crops the frame and carries it in packets laid out by the window.
// An exposure too long for the 16-bit line count doubles the line until the
// next window or speed; a still of another resolution runs the whole start
// again. No description of the family holds that.
#include "models/group19/ucmos05100kpdr4.h"

#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_board.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/plain_open.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group19/sixteen_step_roi.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"

namespace vantrel::group19::ucmos05100kpdr4 {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
constexpr uint16_t kReset = 0x0103, kHold = 0x0104;
constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E, kReadMode = 0x3040, kFrameLength = 0x300A;
constexpr uint16_t kLineLength = 0x300C, kLines = 0x3012, kGain = 0x305E, kControl = 0x301A;
// Board registers.
constexpr uint16_t kNotRealtime = 0xB600, kPacketTail = 0x5A00, kPackets = 0x5C00, kPacketsHigh = 0x5E00;
constexpr uint16_t kCropWidth = 0xA200, kCropHeight = 0xA400, kCropLeft = 0xA600, kCropDelay = 0xA800;
constexpr uint16_t kReadoutMode = 0x2000, kVersion = 0xFEFF, kChip = 0xFFFF;
constexpr uint16_t kSampleRequest = 0x22;

constexpr double kClockMHz = 191.325;
constexpr uint16_t kStartLine = 5880;
constexpr uint32_t kMostLines = 0xFFFF;
// Line length factors (tenths of the window's base) of speeds 0, 1 and
// beyond.
constexpr uint16_t kSpeedFactors[3] = {44, 28, 22};
// The board answers 0x52, 0x1A in its chip register; up to 30 reads 30 ms
// apart, after which the start goes on regardless.
constexpr IdPoll kChipPoll = {0x521A, 30, 0, 0, 30};

constexpr RegRow kPll[] = {{0x0300, 5},  {0x0302, 1}, {0x0304, 0x0303}, {0x0306, 0x785D},
                           {0x0308, 10}, {0x030A, 1}, Pause(10)};
// The sensor table: 283 rows, its first four and last four known here; the
// rest are not sent.
constexpr RegRow kSensorTable[] = {{0x3042, 0},      {0x3044, 0x4580}, {0x30EE, 0x1136}, {0x3120, 1},     Unknown(275),
                                   {0x3016, 0x0101}, {0x3040, 0x0041}, {0x317A, 0x416E}, {0x3F3C, 0x0003}};
static_assert(ProgramRows(kSensorTable) == 283);

// A window of w x h at (x, y) by resolution: the sensor reads `scale` rows
// and columns a pixel from (4, 4), its corners `endBeyond` past the last,
// an output `border` larger than the window, the frame `frameBeyond` rows
// past it, the read mode (binning adds 0x0800 at the binned resolutions),
// the base line and the board's readout mode.
struct WindowRule {
  uint16_t scale, endBeyond, border, frameBeyond, readMode, base, boardMode;
};
constexpr WindowRule kWindows[3] = {
    {1, 11, 8, 148, 0x4041, 0, 2}, {2, 9, 4, 74, 0x40C3, 3000, 0}, {4, 13, 4, 44, 0x41C7, 1636, 1}};
constexpr uint16_t kWholeWindowBase = 3288, kBinnedReadBit = 0x0800;

class Camera : public CCmos, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<Camera>(model, cfg) {}

  HRESULT OpenUSB() override { return PlainOpen(*this); }
  HRESULT SetRealtime(bool on) override { return bWriteFPGA(kNotRealtime, on ? 0 : 1); }  // 50
  // The frame memory's flush through the board's write request.
  HRESULT DdrFlush() override { return FlushFrameMemory(); }  // 49

  // A count past 16 bits halves the lines and doubles the line, which stays
  // until the next window or speed; a line that would pass 16 bits itself
  // is not doubled, and the count stops at the most the register holds.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    uint64_t lines = lineLength_ ? static_cast<uint64_t>(time * kClockMHz / lineLength_) : 0;
    uint32_t line = lineLength_;
    while (lines > kMostLines && line * 2 <= 0xFFFF) {
      lines >>= 1;
      line <<= 1;
    }
    if (lines > kMostLines) lines = kMostLines;
    if (line != lineLength_) {
      lineLength_ = static_cast<uint16_t>(line);
      bWriteSensor(kLineLength, lineLength_);
    }
    return bWriteSensor(kLines, static_cast<uint16_t>(lines));
  }

  HRESULT SetExpoGain(uint16_t gain) override { return bWriteSensor(kGain, GlobalGainCode(gain)); }  // 14

  // The packet layout of the window, then the speed's line from its base.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t n = uint32_t{width_} / 8 * height_;
    const RegRow layout[] = {{kNotRealtime, static_cast<uint16_t>(Pl().realtime ? 0 : 1)},
                             {kPacketTail, static_cast<uint16_t>(n & 0x1F)},
                             {kPackets, static_cast<uint16_t>((n >> 5) & 0xFFFF)},
                             {kPacketsHigh, static_cast<uint16_t>(n >> 21)}};
    RunProgram(*this, Program(T::kBoard, E::kEach, layout));
    lineLength_ = ScaledLineLength(kSpeedFactors[level < 2 ? level : 2], baseLine_);
    return bWriteSensor(kLineLength, lineLength_);
  }
  using PlUsb<Camera>::SetSpeed;

  // Corners on 16-pixel steps, at least 368 x 304; all zero, the whole frame.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiSixteenOf(rect, Cam::model, Pl().resolution);
    return S_OK;
  }

  // A new mode reaches the sensor with the window before the next frame.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    roiChanged = 1;
    return S_OK;
  }

  // 156: the rectangle (all zero: the resolution's whole frame) as the window.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WindowOrWholeFrame(rect, Cam::model, Pl().resolution);
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  HRESULT SensorInit(uint32_t) override {
    PollForId(
        kChipPoll, [this](uint16_t* value) { *value = ReadChipId(*this, kChip); }, nullptr);
    bReadFPGA(kVersion, &version_);
    bWriteSensor(kReset, 1);
    host::SleepMs(100);
    HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kPll));
    if (hr < 0 || (hr = RunProgram(*this, Program(T::kSensor, E::kStops, kSensorTable))) < 0) return hr;
    VenReq({kOut, kSampleRequest, 1, 0}, nullptr, 0, nullptr, true);
    DdrFlush();
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Pl().resolution);
    SetWindow(row ? row->width : 0, row ? row->height : 0, 0, 0);
    bWriteFPGA(kReadoutMode, Rule().boardMode);
    host::SleepMs(30);
    bWriteSensor(kControl, 0x0002);
    host::SleepMs(10);
    return bWriteSensor(kControl, 0x0214);
  }

  HRESULT Standby() override {
    bWriteSensor(kReset, 1);
    host::SleepMs(100);
    return S_OK;
  }

  // A still of another resolution, and the way back to the preview's, runs
  // the whole start again with the gain after it.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint8_t target = still_.Target(Pl().resolution, res, entering);
    if (target == Pl().resolution) return S_OK;
    Pl().resolution = target;
    bLegacyInit(4);
    SensorInit(target);
    Pl().CallExpoProcGain();
    return bLegacyInit(3);
  }

 private:
  PlBase& Pl() { return *this; }
  const WindowRule& Rule() {
    const uint32_t res = Pl().resolution;
    return kWindows[res < 3 ? res : 0];
  }

  // The window of w x h at (x, y) inside the hold, its base line, the
  // board's crop, the speed again for the packet layout, the flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const WindowRule& k = Rule();
    const bool binning = Pl().resolution != 0 && Pl().skip == 0;
    const uint32_t s = k.scale;
    const RegRow rows[] = {{kHold, 0x0100},
                           {kXStart, static_cast<uint16_t>(s * x + 4)},
                           {kXEnd, static_cast<uint16_t>(s * w + s * x + k.endBeyond)},
                           {kYStart, static_cast<uint16_t>(s * y + 4)},
                           {kYEnd, static_cast<uint16_t>(s * h + s * y + k.endBeyond)},
                           {kOutputWidth, static_cast<uint16_t>(w + k.border)},
                           {kOutputHeight, static_cast<uint16_t>(h + k.border)},
                           {kReadMode, static_cast<uint16_t>(k.readMode | (binning ? kBinnedReadBit : 0))},
                           {kFrameLength, static_cast<uint16_t>(h + k.frameBeyond)},
                           {kHold, 0}};
    RunProgram(*this, Program(T::kSensor, E::kStops, rows));
    baseLine_ = k.base ? k.base : static_cast<uint16_t>(w + kWholeWindowBase);
    const RegRow crop[] = {
        {kCropWidth, static_cast<uint16_t>(w / 4)}, {kCropHeight, h}, {kCropLeft, 0}, {kCropDelay, 0}};
    RunProgram(*this, Program(T::kBoard, E::kEach, crop));
    Pl().SetSpeed(Pl().speed, true);
    return DdrFlush();
  }

  uint16_t width_ = 2592, height_ = 1944, lineLength_ = kStartLine, baseLine_ = kStartLine, version_ = 0;
  StillReturn still_;
};

}  // namespace

ICam* NewUcmos05100kpdr4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos05100kpdr4
