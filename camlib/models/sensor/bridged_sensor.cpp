// The Sony sensors behind the cooled bulk-list boards' bridge: a sensor of
// its own because no named rule has its formulas. Its registers are held
// while a list writes them, its frame follows the window's height by
// readout, its window is either its own or the board's crop, and a window
// lays out the board's frame memory between flush strobes. The sensor keeps
// the window, the frame base and the line of the speed, which each other
// follows, and writes its lists on the board itself: they mix board and
// bridged sensor records.
#include "models/sensor/bridged_sensor.h"

#include "host/clock.h"
#include "models/board/bridged_bulk_board.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/bridged_bulk_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

namespace br = bridged;

// The exposure the start-up sets before the host's.
constexpr uint32_t kStartExposure = 1000;

BridgedBulkBoard& Of(AnyBoard& board) { return static_cast<BridgedBulkBoard&>(board); }

// One body for the bridged descriptions: held lists, a frame following the
// window by readout and the memory laid out between flush strobes.
class BridgedSensor final : public Sensor {
 public:
  explicit BridgedSensor(const BridgedBulkSensor& d)
      : d_(d), line_(d.bulk.initialLine), winW_(d.fullWidth), winH_(d.fullHeight), frameBase_(d.fullHeight) {}

  uint32_t Modes() const override { return d_.readoutCount; }

