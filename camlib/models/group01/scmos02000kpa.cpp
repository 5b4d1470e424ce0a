// SCMOS02000KPA and SCMOS02000KMA: the 1920 x 1080 sensor on a 27 MHz line
// clock behind a board that bridges its registers (board 0x1000 + page),
// counts the frames it lets out (0x0A00), keeps them in frame memory and is
// told each frame's size. Both models run the same code; they differ only in
// their catalogue rows.
#include <array>

#include "device/caps.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/cmos/cmos_window_board.h"
#include "models/common/sensor_1080.h"
#include "models/common/sony_bridge.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

namespace reg {
constexpr uint16_t kFrameCount = 0x0A00;  // 0xFFFF free-running, 0 stopped, n: n frames
constexpr uint16_t kFrameSizeLow = 0x5A00, kFrameSizeMid = 0x5C00, kFrameSizeHigh = 0x5E00;  // 4-pixel words
constexpr uint16_t kFrameMemory = 0xB600;  // 1 outside real-time mode
constexpr uint16_t kTailLight = 0xC000;
constexpr uint16_t kChipId = 0xFFFF, kFpgaVersion = 0xFEFF;
}  // namespace reg

// The sensor's registers (through the bridge).
constexpr uint16_t kStandby = 0x3000, kHold = 0x3001, kReset = 0x3003, kConversionGain = 0x3009;
constexpr uint16_t kBlackLevel = 0x300A, kGain = 0x3014, kShutter = 0x3020;

constexpr uint16_t kFullWidth = 1920, kFullHeight = 1080;
constexpr uint32_t kLineClockMHz = 27;
constexpr uint16_t kChipIdValue = 0x462A;
constexpr IdPoll kChipPoll = {kChipIdValue, 30, 2000, 50, 0};
// Bit-depth switch of the board: a request without data, value 0 then 1.
constexpr uint8_t kDepthRequest = 0x22;

constexpr auto kSetup = Bridged(sensor1080::kClockSetup, sensor1080::kSetup);
constexpr RegRow kReadoutSetup[] = {
    Bridge(0x3005, 0x01), Bridge(0x300E, 0xF0), Bridge(0x3129, 0x00), Bridge(0x317C, 0x00), Bridge(0x31EC, 0x0E),
    Bridge(0x3046, 0xE1), Bridge(0x3007, 0x40), Bridge(0x3009, 0x12), Bridge(0x3012, 0x64), Bridge(0x3013, 0x00),
};
constexpr RegRow kResetRows[] = {Bridge(kReset, 1), Pause(10)};
constexpr RoiRule kRoi = {16, 16, kAllResolutions, kFullWidth, kFullHeight, 368, 304, false};
// Frame lines of a window of h rows: h + 45 until the exposure needs more.
constexpr ShutterRule kShutterRule = {7, 1, 7, 8};
// Lines of an exposure round to the nearest in 64 bits; none (or too many
// for 32 bits) is taken as one line.
// Line length in clocks by speed; every other speed takes the slowest.
constexpr uint16_t kLineBySpeed[] = {2600, 1950, 1340};
constexpr uint16_t kSlowestLine = 3400;
constexpr uint32_t kStartExposureUs = 10000;

class Scmos02000 : public CmosWindowBase, public PlUsb<Scmos02000> {
 public:
  Scmos02000(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CmosWindowBase(kRoi, model, cfg, path), PlUsb<Scmos02000>(model, cfg) {}

  uint32_t GetCaps() override {  // 3
    return Cam::GetCaps() | (fpgaVersion >= 0x101 ? devcap::kTailLight : 0);
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const FrameShutter fs = ApplyShutterRule(LinesHalfUp(time, kLineClockMHz, static_cast<int32_t>(line_)), height_ + 45u, kShutterRule);
    const RowList<7> rows(Bridge(kHold, 1), Bridge(kShutter, fs.shutter & 0xFF), Bridge(kShutter + 1, (fs.shutter >> 8) & 0xFF),
                          Bridge(kShutter + 2, (fs.shutter >> 16) & 1),
                          RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)},
                          Bridge(kHold, 0));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const RegRow row = Bridge(kGain, GainCode(gain, kGainSteps03dB));
    return bWriteFPGA(row.reg, row.value);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint32_t words = uint32_t{static_cast<uint16_t>(width_ / 4)} * height_;
    const RowList<4> size(RegRow{reg::kFrameMemory, static_cast<uint16_t>(Pl().realtime ? 0 : 1)},
                          RegRow{reg::kFrameSizeLow, static_cast<uint16_t>(words & 0x1F)},
                          RegRow{reg::kFrameSizeMid, static_cast<uint16_t>((words >> 5) & 0xFFFF)},
                          RegRow{reg::kFrameSizeHigh, static_cast<uint16_t>(words >> 21)});
    RunProgram(*this, Program(T::kBoard, E::kQuiet, size));
    const uint32_t line = speed < std::size(kLineBySpeed) ? kLineBySpeed[speed] : kSlowestLine;
    line_ = Pl().IsHighBitDepth() ? 2 * line : line;
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(line_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    VenReq({kOut, kDepthRequest, 0, static_cast<uint16_t>(high ? 0 : 1)}, nullptr, 0, nullptr, true);
    host::SleepMs(10);
    VenReq({kOut, kDepthRequest, 1, static_cast<uint16_t>(high ? 1 : 0)}, nullptr, 0, nullptr, true);
    ReapplySpeed();
  }

