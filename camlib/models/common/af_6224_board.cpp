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
// in are their description (af_6224_board.h). The camera is the generic
// USB camera on the lens board (board/af_6224_board.h) and a sensor of its
// own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/af_6224_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/line_bulk_sensor.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/common/af_6224_board.h"
#include "models/common/sensor_6224.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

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
constexpr uint16_t kFrameUnitReg = ioboard::kLinePace;
constexpr uint16_t kTriggerReset = 0xB400;
constexpr uint16_t kIspSwitch = 0xF200;
// The 6224 sensor's gain range and readout setting.
constexpr uint16_t kGainRange = 0x002F, kGainReadout = 0x004F;
// The sensor's standby at the stop.
constexpr RegRow kStandby = Sen(sensor6224::kStandby, 0x01);

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The sensor: its shutter with the board's exposure, offset and burst
// period, its gain with the 6224 sensor's range, the burst count that the
// exposure follows, the window rule and window (the rows in the sensor,
// the columns the board's crop), the readout programs, the line of the
// bandwidth share, the conversion gain, the trigger reset, the start-up,
// the stop and the still switch. It keeps the window, the line, the
// shortest frame and the gain last sent. A sensor of its own: its readouts'
// shutter forms and window steps are the description's, their formulas no
// named rule.
class Af6224Sensor final : public LineBulkSensor<Af6224CameraBoard> {
 public:
  explicit Af6224Sensor(const Af6224Desc& desc)
      : d_(desc),
        s_(*desc.sensor),
        minFrame_(uint32_t{s_.height} + s_.frameMargin),
        lineBase_(s_.bulk.initialLine),
        line_(s_.bulk.initialLine),
        winW_(s_.width),
        winH_(s_.height) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* out) override {
    Af6224CameraBoard& b = Own(board);
    const uint32_t line = line_;
    const uint32_t vmax = FrameLines(line, s.preciseRate, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax, s.preciseRate, line);
    const AfShutterForm& form = Readout(s).shutter;
    const Shutter sh = ShutterOf(form, ExposureLinesOf(micros, line), vmax, line);
    const uint32_t offset = Clamp32(uint64_t{line} * sh.shs * form.step);
    const uint16_t frames = b.Io().reg03;
    const uint64_t burst = frames || d_.burstAsSet ? frames : 1u;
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
    const HRESULT hr = SendPairRows(b.Usb(), rows);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  // The code in both halves of the sensor; the 6224 sensor's range and
  // readout setting follow it.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    gain_ = gain;
    const uint16_t code = GainCode(gain);
    const uint16_t g = s_.gainReg;
    RowList<6> rows(Sen(g, code & 0xFF), Sen(g + 1, (code >> 8) & 0x0F), Sen(g + 2, code & 0xFF),
                    Sen(g + 3, (code >> 8) & 0x0F));
    if (s_.gainRange) {
      rows.Add(Sen(kGainRange, sensor6224::RangeOf(code, s.conversionGain != 0)));
      rows.Add(Sen(kGainReadout, sensor6224::ReadoutOf(code)));
    }
    *hr = SendPairRows(Own(board).Usb(), rows);
    return true;
  }

  // At full readout the program depends on the sample width.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Af6224CameraBoard& b = Own(board);
    if (s.resolution == 0) WriteModeTable(b, s);
    b.Usb().bWriteReg(kHighBitDepth, s.highBitDepth ? 1 : 0);
    SetPacketLayout(b.Usb(), static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_), s);
    SetBandwidth(b, s.bandwidth, true, false, s);
    return true;
  }

  // The burst count stored as the I/O part does (none is refused), then
  // the exposure sent again, since the burst's frames enter its clocks.
  bool WriteBurstCount(AnyBoard& board, uint16_t frames, const SensorState&, HRESULT* out) override {
    Af6224CameraBoard& b = Own(board);
    const HRESULT hr = b.Io().CIoUsb::SetIoReg03(frames);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    LOG_DEBUG("%s", "CallExpoProcTime");
    *out = b.Camera().ExposureAgain();
    return true;
  }

  // Tops and bottoms to the readout's multiple.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    RoiRule rule = kRoi;
    rule.alignY = Readout(s).rowAlign;
    NormalizeRoiRule(rect, rule, static_cast<uint8_t>(s.resolution), s.rowWidth, s.rowHeight);
    return true;
  }

  // Only the 6224 sensor has the switch: the range of the gain in force
  // (before a pipeline holds one, the gain last sent; never a division by
  // a gain of 0).
  bool WriteConversionGain(AnyBoard& board, int32_t hcg, const SensorState&, HRESULT* hr) override {
    if (!s_.gainRange) return false;
    Af6224CameraBoard& b = Own(board);
    const uint16_t gain = std::max<uint16_t>(b.Camera().PipelineGainOr(gain_), 100);
    const RegRow row = sensor6224::CgRow(gain, hcg != 0);
    *hr = b.Usb().bWriteReg(row.reg, row.value);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = sensor6224::MaxFrameRate(minFrame_, line_);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = sensor6224::MinFrameRate(lineBase_, s_.longestFrameLines);
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    SetBandwidth(Own(board), percent, apply, false, s);
    *hr = S_OK;
    return true;
  }

  // Outside trigger mode the board's trigger state is cleared; in a trigger
  // mode it is cleared and armed again.
  bool WriteTriggerReset(AnyBoard& board, const SensorState& s, HRESULT* out) override {
    CSonyCmos& usb = Own(board).Usb();
    const HRESULT hr = usb.bWriteReg(kTriggerReset, 0);
    *out = s.triggerMode ? usb.bWriteReg(kTriggerReset, 1) : hr;
    return true;
  }

  // The horizontal offset counts from the right edge.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    Af6224CameraBoard& b = Own(board);
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(b, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(s.rowWidth - r.right), static_cast<uint16_t>(r.top), s);
    SetBandwidth(b, s.bandwidth, true, false, s);
    *hr = S_OK;
    return true;
  }

  // The sensor woken and set up, the sample width, the readout program;
  // the board's processor last.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = InitSensor(Own(board), s);
    return true;
  }

  // The stream stopped, the sensor to standby.
  HRESULT Stop(AnyBoard& board) override {
    CSonyCmos& usb = Own(board).Usb();
    usb.bWriteReg(kGate, 0);
    return usb.bWriteReg(kStandby.reg, kStandby.value);
  }

  // The readout reprogrammed for the still's resolution (or the preview's
  // again: the camera object names the still's both times), its frame at
  // the fastest rate of the still's line time on the way in.
  bool StillBegins(AnyBoard&, bool entering, const SensorState&) override {
    entering_ = entering;
    return true;
  }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    Af6224CameraBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(kGate, 0);
    usb.DdrFlush();
    WriteModeTable(b, s);
    SetBandwidth(b, s.bandwidth, true, entering_, s);
    return usb.bWriteReg(kGate, 0xFFFF);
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

  const AfReadout& Readout(const SensorState& s) const {
    return s_.readout[s.resolution < s_.readouts ? s.resolution : 0];
  }

  HRESULT InitSensor(Af6224CameraBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    HRESULT hr;
    if ((hr = usb.bWriteReg(kBeforeStartRows, s_.beforeStart)) < 0) return hr;
    host::SleepMs(100);
    if ((hr = WriteTable(usb, s_.startRows.rows, s_.startRows.count)) < 0) return hr;
    if ((hr = usb.bWriteReg(kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    if ((hr = WriteModeTable(b, s)) < 0 && s_.modeFailureEnds) return hr;
    host::SleepMs(10);
    switch (d_.isp) {
      case AfIsp::kOff:
        return usb.bWriteReg(kIspSwitch, 0);
      case AfIsp::kSetUp:
        return usb.IspSetup(1, 1);
      case AfIsp::kLeft:
        break;
    }
    return S_OK;
  }

  // Single board writes, pauses kept, ending at the first failure.
  static HRESULT WriteTable(CSonyCmos& usb, const RegRow* rows, uint16_t count) {
    return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, count},
                          [&usb](ProgramTarget, uint16_t reg, uint16_t value) { return usb.bWriteReg(reg, value); });
  }
  // A readout list, the board's readout select first when `select` is
  // given: one pair list, or on the colour cameras one write at a time up
  // to the first failure.
  HRESULT SendList(CSonyCmos& usb, const RowTable& rows, const RegRow* select = nullptr) const {
    std::vector<RegRow> list;
    list.reserve(size_t{rows.count} + 1);
    if (select) list.push_back(*select);
    list.insert(list.end(), rows.rows, rows.rows + rows.count);
    const uint16_t count = static_cast<uint16_t>(list.size());
    return d_.singleWrites ? WriteTable(usb, list.data(), count) : SendPairRows(usb, list.data(), count);
  }

  // The readout program of the state's resolution, then its whole window.
  // A failing list ends it when the sensor's description says so.
  HRESULT WriteModeTable(Af6224CameraBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    const uint32_t res = s.resolution;
    HRESULT hr = S_OK;
    const auto failed = [&](HRESULT r) {
      if (r < 0 && hr >= 0) hr = r;
      return r < 0 && s_.modeFailureEnds;
    };
    if (res != 0 && res < s_.readouts) {
      const RegRow select{kReadout, s_.readout[res].select};
      if (failed(SendList(usb, s_.readout[res].program, &select))) return hr;
    } else {
      if (s_.fullLead.count) failed(WriteTable(usb, s_.fullLead.rows, s_.fullLead.count));
      const bool high = s.highBitDepth;
      const RegRow select{kReadout, high ? s_.selectHigh : s_.select8};
      if (failed(SendList(usb, high ? s_.fullHigh : s_.full8, &select))) return hr;
      if (failed(SendList(usb, s_.fullCommon))) return hr;
    }
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    return hr;
  }

  // The vertical window in the sensor, the horizontal crop on the board.
  HRESULT SetWindow(Af6224CameraBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    SetPacketLayout(usb, w, h, s);
    winW_ = w;
    winH_ = h;
    const AfReadout& ro = Readout(s);
    const uint32_t start = uint32_t{ro.rowStep} * y + ro.rowAdd, rows = uint32_t{h} + s_.rowPad;
    const uint16_t v = s_.windowReg;
    const RowList<8> list(Sen(v, start & 0xFF), Sen(v + 1, (start >> 8) & 0x3F), Sen(v + 2, rows & 0xFF),
                          Sen(v + 3, (rows >> 8) & 0x3F), RegRow{kCropWidth, static_cast<uint16_t>(w / 4)},
                          RegRow{kCropHeight, h}, RegRow{kCropLeft, static_cast<uint16_t>(x / 4 + ro.cropAdd)},
                          RegRow{kCropRow, ro.cropRow});
    if (d_.singleWrites) return WriteTable(usb, list.data(), list.size());
    const HRESULT hr = SendPairRows(usb, list);
    return hr < 0 ? hr : 1;
  }

  // Packets of 512 pixels at high bit depth, else 1024: the remainder in
  // 16ths of a packet and whole packets a row, then packets a frame.
  static HRESULT SetPacketLayout(CSonyCmos& usb, uint16_t w, uint16_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    const uint32_t rest = high ? (w >> 3) & 0x3F : (w >> 4) & 0x3F;
    const uint32_t whole = high ? w >> 9 : w >> 10;
    const uint32_t perRow = whole + (rest ? 1 : 0);
    usb.bWriteReg(bulkreg::kPacketWords, static_cast<uint16_t>(rest << 8 | whole));
    const uint32_t packets = uint32_t{h} * perRow;
    usb.bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(packets & 0xFFFF));
    return usb.bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>(packets >> 16));
  }

  // The shortest frame and the line length of the bandwidth; with
  // `fastest` the precise rate of the shortest frame for this one call.
  void SetBandwidth(Af6224CameraBoard& b, uint32_t percent, bool apply, bool fastest, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    minFrame_ = winH_ + s_.frameMargin;
    SetPacketLayout(usb, static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_), s);
    const unsigned fast = s.usb3 ? 1 : 0, high = s.highBitDepth ? 1 : 0;
    lineBase_ = Readout(s).lineBase[fast][high];
    line_ = LineAtBandwidth(lineBase_, percent & 0xFF);
    usb.bWriteReg(kLineLength, static_cast<uint16_t>(line_));
    usb.bWriteReg(kFrameUnitReg, s_.frameUnit[fast][high]);
    if (!apply) return;
    if (fastest)
      b.Camera().ApplyRateKept(sensor6224::MaxFrameRate(minFrame_, line_));
    else
      b.Camera().ApplyPreciseRate();
  }

  const Af6224Desc& d_;
  const AfSensor& s_;
  uint32_t minFrame_;
  uint32_t lineBase_;
  uint32_t line_;
  uint32_t winW_, winH_;
  uint16_t gain_ = 0;      // the gain last sent
  bool entering_ = false;  // the still switch's way in
};

}  // namespace

ICam* NewAf6224Camera(const Af6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    const Af6224BoardDesc board = {kChipId, kLineMHz, desc.noLens, desc.hostLut, desc.streamDespiteGate};
    return std::make_unique<Af6224CameraBoard>(static_cast<CSonyCmos&>(usb), desc.sensor->bulk, board);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Af6224Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
