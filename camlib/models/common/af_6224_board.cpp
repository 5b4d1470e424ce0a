// The family camera of the lens boards of the older register map (chip
// 0x1291, read from board register 0xFFFF) with a motorised lens: the
// stream gate in 0x0A00, the frame length in 0x4000/0x5000, the line length
// in 0x8000, the window in 0xA200-0xA800, the exposure offset in the I/O
// registers 0xEC42/0xEC43, the readout selected by the first pair of each
// readout program (0x2000), lists sent as register pairs, trigger changes
// framed by the legacy start-up steps 0 and 3. Every frame ends in the
// 84-byte trailer that carries the board's focus value and luminance (the
// lensless twin's in the 68 bytes without them); the lens itself is the
// camera object's. The sensor it carries and what the models on it differ
// in are their description (af_6224_board.h).
#include <cstdint>
#include <iterator>
#include <vector>

#include "base/trace.h"
#include "device/pl_base.h"
#include "device/pl_pipeline.h"
#include "host/clock.h"
#include "models/common/af_6224_board.h"
#include "models/common/board_io_trigger.h"
#include "models/common/gain_range_cg.h"
#include "models/common/sensor_6224.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using sensor6224::ExposureLinesOf;
using sensor6224::FrameLines;
using sensor6224::GainCode;
using sensor6224::kChipId;
using sensor6224::kLineMHz;
using sensor6224::kRoi;
using sensor6224::Sen;

constexpr uint16_t kGate = ioboard::kGate;  // 0xFFFF runs free, 0 stops or waits for triggers
constexpr uint16_t kReadout = sonyboard::kReadoutMode;
constexpr uint16_t kLineLength = ioboard::kLineLength;
constexpr uint16_t kFrameHigh = ioboard::kFrameLengthHigh, kFrameLow = ioboard::kFrameLengthLow;
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kBeforeStartRows = 0x0300;  // before the sensor's start rows (its other uses not known)
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropRow = ioboard::kCropTop;
constexpr uint16_t kPulse = ioboard::kSoftwarePulse, kFrameUnitReg = ioboard::kLinePace;
constexpr uint16_t kStream = ioboard::kStream;
constexpr uint16_t kTriggerReset = 0xB400;
constexpr uint16_t kIspSwitch = 0xF200;
constexpr uint8_t kSoftwareSource = 5;
// The 6224 sensor's gain range and readout setting.
constexpr uint16_t kGainRange = 0x002F, kGainReadout = 0x004F;
// The sensor's standby at the stop.
constexpr RegRow kStandby = Sen(sensor6224::kStandby, 0x01);

// The chip polled every 100 ms, then the version byte; no version word.
constexpr BoardChipCheck kOpen = {af6224reg::kChipRegister, kChipId, 100, 0, true, 0, false, true};

// The 84-byte trailer with the focus value and luminance, its ticks at
// 104.727 MHz; white balance and matrix on the board. The lensless board's
// trailer is the 68 bytes without them.
constexpr double kTrailerTickMHz = 104.727;
constexpr UsbModelConsts FocusTrailerConsts() {
  UsbModelConsts c = SonyBulkConsts(kChipId, kTrailerTickMHz);
  c.trailerBytes = 84;
  return c;
}

