// The camera of the 4128 x 2808 Sony sensor of chip 0x294A that writes
// its sensor over the board's I2C master (device 0x0120) and has a
// global-reset shutter (sensor_294a_desc.h): four resolutions that are four
// readout modes, each with its own program, frame length and window; the
// exposure counted in 48 MHz clocks over the speed's line length, the
// board keeping its own copy of the timing; the frames in the board's
// memory, held back for triggers and bursts (twice the count less one
// under global reset); an exposure sequencer; on the cooled boards the TEC,
// fan and heater. Its fixed sensor set-up is known only by its ends and
// telling rows: the cameras run against the simulator only. Compiled once;
// a model is its description.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/direct_sensor_io.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/common/sensor_294a_reset_desc.h"
#include "models/common/sensor_294a_reset_rules.h"
#include "models/common/sensor_492a_lists.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/board_registers.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;

using reset294a::kClocksPaused, reset294a::kProgram4;
using reset294a::kProgram6, reset294a::kSensorTarget;
constexpr double kClockMHz = reg294a::kLineClockMHz;
constexpr uint16_t kGate = bulkboard::kFrameCounter;  // the stream: 0xFFFF free-running, 0 held
constexpr uint16_t kSoftwareSource = 5;
constexpr uint16_t kTriggerCountHigh = 0xEC0E;  // the burst's edges, high word (low in ioboard::kTriggerCount)
constexpr uint16_t kBoardGlobalReset = 0xEC69;  // 1: the board times the global-reset shutter
constexpr uint16_t kSequencerGainCode = wideio::kEntryGainLow;  // the sequencer entry's gain code
constexpr uint16_t kTriggerReset = 0xB400;                      // 0 clears the trigger state, 1 arms it

constexpr SonyBulkSensor kSensor = {kSensorTarget, 128, 64, false, false, true, 430, 2808, 1};
constexpr BoardChipCheck kOpen = {boardreg::kChipId, 0x294A, 100, 0, false, boardreg::kFpgaVersion, false};
// The 8256 x 5616 sensor of chip 0x492A on the same board.
constexpr SonyBulkSensor kWideSensor = {kSensorTarget, 128, 64, false, false, true, 430, 5616, 1};
constexpr BoardChipCheck kWideOpen = {boardreg::kChipId, 0x492A, 100, 0, false, boardreg::kFpgaVersion, false};
constexpr double kWideClockMHz = 50.0;
constexpr uint8_t kWideModes = 8;
constexpr uint32_t kWideOtherLine = 1030;  // the line of any speed beyond the table

bool FullReadout(uint8_t res) { return res == 0 || res == 2 || res == 4; }

// The sensor window of the 8256 x 5616 sensor's full and half readouts:
// column start past x, column end past x + w, row divisor and offset, the
// mode's rows, the sensor's 0x312F, the row ends past the height, the
// board's crop origin.
struct WideWindow {
  uint16_t xs, xe;
  int32_t yDiv, yAdd, rows;
  uint16_t p, a, b, c, d;
};
constexpr WideWindow kWideWindows[6] = {
    {96, 184, 8, 0, 5616, 0x10, 62, 46, 14, 31}, {48, 136, 4, 1, 2808, 0x08, 24, 16, 7, 16},
    {96, 184, 8, 0, 5556, 0x20, 48, 16, 13, 31}, {48, 136, 4, 0, 2778, 0x10, 32, 16, 7, 17},
    {96, 176, 8, 0, 4320, 0x20, 48, 16, 17, 31}, {48, 128, 4, 0, 2160, 0x08, 24, 16, 7, 9}};

// The gain's code: (1 - 100 / g) x 2048, toward zero (negative below unity).
int32_t GainCode(uint16_t gain) { return static_cast<int32_t>(std::trunc((1.0 - 100.0 / (gain ? gain : 1)) * 2048.0)); }