  // Every operation writes its own lists on the board (below), and the
  // start is one sequence (Start).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  HRESULT StartBeforeSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(AnyBoard& board) override { return Of(board).Usb().bWriteReg(bulkreg::kFrameCounter, 0); }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(Of(board), micros, s);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    BulkList list = List();
    list.Bridge(br::kHold, 1)
        .Bridge(br::kGain, code & 0xFF)
        .Bridge(br::kGain + 1, (code >> 8) & 1)
        .Bridge(br::kHold, 0);
    *hr = SendBulk(Of(board).Usb(), list);
    return true;
  }

  // The line of the speed on the board (the frame memory first where the
  // description has it), then the exposure the host set at that line.
  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    BridgedBulkBoard& b = Of(board);
    if (d_.speedWritesFrameMemory) WriteFrameMemory(b, s);
    const bool wide = s.highBitDepth;
    const BridgedReadout& r = Readout(s);
    const int link = s.usb3 ? 0 : 1;
    line_ = level < 3 ? (wide ? r.wideLines : r.lines)[level][link] : d_.otherLine[wide ? 1 : 0];
    b.Usb().bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    *hr = Expose(b, b.Camera().ExposureTime(), s);
    return true;
  }

  // The depth flag, the stored window again where the description has it,
  // the speed, and the readout running again outside trigger mode.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    BridgedBulkBoard& b = Of(board);
    b.Usb().bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (d_.depthRewritesWindow) Window(b, winW_, winH_, winX_, winY_, s);
    b.Camera().ReapplySpeed();
    if (!s.triggerMode) b.Usb().bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    return true;
  }

  // The high conversion gain on or off, then the gain again.
  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    BridgedBulkBoard& b = Of(board);
    WriteBridged(b, br::kHighGain, mode ? 1 : 0);
    *hr = b.Camera().GainAgain();
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t v, const SensorState& s, HRESULT* hr) override {
    BridgedBulkBoard& b = Of(board);
    const uint16_t k = s.highBitDepth ? v : static_cast<uint16_t>(v << 4);
    WriteBridged(b, br::kBlackLow, k & 0xFF);
    *hr = WriteBridged(b, br::kBlackHigh, (k >> 8) & 0x0F);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (rect) NormalizeRoiRule(rect, d_.roi, static_cast<uint8_t>(s.resolution), s.rowWidth, s.rowHeight);
    return true;
  }

  // The line time in nanoseconds, where the description gives its clock.
  bool LineQuery(AnyBoard&, uint32_t* line) override {
    if (d_.lineTimeClock <= 0.0) return false;
    *line = static_cast<uint32_t>(static_cast<int64_t>(line_ * 1000.0 / d_.lineTimeClock));
    return true;
  }

  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const WindowBox box = WindowBoxOf(rect, s.rowWidth, s.rowHeight);
    *hr = Window(Of(board), box.w, box.h, box.x, box.y, s);
    return true;
  }

  // The GPS unit's word, the set-up, clocks and levels, the conversion gain,
  // the readout's list with the full window and the speed, the wake-up, the
  // readout, a first exposure, the readout running outside trigger mode,
  // then the stream.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(Of(board), s);
    return true;
  }

 private:
  const BridgedReadout& Readout(const SensorState& s) const { return d_.readouts[ModeIndex(s)]; }

  BulkList List() const { return BulkList(d_.bulk.sensorTarget); }
  HRESULT Send(BridgedBulkBoard& b, const BulkSpan& span) { return SendBulk(b.Usb(), span.records, span.count); }
  // A sensor register through the board's bridge as one single write.
  HRESULT WriteBridged(BridgedBulkBoard& b, uint16_t reg, uint8_t value) {
    const BulkRecord r = BridgeRecord(reg, value);
    return b.Usb().bWriteReg(r.reg, r.value);
  }

  // The shutter from the frame's end while the exposure fits the readout's
  // frame, else the frame stretched beyond it (the sensor adds 5 us).
  HRESULT Expose(BridgedBulkBoard& b, uint32_t micros, const SensorState& s) {
    const BridgedReadout& r = Readout(s);
    uint32_t lines = 1;
    if (micros >= 5 || d_.wrapsShortExposure) lines = LinesHalfUp(micros - 5, d_.clockMHz, static_cast<int32_t>(line_));
    if (lines == 0) lines = 1;
    const uint32_t base = r.frameBase ? r.frameBase : frameBase_ + r.frameAdd;
    uint32_t frame = base, shutter = r.shutterMin;
    if (lines < base - r.shutterMin)
      shutter = base - lines;
    else
      frame = lines >= r.longest ? r.longest : lines + r.shutterMin;
    BulkList list = List();
    list.Bridge(br::kHold, 1).Bridge(br::kShutter, shutter & 0xFF).Bridge(br::kShutter + 1, (shutter >> 8) & 0xFF);
    list.Bridge(br::kShutter + 2, (shutter >> 16) & 0xFF)
        .Bridge(br::kHold, 0)
        .B(bulkreg::kFrameLengthHigh, frame >> 16)
        .B(bulkreg::kFrameLengthLow, frame & 0xFFFF);
    return SendBulk(b.Usb(), list);
  }

  // The sensor's window (or the board's crop where the readout keeps the
  // sensor's frame), the frame base, the speed again, then the frame memory
  // between flush strobes; the last strobe's result.
  HRESULT Window(BridgedBulkBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    winX_ = x;
    winY_ = y;
    const uint8_t res = static_cast<uint8_t>(s.resolution);
    BulkList list = List();
    if (res < d_.readoutCount && !Readout(s).crop) {
      list.Bridge(br::kWindowMode, 3).Bridge(br::kWindow, x & 0xFF).Bridge(br::kWindow + 1, (x >> 8) & 0x1F);
      list.Bridge(br::kWindow + 2, y & 0xFF).Bridge(br::kWindow + 3, (y >> 8) & 0x0F);
      list.Bridge(br::kWindow + 4, (w + 16) & 0xFF).Bridge(br::kWindow + 5, ((w + 16) >> 8) & 0x1F);
      list.Bridge(br::kWindow + 6, (h + 8) & 0xFF).Bridge(br::kWindow + 7, ((h + 8) >> 8) & 0x0F);
      list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, 2);
      list.B(bulkreg::kCropTop, d_.windowTop);
    } else if (res < d_.readoutCount) {
      list.Bridge(br::kWindowMode, 0)
          .Bridge(br::kWindowMode + 1, 0)
          .B(bulkreg::kCropWidth, w / 4)
          .B(bulkreg::kCropHeight, h)
          .B(bulkreg::kCropLeft, x / 4 + 1)
          .B(bulkreg::kCropTop, y + 16);
    }
    CSonyCmos& usb = b.Usb();
    SendBulk(usb, list);
    frameBase_ = h;
    b.Camera().ReapplySpeed();
    usb.bWriteReg(bulkreg::kFlushStrobe, 1);
    WriteFrameMemory(b, s);
    return usb.bWriteReg(bulkreg::kFlushStrobe, 0);
  }

  // The frame memory of the window: in one list with the packet words (more
  // with a GPS unit), or its size in a list and the packet words one by one.
  HRESULT WriteFrameMemory(BridgedBulkBoard& b, const SensorState& s) {
    if (d_.splitFrameMemory) return b.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, b.GpsExtraWords(), false);
    return S_OK;
  }

  HRESULT StartUp(BridgedBulkBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    b.ReadGps();
    HRESULT hr = Send(b, d_.setUp);
    if (hr < 0 || (hr = Send(b, d_.clocks)) < 0) return hr;
    usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if ((hr = Send(b, d_.levels)) < 0) return hr;
    WriteBridged(b, br::kHighGain, s.conversionGain);
    Send(b, Readout(s).mode);
    Window(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    b.Camera().ReapplySpeed();
    if ((hr = Send(b, d_.wake)) < 0) return hr;
    usb.bWriteReg(bulkreg::kReadout, static_cast<uint8_t>(s.resolution));
    Expose(b, kStartExposure, s);
    if (!s.triggerMode && (hr = b.Trigger(0xFFFF)) < 0) return hr;
    host::SleepMs(10);
    return usb.bWriteReg(bulkreg::kStream, 1);
  }

  const BridgedBulkSensor& d_;
  uint32_t line_;
  uint16_t winW_, winH_, winX_ = 0, winY_ = 0;
  uint32_t frameBase_;  // the window height the frame length starts from
};

}  // namespace

std::unique_ptr<Sensor> NewBridgedSensor(const BridgedBulkSensor& desc) {
  return std::make_unique<BridgedSensor>(desc);
}

}  // namespace vantrel