// The board and the sensor; the models' writes differ where the
// description says.
class Af6224Board : public SonyBulkBoardBase {
 public:
  uint32_t GetCaps() override {  // 3
    const uint32_t lut = d_.hostLut ? devcap::kHostLut : 0;
    return BoardCapsOf(*this, {devcap::kReload | lut, 0, 0, true});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t line = line_;
    const uint32_t vmax = FrameLines(line, Pl().preciseRate, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax,
              static_cast<uint32_t>(Pl().preciseRate), line);
    const AfShutterForm& form = Readout().shutter;
    const Shutter sh = ShutterOf(form, ExposureLinesOf(micros, line), vmax, line);
    const uint32_t offset = Clamp32(uint64_t{line} * sh.shs * form.step);
    const uint64_t burst = Io().reg03 || d_.burstAsSet ? Io().reg03 : 1u;
    const uint64_t period = uint64_t{line} * (uint64_t{sh.vmax} * burst + minFrame_);
    const uint16_t shs = s_.shutterReg;
    using namespace af6224reg;  // NOLINT: the exposure's I/O registers
    const RowList<11> rows(Sen(shs, sh.shs & 0xFF), Sen(shs + 1, (sh.shs >> 8) & 0x7F), RegRow{kFrameHigh, Hi(sh.vmax)},
                           RegRow{kFrameLow, Lo(sh.vmax)}, RegRow{kExposureHigh, Hi(sh.exposureClocks)},
                           RegRow{kExposureLow, Lo(sh.exposureClocks)}, RegRow{kOffsetHigh, Hi(offset)},
                           RegRow{kOffsetLow, Lo(offset)},
                           RegRow{kPeriodHigh, static_cast<uint16_t>((period >> 32) & 0xFFFF)},
                           RegRow{kPeriodMiddle, static_cast<uint16_t>((period >> 16) & 0xFFFF)},
                           RegRow{kPeriodLow, static_cast<uint16_t>(period & 0xFFFF)});
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  // The code in both halves of the sensor; the 6224 sensor's range and
  // readout setting follow it.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    gain_ = gain;
    const uint16_t code = GainCode(gain);
    const uint16_t g = s_.gainReg;
    RowList<6> rows(Sen(g, code & 0xFF), Sen(g + 1, (code >> 8) & 0x0F), Sen(g + 2, code & 0xFF),
                    Sen(g + 3, (code >> 8) & 0x0F));
    if (s_.gainRange) {
      rows.Add(Sen(kGainRange, sensor6224::RangeOf(code, Pl().GetCG() != 0)));
      rows.Add(Sen(kGainReadout, sensor6224::ReadoutOf(code)));
    }
    return SendPairRows(*this, rows);
  }

  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (triggerMode) {
      if ((hr = boardio::SetBoardTrigger(*this, 1, kGate)) < 0 || (hr = Io().SetTriggerSource(Io().triggerSource)) < 0)
        return hr;
    } else {
      hr = boardio::SetBoardTrigger(*this, 0, kGate);
      if (hr < 0 && !d_.streamDespiteGate) return hr;
    }
    return bWriteReg(kStream, 1);
  }

  // At full readout the program depends on the sample width.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetPacketLayout(winW_, winH_);
    SetBandwidth(Pl().bandwidth, true, false);
  }

  // Applies the stored trigger mode with the stream held.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    if (triggerMode == 0) {
      boardio::SetBoardTrigger(*this, 0, kGate);
    } else {
      boardio::SetBoardTrigger(*this, 1, kGate);
      if (triggerMode == 1) Io().SetTriggerSource(kSoftwareSource);
    }
    DdrFlush();
    bLegacyInit(3);
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return (hr = boardio::SetBoardTrigger(*this, 0, kGate)) < 0 ? hr : S_OK;
    // A re-arm always lets the stream go again (a stream left stopped by
    // one refused write would deliver nothing more); its first failure is
    // the result.
    if (count == 0) {
      FirstFailure first(bLegacyInit(0));
      host::SleepMs(10);
      first.Keep(boardio::SetBoardTrigger(*this, 0, kGate));
      host::SleepMs(1);
      first.Keep(boardio::SetBoardTrigger(*this, 1, kGate));
      host::SleepMs(1);
      first.Keep(DdrFlush());
      first.Keep(bLegacyInit(3));
      host::SleepMs(10);
      return first.Result();
    }
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;  // the exposure follows the burst
    if (Io().triggerSource != kSoftwareSource) return S_OK;
    for (uint16_t level : {0, 1, 0})
      if ((hr = bWriteReg(kPulse, level)) < 0) return hr;
    return S_OK;
  }

  // CIoUsb 4: the burst count stored as the I/O part does (none is
  // refused), then the exposure sent again, since the burst's frames enter
  // its clocks.
  HRESULT SetBurstCounter(uint16_t frames) {
    const HRESULT hr = Io().CIoUsb::SetIoReg03(frames);
    if (hr < 0) return hr;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // Tops and bottoms to the readout's multiple.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    RoiRule rule = kRoi;
    rule.alignY = Readout().rowAlign;
    NormalizeRoiRule(rect, rule, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  // Only the 6224 sensor has the switch: the range of the gain in force
  // (before a pipeline holds one, the gain last sent; never a division by
  // a gain of 0).
  HRESULT SetCG(int32_t hcg) override {  // 36
    if (!s_.gainRange) return SonyBulkBoardBase::SetCG(hcg);
    return gainrange::SetConversionGain(*this, Pl(), hcg != 0 ? 1 : 0, gain_);
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49
  // The board keeps no frame count in its memory: nothing to switch.
  HRESULT SetRealtime(bool) override { return S_OK; }  // 50

  uint32_t GetMaxFrameRate() override { return sensor6224::MaxFrameRate(minFrame_, line_); }                 // 51
  uint32_t GetMinFrameRate() override { return sensor6224::MinFrameRate(lineBase_, s_.longestFrameLines); }  // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    SetBandwidth(percent, apply, false);
    return S_OK;
  }

  // Outside trigger mode the board's trigger state is cleared; in a trigger
  // mode it is cleared and armed again.
  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(kTriggerReset, 0);
    return triggerMode ? bWriteReg(kTriggerReset, 1) : hr;
  }

  // The horizontal offset counts from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(FullWidth() - r.right), static_cast<uint16_t>(r.top));
    SetBandwidth(Pl().bandwidth, true, false);
    return S_OK;
  }

  // The vertical window in the sensor, the horizontal crop on the board.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    SetPacketLayout(w, h);
    winW_ = w;
    winH_ = h;
    const AfReadout& ro = Readout();
    const uint32_t start = uint32_t{ro.rowStep} * y + ro.rowAdd, rows = uint32_t{h} + s_.rowPad;
    const uint16_t v = s_.windowReg;
    const RowList<8> list(Sen(v, start & 0xFF), Sen(v + 1, (start >> 8) & 0x3F), Sen(v + 2, rows & 0xFF),
                          Sen(v + 3, (rows >> 8) & 0x3F), RegRow{kCropWidth, static_cast<uint16_t>(w / 4)},
                          RegRow{kCropHeight, h}, RegRow{kCropLeft, static_cast<uint16_t>(x / 4 + ro.cropAdd)},
                          RegRow{kCropRow, ro.cropRow});
    if (d_.singleWrites) return WriteTable(list.data(), list.size());
    const HRESULT hr = SendPairRows(*this, list);
    return hr < 0 ? hr : 1;
  }

 protected:
  Af6224Board(const Af6224Desc& desc, const SonyBulkSensor& sensor, const CamModel* model, Implcfg* cfg,
              const char16_t* path)
      : SonyBulkBoardBase(sensor, model, cfg, path),
        d_(desc),
        s_(*desc.sensor),
        minFrame_(uint32_t{s_.height} + s_.frameMargin),
        lineBase_(s_.bulk.initialLine) {
    winW_ = s_.width;
    winH_ = s_.height;
  }

  virtual CIoUsb& Io() = 0;

  // The sensor woken and set up, the sample width, the readout program;
  // the board's processor last.
  HRESULT InitSensor() {
    HRESULT hr;
    if ((hr = bWriteReg(kBeforeStartRows, s_.beforeStart)) < 0) return hr;
    host::SleepMs(100);
    if ((hr = WriteTable(s_.startRows.rows, s_.startRows.count)) < 0) return hr;
    if ((hr = bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = WriteModeTable()) < 0 && s_.modeFailureEnds) return hr;
    host::SleepMs(10);
    switch (d_.isp) {
      case AfIsp::kOff:
        return bWriteReg(kIspSwitch, 0);
      case AfIsp::kSetUp:
        return IspSetup(1, 1);
      case AfIsp::kLeft:
        break;
    }
    return S_OK;
  }

  // The stream stopped, the sensor to standby.
  HRESULT StopSensor() {
    bWriteReg(kGate, 0);
    return bWriteReg(kStandby.reg, kStandby.value);
  }

  // The readout reprogrammed for the still's resolution (or the preview's
  // again: the camera object names the still's both times), its frame at
  // the fastest rate of the still's line time on the way in.
  HRESULT SwitchStill(uint32_t res, int32_t entering) {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(kGate, 0);
    DdrFlush();
    WriteModeTable();
    SetBandwidth(Pl().bandwidth, true, entering != 0);
    return bWriteReg(kGate, 0xFFFF);
  }

 private:
  // The shutter of an exposure: the frame length (VMAX, lines), the shutter
  // (SHS, from the frame's start) and the exposure in line clocks.
  struct Shutter {
    uint32_t vmax;
    uint32_t shs;
    uint32_t exposureClocks;
  };

  static uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
  static uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
  static uint32_t Clamp32(uint64_t v) { return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

  // The shutter of `lines` in a frame of `vmax` lines: a longer exposure
  // stretches the frame and takes the shortest shutter. The exposure
  // clocks are L x (VMAX - step x SHS), clamped to 32 bits.
  static Shutter ShutterOf(const AfShutterForm& f, uint32_t lines, uint32_t vmax, uint32_t line) {
    if (lines < f.minLines) lines = f.minLines;
    Shutter sh{vmax, 0, 0};
    if (vmax > f.margin && lines < vmax - f.margin) {
      sh.shs = (vmax - lines) / f.step;
    } else {
      const uint64_t stretched = uint64_t{lines} + f.stretch;
      sh.vmax = stretched > f.longest ? f.longest : static_cast<uint32_t>(stretched);
      sh.shs = f.stretchShs;
    }
    sh.exposureClocks = Clamp32(uint64_t{line} * (sh.vmax - uint32_t{f.step} * sh.shs));
    return sh;
  }

  const AfReadout& Readout() {
    const uint8_t res = Resolution();
    return s_.readout[res < s_.readouts ? res : 0];
  }

  // Single board writes, pauses kept, ending at the first failure.
  HRESULT WriteTable(const RegRow* rows, uint16_t count) {
    return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, count},
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }
  // A readout list, the board's readout select first when `select` is
  // given: one pair list, or on the colour cameras one write at a time up
  // to the first failure.
  HRESULT SendList(const RowTable& rows, const RegRow* select = nullptr) {
    std::vector<RegRow> list;
    list.reserve(size_t{rows.count} + 1);
    if (select) list.push_back(*select);
    list.insert(list.end(), rows.rows, rows.rows + rows.count);
    const uint16_t count = static_cast<uint16_t>(list.size());
    return d_.singleWrites ? WriteTable(list.data(), count) : SendPairRows(*this, list.data(), count);
  }

  // The readout program of the current resolution, then its whole window.
  // A failing list ends it when the sensor's description says so.
  HRESULT WriteModeTable() {
    const uint8_t res = Resolution();
    HRESULT hr = S_OK;
    const auto failed = [&](HRESULT r) {
      if (r < 0 && hr >= 0) hr = r;
      return r < 0 && s_.modeFailureEnds;
    };
    if (res != 0 && res < s_.readouts) {
      const RegRow select{kReadout, s_.readout[res].select};
      if (failed(SendList(s_.readout[res].program, &select))) return hr;
    } else {
      if (s_.fullLead.count) failed(WriteTable(s_.fullLead.rows, s_.fullLead.count));
      const bool high = HighBitDepth();
      const RegRow select{kReadout, high ? s_.selectHigh : s_.select8};
      if (failed(SendList(high ? s_.fullHigh : s_.full8, &select))) return hr;
      if (failed(SendList(s_.fullCommon))) return hr;
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    return hr;
  }

  // Packets of 512 pixels at high bit depth, else 1024: the remainder in
  // 16ths of a packet and whole packets a row, then packets a frame.
  HRESULT SetPacketLayout(uint16_t w, uint16_t h) {
    const bool high = HighBitDepth();
    const uint32_t rest = high ? (w >> 3) & 0x3F : (w >> 4) & 0x3F;
    const uint32_t whole = high ? w >> 9 : w >> 10;
    const uint32_t perRow = whole + (rest ? 1 : 0);
    bWriteReg(bulkreg::kPacketWords, static_cast<uint16_t>(rest << 8 | whole));
    const uint32_t packets = uint32_t{h} * perRow;
    bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(packets & 0xFFFF));
    return bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>(packets >> 16));
  }

  // The shortest frame and the line length of the bandwidth; with
  // `fastest` the precise rate of the shortest frame for this one call.
  void SetBandwidth(uint32_t percent, bool apply, bool fastest) {
    minFrame_ = winH_ + s_.frameMargin;
    SetPacketLayout(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_));
    const unsigned fast = FastLink() ? 1 : 0, high = HighBitDepth() ? 1 : 0;
    lineBase_ = Readout().lineBase[fast][high];
    line_ = LineAtBandwidth(lineBase_, percent & 0xFF);
    bWriteReg(kLineLength, static_cast<uint16_t>(line_));
    bWriteReg(kFrameUnitReg, s_.frameUnit[fast][high]);
    if (!apply) return;
    if (fastest) {
      const uint32_t kept = Pl().preciseRate;
      Pl().SetPrecise(sensor6224::MaxFrameRate(minFrame_, line_));
      Pl().preciseRate = kept;
    } else {
      Pl().SetPrecise(Pl().preciseRate);
    }
  }

  const Af6224Desc& d_;
  const AfSensor& s_;
  uint32_t minFrame_;
  uint32_t lineBase_;
  uint16_t gain_ = 0;  // the gain last sent
  StillReturn still_;
};

// The board joined to its pipeline side and its I/O lines.
class Af6224Camera : public SonyBulkBoard<Af6224Camera, Af6224Board> {
 public:
  static constexpr UsbModelConsts kUsb = FocusTrailerConsts();
  static constexpr double kIoClockScale = kLineMHz;

  Af6224Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Af6224Desc& desc)
      : SonyBulkBoard<Af6224Camera, Af6224Board>(desc, desc.sensor->bulk, model, cfg, path),
        usb_(desc.noLens ? SonyBulkConsts(kChipId, kTrailerTickMHz) : kUsb) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }                       // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }
  HRESULT SensorInit(uint32_t) override { return InitSensor(); }           // ICam 194
  HRESULT Standby() override { return StopSensor(); }                      // ICam 195
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    return SwitchStill(res, entering);
  }

 protected:
  CIoUsb& Io() override { return static_cast<ImplUsb<Af6224Camera>&>(*this); }

 private:
  const UsbModelConsts usb_;
};

}  // namespace

ICam* NewAf6224Camera(const Af6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Af6224Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