class Sensor294aResetCamera : public SonyBulkBoard<Sensor294aResetCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x294A, 100.0);
  static constexpr double kIoClockScale = kClockMHz;

  Sensor294aResetCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor294aResetDesc& d)
      : SonyBulkBoard(d.eightModes ? kWideSensor : kSensor, model, cfg, path), d_(d) {
    winW_ = d.eightModes ? 8256 : 4128;
  }

  HRESULT OpenUSB() override {  // PlBase 1
    if (!d_.eightModes) return OpenWithChipCheck(*this, kOpen);
    Io().clockScale = kWideClockMHz;
    return OpenWithChipCheck(*this, kWideOpen);
  }

  uint32_t GetCaps() override {  // 3
    if (d_.rollingOnly) return BoardCapsOf(*this, directsensor::kCaps);
    return CountingIoBoardCaps(*this) | devcap::kExpoActiveMode | devcap::kGlobalReset;
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const s294::ResetExposure e = ExposureOf(time);
    BulkList list = List();
    for (const RegRow& r : s294::ResetShutterRows(e.shutter)) list.S(r.reg, r.value);
    for (const RegRow& r : s294::ResetExposureBoardRows(e, line_)) list.B(r.reg, r.value);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const int32_t code = GainCode(gain);
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held gain
    list.S(kHold, 1).S(kGain, code & 0xFF).S(kGain + 1, (code >> 8) & 0x07).S(kHold, 0);
    return SendBulk(*this, list);
  }

  // The frame memory for the window, then the line length of the speed
  // on the board and the sensor's own line value under its hold.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (d_.eightModes) return SetWideSpeed(level);
    if (d_.rollingOnly && level > 2) return E_INVALIDARG;
    SetDdrFrameSplit(winW_, winH_);
    const uint8_t res = std::min<uint8_t>(Resolution(), 3);
    const bool high = HighBitDepth();
    line_ = s294::ResetLineOf(level, res, FastLink(), high);
    // The board without global reset takes the line at once too; the list
    // repeats it with the sensor's.
    if (d_.rollingOnly) bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    const uint32_t s = s294::ResetSensorLineOf(res, high, line_);
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held line timing
    list.B(bulkreg::kLineLength, line_)
        .S(kHold, 1)
        .S(kLineTimingA, s & 0xFF)
        .S(kLineTimingA + 1, s >> 8)
        .S(kLineTimingB, s & 0xFF)
        .S(kLineTimingB + 1, s >> 8);
    list.S(kLineTimingC, s & 0xFF).S(kLineTimingC + 1, s >> 8).S(kHold, 0);
    return SendBulk(*this, list);
  }

  // The readout mode is written again for the new sample width with the
  // stream paused and the sensor in standby.
  // The 8256 x 5616 sensor takes the new width with the speed alone.
  void SetHighBitDepth(bool high) override {  // 20
    Pause(true);
    host::SleepMs(1);
    bWriteReg(bulkreg::kHighBitDepth, high ? 1 : 0);
    SetDdrFrameSplit(winW_, winH_);
    if (d_.eightModes) {
      ReapplySpeed();
    } else {
      bWriteSonyI2C(reg294a::kStandby, 0x13);
      WriteModeTable();
      bWriteSonyI2C(reg294a::kStandby, 0x00);
    }
    DdrFlush();
    host::SleepMs(10);
    Pause(false);
  }

  // Video mode also turns the sensor's and the board's global reset off.
  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (d_.rollingOnly)
      SwitchWithoutSequencer();
    else
      ApplyTriggerMode(
          *this, Io(), Pl(),
          [this](int on) {
            if (!on) EndGlobalReset();
            Gate(on != 0);
          },
          [] {});
    DdrFlush();
    host::SleepMs(50);
    Pause(false);
    host::SleepMs(10);
  }

  // 0xFFFF cancels the burst (the stored count stays), 0 re-arms the board,
  // any other count is a burst; both released at once when software
  // triggers are accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    const bool globalReset = Pl().globalReset != 0;
    if (count == 0) return ReArm();
    if (d_.rollingOnly) {
      if ((hr = count == 0xFFFF ? bWriteReg(ioboard::kTriggerCount, count) : WriteBurst(count)) < 0) return hr;
      return SoftwarePulse();
    }
    if (count == 0xFFFF) {
      if ((hr = bWriteReg(kTriggerCountHigh, globalReset ? 1 : 0)) < 0 ||
          (hr = bWriteReg(ioboard::kTriggerCount, globalReset ? 0xFFFD : 0xFFFF)) < 0)
        return hr;
    } else if ((hr = WriteBurst(count)) < 0) {
      return hr;
    }
    if (Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
    return SoftwarePulse();
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return d_.cooled ? poweredcooling::SetHeat(*this, level) : Cam::SetHeat(level);
  }
  HRESULT SetTEC(int32_t on) override {  // 33
    return d_.cooled ? cooling_.SetTec(*this, on != 0) : Cam::SetTEC(on);
  }
  HRESULT SetTECTarget(int32_t target) override {  // 34
    return d_.cooled ? cooling_.SetTecTarget(*this, target) : Cam::SetTECTarget(target);
  }
  HRESULT SetFan(int32_t level) override {  // 35
    return d_.cooled ? cooling_.SetFan(*this, level) : Cam::SetFan(level);
  }

  // Conversion gain above the low one is the sensor's high gain; the
  // 8256 x 5616 sensor's full readouts keep it high and refuse the switch.
  HRESULT SetCG(int32_t mode) override {  // 36
    if (d_.eightModes) return FullReadout(Resolution()) ? S_FALSE : bWriteSonyI2C(reg294a::kHighGain, mode ? 1 : 0);
    bWriteSonyI2C(reg294a::kHighGain, mode ? 1 : 0);
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    // The 8256 x 5616 sensor takes a quarter of the 12-bit level.
    const uint32_t high = d_.eightModes ? level >> 2 : level >> 4;
    const uint32_t r = HighBitDepth() ? high : ((uint32_t{level} << 4) & 0xFFFF) >> 2;
    return bWriteSonyI2C(reg294a::kBlack, r & 0xFF);
  }

  // The table's 2^bits points in blocks of 1024 to 0x2200 on.
  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {  // 47
    return d_.colour ? SendCurveBlocks(*this, table, bits) : CUsb::IspSetGamma(table, bits);
  }

  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    return d_.cooled ? cooling_.Temperature(*this, tenths) : Cam::GetTemperature(tenths);
  }

  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(kTriggerReset, 0);
    return triggerMode ? bWriteReg(kTriggerReset, 1) : hr;
  }

  HRESULT SetGlobalReset(int32_t on) override {  // 66
    if (d_.rollingOnly) return SonyBulkBoardBase::SetGlobalReset(on);
    bWriteSonyI2C(reg294a::kGlobalReset, on ? 1 : 0);
    bWriteReg(kBoardGlobalReset, on ? 1 : 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    return SetBurstCounter(Io().reg03);
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    if (d_.rollingOnly) return SonyBulkBoardBase::SetSequencerMode(on);
    const HRESULT hr = bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on & 0xFF));
    if (hr < 0) return hr;
    if (!on) Pl().CallExpoProcBoth();
    return S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    if (d_.rollingOnly) return SonyBulkBoardBase::SetSequencerExpoTime(index, time);
    const s294::ResetExposure t = ExposureOf(time);
    const uint32_t shutterClocks = line_ * t.shutter;
    using namespace reset294a;  // NOLINT: the sequencer entry's words
    const uint16_t table[] = {ioboard::kSequencerIndex,
                              static_cast<uint16_t>(index),
                              kEntryClocksTop,
                              static_cast<uint16_t>((t.clocks >> 32) & 0xFFFF),
                              kEntryClocksHigh,
                              static_cast<uint16_t>((t.clocks >> 16) & 0xFFFF),
                              kEntryClocksLow,
                              static_cast<uint16_t>(t.clocks & 0xFFFF),
                              kEntryShutter,
                              static_cast<uint16_t>(t.shutter),
                              kEntryFrameHigh,
                              static_cast<uint16_t>(t.frame >> 16),
                              kEntryFrameLow,
                              static_cast<uint16_t>(t.frame & 0xFFFF),
                              kEntryShutterClocksHigh,
                              static_cast<uint16_t>(shutterClocks >> 16),
                              kEntryShutterClocksLow,
                              static_cast<uint16_t>(shutterClocks & 0xFFFF)};
    return bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (d_.rollingOnly) return SonyBulkBoardBase::SetSequencerGain(index, gain);
    const HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    return hr < 0 ? hr : bWriteReg(kSequencerGainCode, static_cast<uint16_t>(GainCode(gain)));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); the sensor's columns
  // count from its right edge, its rows from the top.
  // The 8256 x 5616 sensor counts its columns from the left.
  HRESULT WriteRoi(const RECT* rect) override {
    if (d_.eightModes) return SonyBulkBoardBase::WriteRoi(rect);
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    const int32_t x = std::max<int32_t>(static_cast<int32_t>(FullWidth()) - r.right, 0);
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
  }

  // The readout mode's window on the sensor and the board's crop, then the
  // speed again, which lays out the frame memory and re-applies the exposure.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (d_.eightModes) return SetWideWindow(w, h, x, y);
    StoreWindow(w, h, x, y);
    const uint8_t res = Resolution();
    const uint32_t full = res == 0 ? 2808 : res == 1 ? 2160 : 1080;
    const uint32_t fill = h <= full ? full - h : 0;  // rows left out of the window
    BulkList list = List();
    if (res <= 2) {
      using namespace reg294a;  // NOLINT: the readout mode's window
      const uint32_t column = res == 2 ? x : x + 48u;
      const uint32_t end = x + w + (res == 0 ? 136u : res == 1 ? 128u : 80u);
      const uint32_t row = res == 0 ? y / 4u + 1 : res == 1 ? y / 4u : y / 2u;
      const uint32_t skip = res == 2 ? fill / 2 : fill / 4;
      const uint32_t last = h + (res == 0 ? 54u : res == 1 ? 24u : 20u);
      const uint32_t count = h + (res == 0 ? 46u : 16u);
      list.S(kWindowSwitchA, 0).S(kWindowSwitchB, res == 2 ? 0 : 1);
      list.S(kColumnStart, column & 0xFF).S(kColumnStart + 1, (column >> 8) & 0x3F);
      list.S(kColumnEnd, end & 0xFF).S(kColumnEnd + 1, (end >> 8) & 0x3F).S(kRowSwitch, 1);
      list.S(kRowStart, row & 0xFF).S(kRowStart + 1, (row >> 8) & 0x3F);
      list.S(kRowsCut, skip & 0xFF).S(kRowsCut + 1, (skip >> 8) & 0x3F);
      list.S(kRowMode, res == 2 ? 3 : 0).S(kRowConstant, res == 2 ? 4 : 8);
      list.S(kRowEndA, last & 0xFF).S(kRowEndA + 1, (last >> 8) & 0x1F).S(kRowEndB, count & 0xFF);
      if (res != 2) list.S(kRowEndB + 1, (count >> 8) & 0x1F);
    }
    list.B(bulkreg::kCropWidth, w / 4u).B(bulkreg::kCropHeight, h);
    // The colour sensor's rows start one later.
    const uint32_t top = d_.colour ? 1 : 0;
    if (res == 0) list.B(bulkreg::kCropLeft, 2).B(bulkreg::kCropTop, 14 + top);
    if (res == 1) list.B(bulkreg::kCropLeft, 7).B(bulkreg::kCropTop, 10 + top);
    if (res == 2) list.B(bulkreg::kCropLeft, x / 4u + 8).B(bulkreg::kCropTop, 10 + top);
    if (res == 3) list.B(bulkreg::kCropLeft, x / 4u + 4).B(bulkreg::kCropTop, y + 10 + top);
    SendBulk(*this, list);
    return ReapplySpeed();
  }

  // The I/O part's frames per trigger; with the global-reset shutter the
  // board counts two edges a frame, less one.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (d_.rollingOnly) return directsensor::SetTriggerNumber(*this, Io(), frames);
    if (!frames) return E_INVALIDARG;
    return WriteBurst(frames);
  }

  // The readout mode's programs, the sensor out of standby, the board's
  // processor, the stream held for triggers or let go, then the stream on.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    if (d_.eightModes) return WideInit();
    BulkList first = List();
    first.Pause(50).B(bulkreg::kReadout, Resolution()).Pause(10).B(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    first.S(reg294a::kStandby, 0x13).S(reg294a::kMaster, 0x10).S(reg294a::kClockSelect, 0x01);
    first.S(reg294a::kHighGain, Pl().IsLcg() ? 0 : 1);
    HRESULT hr;
    if ((hr = SendBulk(*this, first)) < 0 || (hr = SendClocks()) < 0 ||
        (hr = SendBulkRows(*this, s294::kStandbyLater, std::size(s294::kStandbyLater), kSensorTarget)) < 0 ||
        (hr = SendBulk(*this, kProgram4, std::size(kProgram4))) < 0)
      return hr;
    WriteModeTable();
    if ((hr = SendBulk(*this, kProgram6, std::size(kProgram6))) < 0 || (d_.colour && (hr = IspSetup(4, 1)) < 0))
      return hr;
    if (triggerMode) {
      Pause(true);
      Gate(false);
      host::SleepMs(50);
      SetTriggerMode();
      Pause(false);
    } else {
      Gate(false);
    }
    return bWriteReg(bulkreg::kStream, 1);
  }

  // Standby, then the board re-armed (its stream held).
  HRESULT Standby() override {  // ICam 195
    bWriteSonyI2C(reg294a::kStandby, 0x13);
    const HRESULT hr = Trigger(0);
    return d_.eightModes ? hr : S_OK;
  }

  // The whole start-up again at the still's (or the preview's) resolution.
  // The 8256 x 5616 sensor's exposure is scaled by the two modes'
  // sensitivities so the image keeps its level; the pipeline keeps its own.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    const uint8_t current = Resolution(), next = still_.Target(current, res, entering);
    const uint32_t t = Pl().CurExpoTime();
    const double ratio = d_.eightModes && entering ? Sensitivity(current) / Sensitivity(next) : 1.0;
    Pl().resolution = next;
    bWriteReg(kGate, 0);
    DdrFlush();
    const HRESULT hr = SensorInit(res);
    if (!d_.eightModes) return hr;
    return SetExpoTime(static_cast<uint32_t>(std::trunc(t * ratio)));
  }

 private:
  CIoUsb& Io() { return static_cast<ImplUsb<Sensor294aResetCamera>&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }

  // The I/O unit and the stream for triggers (`armed`: the stream held,
  // the I/O unit on) or free-running; each step only after the one before.
  void Gate(bool armed) {
    if (armed) {
      if (bWriteReg(kGate, 0) >= 0 && DdrFlush() >= 0) bWriteReg(ioboard::kSensorTrigger, 1);
    } else if (bWriteReg(ioboard::kSensorTrigger, 0) >= 0 && DdrFlush() >= 0) {
      bWriteReg(kGate, 0xFFFF);
    }
  }

  // The board re-armed with its stream held, each step only after the one
  // before; the stream is let go (pause off) whichever step failed, and the
  // first failure is the result.
  HRESULT ReArm() {
    HRESULT hr = Pause(true);
    if (hr >= 0 && (hr = bWriteReg(ioboard::kSensorTrigger, 0)) >= 0 && (hr = DdrFlush()) >= 0 &&
        (hr = bWriteReg(kGate, 0xFFFF)) >= 0) {
      host::SleepMs(10);
      if ((hr = bWriteReg(kGate, 0)) >= 0 && (hr = DdrFlush()) >= 0 &&
          (hr = bWriteReg(ioboard::kSensorTrigger, 1)) >= 0) {
        SetBurstCounter(Io().reg03);
        hr = DdrFlush();
      }
    }
    const HRESULT off = Pause(false);
    if (hr < 0) return hr;
    if (off < 0) return off;
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT WriteBurst(uint16_t frames) {
    if (d_.rollingOnly) return directsensor::WriteFramesPerTrigger(*this, Io(), frames);
    Io().reg03 = frames;
    const uint32_t edges = s294::ResetTriggerCount(frames, Pl().globalReset != 0);
    bWriteReg(kTriggerCountHigh, static_cast<uint16_t>(edges >> 16));
    return bWriteReg(ioboard::kTriggerCount, static_cast<uint16_t>(edges & 0xFFFF));
  }

  // 0xEC0A = 0, 1, 0 in one list; S_OK or the list's failure.
  HRESULT SoftwarePulse() {
    BulkList pulse = List();
    pulse.B(ioboard::kSoftwarePulse, 0).B(ioboard::kSoftwarePulse, 1).B(ioboard::kSoftwarePulse, 0);
    const HRESULT hr = SendBulk(*this, pulse);
    return hr < 0 ? hr : S_OK;
  }

  // Without a sequencer to switch off: video mode ends the global reset
  // and mixed triggering with the stream let go; software triggers hold
  // the stream and take the software source; other modes only pause.
  void SwitchWithoutSequencer() {
    if (triggerMode == 0) {
      EndGlobalReset();
      Gate(false);
      bWriteReg(ioboard::kMixedTrigger, 0);
    } else if (triggerMode == 1) {
      Gate(true);
      Io().SetTriggerSource(kSoftwareSource);
    }
  }

  // The sensor's and the board's global reset off.
  void EndGlobalReset() {
    bWriteSonyI2C(reg294a::kGlobalReset, 0);
    bWriteReg(kBoardGlobalReset, 0);
  }

  // The clock list; the 4128 x 2808 boards with global reset take the
  // 10 ms in the list, the others on the host after it.
  HRESULT SendClocks() {
    if (!d_.rollingOnly && !d_.eightModes)
      return SendBulkRows(*this, kClocksPaused.data(), kClocksPaused.size(), kSensorTarget);
    const HRESULT hr = SendBulkRows(*this, s294::kClocks, std::size(s294::kClocks), kSensorTarget);
    if (hr >= 0) host::SleepMs(10);
    return hr;
  }

  s294::ResetExposure ExposureOf(uint32_t time) {
    if (d_.eightModes)
      return s294::EightModeExposureOf(time, line_, Resolution(), winH_, !d_.rollingOnly && Pl().globalReset != 0);
    return s294::ResetExposureOf(time, line_, Resolution(), winH_, Pl().globalReset != 0);
  }

  // The readout mode's program (index 0 by its sample width), then its
  // whole window.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    if (res > 3) return;
    // The line's later-board readouts: pairs of rows by sample width, the
    // 4096 x 2160 crop, binned by 2 and by 3.
    const RowTable lists[4] = {HighBitDepth() ? Rows(s294::kN16) : Rows(s294::kN8), Rows(s294::kL1),
                               Rows(s294::kR2Later), Rows(s294::kR3Later)};
    BulkList list = List();
    list.B(bulkreg::kReadout, res);
    for (uint16_t i = 0; i < lists[res].count; ++i) list.S(lists[res].rows[i].reg, lists[res].rows[i].value);
    SendBulk(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The 8256 x 5616 sensor's pieces.
  // A mode's pixel against the half readout's at low conversion gain.
  double Sensitivity(uint8_t m) { return FullReadout(m) ? 1.125 : Pl().GetCG() != 0 ? 4.56 : 1.0; }

  // The frame memory, then the speed's line on the board and the sensor's
  // three line registers in one list.
  HRESULT SetWideSpeed(uint16_t level) {
    SetDdrFrameSplit(winW_, winH_);
    const uint8_t m = std::min<uint8_t>(Resolution(), kWideModes - 1);
    const bool high = HighBitDepth();
    if (level > 2) {
      line_ = kWideOtherLine;
    } else {
      const sensor492a::LineLengths& l = sensor492a::kLines[level][m];
      line_ = FastLink() ? (high ? l.fastHigh : l.fast8) : (high ? l.slowHigh : l.slow8);
    }
    const uint32_t s = line_;
    BulkList list = List();
    using namespace reg294a;  // NOLINT: the held line timing
    list.B(bulkreg::kLineLength, s).S(kHold, 1).S(kLineTimingA, s & 0xFF).S(kLineTimingA + 1, s >> 8);
    list.S(kLineTimingB, s & 0xFF).S(kLineTimingB + 1, s >> 8).S(kLineTimingC, s & 0xFF);
    list.S(kLineTimingC + 1, s >> 8).S(kHold, 0);
    return SendBulk(*this, list);
  }

  // The sensor's window and the board's crop in the full and half
  // readouts, the board's crop alone in the binned ones; then the speed.
  HRESULT SetWideWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    StoreWindow(w, h, x, y);
    const uint8_t m = Resolution();
    BulkList list = List();
    if (m < 6) {
      const WideWindow& f = kWideWindows[m];
      const int32_t xs = x + f.xs, xe = x + w + f.xe, ys = y / f.yDiv + f.yAdd, v = (f.rows - h) / f.yDiv;
      const int32_t ha = h + f.a, hb = h + f.b;
      using namespace reg294a;  // NOLINT: the readout mode's window
      list.S(kWindowSwitchA, 0).S(kWindowSwitchB, 1).S(kColumnStart, xs & 0xFF).S(kColumnStart + 1, (xs >> 8) & 0x3F);
      list.S(kColumnEnd, xe & 0xFF).S(kColumnEnd + 1, (xe >> 8) & 0x3F).S(kRowSwitch, 1);
      list.S(kRowStart, ys & 0xFF).S(kRowStart + 1, (ys >> 8) & 0x3F);
      list.S(kRowsCut, v & 0xFF).S(kRowsCut + 1, (v >> 8) & 0x3F).S(kRowMode, 0).S(kRowConstant, f.p);
      list.S(kRowEndA, ha & 0xFF).S(kRowEndA + 1, (ha >> 8) & 0x1F);
      list.S(kRowEndB, hb & 0xFF).S(kRowEndB + 1, (hb >> 8) & 0x1F);
      list.B(bulkreg::kCropWidth, w / 4u).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, f.c);
      list.B(bulkreg::kCropTop, f.d);
      SendBulk(*this, list);
    } else if (m < kWideModes) {
      list.B(bulkreg::kCropWidth, w / 4u).B(bulkreg::kCropHeight, h);
      list.B(bulkreg::kCropLeft, x / 4u + (m == 6 ? 2 : 1)).B(bulkreg::kCropTop, y + 8u);
      SendBulk(*this, list);
    }
    return ReapplySpeed();
  }

  // A list of sensor rows (unknown rows left out) as one bulk list.
  template <typename Rows>
  HRESULT SendSensorRows(const Rows& rows) {
    BulkList list = List();
    for (const RegRow& r : rows)
      if (r.reg != kUnknownRegister) list.S(r.reg, r.value);
    return SendBulk(*this, list);
  }

  // The mode's list, then its whole window.
  void WriteWideModeTable() {
    switch (Resolution()) {
      case 0:
        SendSensorRows(sensor492a::kMode0);
        break;
      case 1:
        SendSensorRows(sensor492a::kMode1);
        break;
      case 2:
        SendSensorRows(sensor492a::kMode2.row);
        break;
      case 3:
        SendSensorRows(sensor492a::kMode3);
        break;
      case 4:
        SendSensorRows(sensor492a::kDirectMode4);
        break;
      case 5:
        SendSensorRows(sensor492a::kMode5.row);
        break;
      case 6:
        SendSensorRows(sensor492a::kMode6);
        break;
      case 7:
        SendSensorRows(sensor492a::kMode7);
        break;
      default:
        break;  // no list beyond the eight modes
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The whole start-up: board and sensor out of reset, the clocks, the
  // standby list, the fixed set-up, the mode and its window, the
  // conversion gain, the sensor's start, the stream held for triggers or
  // let go, the stream on.
  HRESULT WideInit() {
    HRESULT hr;
    using namespace reg294a;  // NOLINT: the start-up's sensor registers
    BulkList wake = List();
    wake.Pause(50).B(bulkreg::kReadout, Resolution()).Pause(10).B(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    wake.S(kStandby, 0x13).S(kGlobalReset, 0x00).S(0x3019, 0x00).S(kClockSelect, 0x01);
    if ((hr = SendBulk(*this, wake)) < 0 || (hr = SendClocks()) < 0) return hr;
    BulkList standby = List();
    standby.S(kStandby, 0x12).S(kStandbyA, 0x00).S(kStandbyB, 0x00);
    if ((hr = SendBulk(*this, standby)) < 0 || (hr = SendSensorRows(sensor492a::kAnalogueRows)) < 0) return hr;
    WriteWideModeTable();
    const uint8_t m = Resolution();
    bWriteSonyI2C(kHighGain, m >= kWideModes || FullReadout(m) || Pl().GetCG() != 0 ? 1 : 0);
    BulkList start = List();
    start.Pause(20).S(kStandby, 0x02).S(0x35E5, 0x92).S(0x35E5, 0x9A).S(kStandby, 0x00).Pause(10);
    start.S(kMaster, 0x10).S(0x3017, 0xAB);
    if ((hr = SendBulk(*this, start)) < 0) return hr;
    if (triggerMode) {
      Pause(true);
      Gate(false);
      host::SleepMs(200);
      SetTriggerMode();
      Pause(false);
    } else {
      Gate(false);
    }
    return bWriteReg(bulkreg::kStream, 1);
  }

  const Sensor294aResetDesc& d_;
  BoardCooling cooling_{BoardCooling::Writes::kIoLine};
  StillReturn still_;
};

}  // namespace

ICam* NewSensor294aResetCamera(const Sensor294aResetDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor294aResetCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