  // The new trigger mode is stored already: output re-armed for it.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    Trigger(triggerMode ? 0 : 0xFFFF);
    DdrFlush();
    bLegacyInit(3);
    bFifoReset();
    host::SleepMs(30);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0xFFFF) return bWriteFPGA(reg::kFrameCount, 0xFFFF);
    if (count != 0) {
      const HRESULT hr = bWriteFPGA(reg::kFrameCount, 0);
      return hr < 0 ? hr : bWriteFPGA(reg::kFrameCount, count);
    }
    HRESULT hr = bLegacyInit(0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = bWriteFPGA(reg::kFrameCount, 0)) < 0 || (hr = DdrFlush()) < 0 || (hr = bLegacyInit(3)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override { return TailLight(state); }  // 26
  HRESULT SetTailLight(int32_t mode) override { return TailLight(mode); }                         // 121

  HRESULT SetCG(int32_t) override {  // 36
    const RegRow row = Bridge(kConversionGain, Pl().GetCG() ? 0x12 : 0x02);
    return bWriteFPGA(row.reg, row.value);
  }

  // Nine bits of the level at the sensor's depth reach the sensor.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = Pl().IsHighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    const RowList<4> rows(Bridge(kHold, 1), Bridge(kBlackLevel, v & 0xFF), Bridge(kBlackLevel + 1, (v >> 8) & 1),
                          Bridge(kHold, 0));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  HRESULT DdrFlush() override { return FlushFrameMemory(); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    return bWriteFPGA(reg::kFrameMemory, static_cast<uint16_t>((on ? 1 : 0) ^ 1));
  }

  // The board counts guide pulses in half milliseconds.
  HRESULT ST4PlusGuide(uint32_t direction, uint32_t ms) override {  // 91
    const uint32_t v = 2 * ms;
    return VenReq({kOut, static_cast<uint8_t>(0x82 + direction), static_cast<uint16_t>(v / 30),
                   static_cast<uint16_t>(v % 30)},
                  nullptr, 0, nullptr, true);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT OpenUSB() override {
    HRESULT hr = bOpenUSB(false, false);
    if (hr < 0 || (hr = ChipPollAtOpen(*this, reg::kChipId, kChipPoll)) < 0) return hr;
    return bReadFPGA(reg::kFpgaVersion, &fpgaVersion);
  }

  // Samples wider than 8 bits arrive with their top nibble first.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const int result = PlUsb::ReadFrame(frame, width, height, abort);
    if (result != 1 || SampleBits(frame->pixelFormat) <= 8) return result;
    const RECT& r = frame->rect;
    const size_t count = frame->roiActive ? size_t(r.right - r.left) * size_t(r.bottom - r.top) : size_t{width} * height;
    auto* s = reinterpret_cast<uint16_t*>(frame->data);
    for (size_t i = 0; i < count; ++i) s[i] = static_cast<uint16_t>(s[i] << 4 | s[i] >> 12);
    return result;
  }

  HRESULT SensorInit(uint32_t) override {
    VenReq({kOut, kDepthRequest, 1, static_cast<uint16_t>(Pl().IsHighBitDepth() ? 1 : 0)}, nullptr, 0, nullptr, true);
    RunProgram(*this, Program(T::kBoard, E::kEach, kResetRows));
    HRESULT hr = RunProgram(*this, {T::kBoard, E::kStops, kSetup.data(), static_cast<uint16_t>(kSetup.size())});
    if (hr < 0) return hr;
    bWriteFPGA(Bridge(kStandby, 1).reg, Bridge(kStandby, 1).value);
    if ((hr = RunProgram(*this, Program(T::kBoard, E::kStops, kReadoutSetup))) < 0) return hr;
    SetCG(0);
    WriteRowWindow();
    const RowList<2> wake(Bridge(kStandby, 0), vantrel::Pause(30));
    RunProgram(*this, Program(T::kBoard, E::kEach, wake));
    DdrFlush();
    SetExpoTime(kStartExposureUs);
    bWriteFPGA(reg::kFrameCount, 0xFFFF);
    host::SleepMs(600);
    Trigger(0);
    if (!triggerMode) bWriteFPGA(reg::kFrameCount, 0xFFFF);
    return S_OK;
  }

  HRESULT Standby() override {
    Trigger(0);
    RunProgram(*this, Program(T::kBoard, E::kEach, kResetRows));
    return S_OK;
  }

 private:
  PlBase& Pl() override { return *this; }

  HRESULT TailLight(int32_t state) {
    if (state == 2) return E_NOTIMPL;
    return bWriteFPGA(reg::kTailLight, state == 1 ? 1 : 0);
  }

  // The sensor's window from row 8 and column 12, the board's crop, then
  // the frame size, line and exposure again, and the frame memory flushed.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    RowList<12> rows(Wide(0x303C, y + 8u, 2, 0x07), Wide(0x303E, h, 2, 0x07), Wide(0x3040, x + 12u, 2, 0x07),
                     Wide(0x3042, w, 2, 0x07));
    for (RegRow& r : rows) r = Bridge(r.reg, r.value);
    rows.Add(RegRow{0xA200, static_cast<uint16_t>(w >> 2)});
    rows.Add(RegRow{0xA400, h});
    rows.Add(RegRow{0xA600, 1});
    rows.Add(RegRow{0xA800, 13});
    RunProgram(*this, Program(T::kBoard, E::kQuiet, rows));
    ReapplySpeed();
    return DdrFlush();
  }

  uint32_t line_ = kSlowestLine;
  uint16_t width_ = kFullWidth, height_ = kFullHeight;
};

}  // namespace

ICam* CreateScmos02000(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos02000>>(path, std::move(cfg), model);
}

}  // namespace vantrel
