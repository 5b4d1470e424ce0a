// The camera of the CMOS boards that count the frames they let out
// (cmos/frame_count_sensor.h): the generic camera on the CMOS transport,
// holding the model's frame-counting CMOS board and a sensor of its own that
// reads the model's FrameCountSensor description. The board's frame memory,
// tail light, real-time switch, chip poll and guide pulse are its
// description's; the sensor keeps what no CMOS sensor description holds:
// the frame size written before every line length, the sample width asked
// of the board by its own request, the trigger-mode switch with the frame
// memory flushed inside the frame engine's stop, the window rows that carry the board's crop mode, and the
// start-up whose programs the depth request or a standby separates.
// Compiled once; a model is its description.
#include "models/cmos/frame_count_sensor.h"

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/board/frame_count_board.h"
#include "models/cmos/cmos.h"
#include "models/common/cmos_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"
#include "models/sonycmos/board_temperature.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
namespace reg = framecountreg;
using cmosreg::kGate;

// Rows of a sensor's registers through the bridge.
template <size_t N>
void AddBridged(RowList<N>& rows, const WideRows& wide) {
  for (uint8_t i = 0; i < wide.count; ++i) rows.Add(Bridge(wide.row[i].reg, wide.row[i].value));
}

// The frame size before every line length, the depth by the board's own
// request and the flush inside the frame engine's stop are no CMOS rule.
class FrameCountRules : public CmosBoardWrites {
 public:
  FrameCountRules(CmosLogicBoard& board, const FrameCountSensor& sensor)
      : CmosBoardWrites(board), cmos_(static_cast<CCmos&>(board.Usb())), s_(sensor), now_(OpenWindow(sensor.board)) {
    CCmos& cmos = cmos_;
    board.FrameMemoryFlush([&cmos] { return cmos.FlushFrameMemory(); });
    // Samples wider than 8 bits come high bits first.
    board.AroundFrameRead(
        [](FrontBuffer* frame, uint32_t width, uint32_t height, const CmosLogicBoard::FrameRead& read) {
          const int result = read();
          if (result == 1) Unpack12MsbFrame(frame, width, height);
          return result;
        });
    if (sensor.thermometer) board.Thermometer([this](int16_t* tenths) { return Temperature(tenths); });
  }

  // The shutter and the frame length between the hold's 1 and 0.
  bool WriteExposure(Board&, uint32_t time, const SensorState&, HRESULT* hr) override {
    *hr = Expose(time);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const FrameCountGain& g = s_.gain;
    const uint16_t code = GainCode(gain, g.stepsPerDecade);
    if (g.write == GainWrite::kSingle) {
      *hr = WriteBridged(Bridge(g.reg, code));
      return true;
    }
    RowList<4> rows(Bridge(s_.hold, 1));
    AddBridged(rows, Wide(g.reg, code, 2, g.topMask));
    if (g.write == GainWrite::kHeld) {
      rows.Add(Bridge(s_.hold, 0));
      *hr = board_.Run(Program(T::kBoard, E::kStops, rows));
      return true;
    }
    board_.Run(Program(T::kBoard, E::kEach, rows));
    *hr = WriteBridged(Bridge(s_.hold, 0));
    return true;
  }

  // The frame memory's switch and the frame size of the window, then the
  // line of the speed, doubled at high bit depth.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    WriteFrameSize(s.realtime);
    const LineTable& t = s_.board.lines;
    const uint32_t line = level < t.count ? t.bySpeed[level] : t.other;
    now_.line = s.highBitDepth ? 2 * line : line;
    *hr = board_.WriteLineLength(static_cast<uint16_t>(now_.line));
    return true;
  }

  // The board's sample width by its request, 0 then 1, then the speed again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    const bool high = s.askedHighBitDepth;
    DepthRequest(0, !high);
    host::SleepMs(10);
    DepthRequest(1, high);
    board_.Camera()->ReapplySpeed();
    return true;
  }

  // The output re-armed for the new trigger mode inside the frame engine's
  // stop and start.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    cmos_.bLegacyInit(0);
    host::SleepMs(10);
    board_.Trigger(s.triggerMode ? 0 : 0xFFFF);
    cmos_.DdrFlush();
    cmos_.bLegacyInit(3);
    cmos_.bFifoReset();
    host::SleepMs(30);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    if (!s_.cgRegister) return false;
    *hr = WriteConversionGain(s);
    return true;
  }

  // The level reaches the sensor at its 12-bit depth.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (!s_.blackLevelRegister) return false;
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level << 4);
    RowList<4> rows(Bridge(s_.hold, 1));
    AddBridged(rows, Wide(s_.blackLevelRegister, v, 2, s_.blackLevelTopMask));
    rows.Add(Bridge(s_.hold, 0));
    *hr = board_.Run(Program(T::kBoard, E::kStops, rows));
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, s_.board.roi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return true;
  }

  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(s);
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override { return S_OK; }
  bool StopWith(Board&, const SensorState&, HRESULT* hr) override {
    if (s_.stopOutputAtStandby) board_.Trigger(0);
    board_.Run(s_.standby);
    *hr = S_OK;
    return true;
  }

 private:
  HRESULT Expose(uint32_t time) {
    const uint32_t lines = LinesOf(s_.rounding, time, s_.clockMHz, static_cast<int32_t>(now_.line));
    const FrameShutter fs = ApplyShutterRule(lines, now_.height + s_.frameMargin, s_.shutter);
    RowList<7> rows(Bridge(s_.hold, 1));
    AddBridged(rows, Wide(s_.shutterRegister, fs.shutter, s_.shutterBytes, s_.shutterTopMask));
    rows.Add(RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)});
    rows.Add(RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)});
    rows.Add(Bridge(s_.hold, 0));
    return board_.Run(Program(T::kBoard, E::kStops, rows));
  }

  HRESULT WriteConversionGain(const SensorState& s) {
    return WriteBridged(Bridge(s_.cgRegister, s.conversionGain ? s_.cgHigh : s_.cgLow));
  }

  // The sensor's thermometer: latched, then its low byte and what lies above.
  HRESULT Temperature(int16_t* temperature) {
    const SensorThermometer* t = s_.thermometer;
    if (!temperature) return E_POINTER;
    const RegRow latch[] = {Bridge(t->latch, 1), Bridge(t->latch, 0)};
    HRESULT hr = board_.Run(Program(T::kBoard, E::kStops, latch));
    uint16_t low = 0, high = 0;
    if (hr < 0 || (hr = cmos_.bReadFPGA(t->low, &low)) < 0 || (hr = cmos_.bReadFPGA(t->high, &high)) < 0) return hr;
    *temperature = SensorCountTenths((uint32_t{high} << 8) + (low & 0xFF));
    return S_OK;
  }

  // The frame-memory switch and the frame size in 4-pixel words of the
  // current window; failures ignored.
  void WriteFrameSize(bool realtime) {
    board_.Run(Program(T::kBoard, E::kQuiet, FrameSizeRows(now_.width, now_.height, realtime)));
  }

  void DepthRequest(uint16_t value, bool on) {
    cmos_.VenReq({kOut, reg::kDepthRequest, value, static_cast<uint16_t>(on ? 1 : 0)}, nullptr, 0, nullptr, true);
  }

  // The sensor's operating-mode register: 1 standby, 0 operating.
  void SensorStandby(bool standby) { WriteBridged(Bridge(s_.standbyRegister, standby ? 1 : 0)); }

  // The sample width asked for first unless between the programs; `before`
  // (failures ignored), program A, what lies between, program B (each ends
  // the start-up at a failure), the conversion gain when there is one, then
  // the output started: the resolution's whole window, the sensor woken (on
  // some boards the output let run at once), after 30 ms the frame memory
  // flushed, the exposure of the start, the output run for 600 ms, stopped
  // with its memory flushed, then free-running unless the camera waits for
  // triggers.
  HRESULT StartUp(const SensorState& s) {
    const bool depthFirst = s_.between != BetweenPrograms::kDepthRequest;
    if (depthFirst) DepthRequest(1, s.highBitDepth);
    board_.Run(s_.before);
    HRESULT hr = board_.Run(s_.programA);
    if (hr < 0) return hr;
    if (depthFirst)
      SensorStandby(true);
    else
      DepthRequest(1, s.highBitDepth);
    if ((hr = board_.Run(s_.programB)) < 0) return hr;
    if (s_.cgRegister) WriteConversionGain(s);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
    SensorStandby(false);
    if (s_.runAtWake) board_.Write(kGate, 0xFFFF);
    host::SleepMs(30);
    cmos_.DdrFlush();
    Expose(s_.startExposureUs);
    board_.Write(kGate, 0xFFFF);
    host::SleepMs(600);
    board_.Trigger(0);
    if (!s.triggerMode) board_.Write(kGate, 0xFFFF);
    return S_OK;
  }

  // The sensor's window rows, the board's crop of w / 4 units of 4 pixels
  // and h rows with its mode word, then the frame size, line and exposure
  // again, and the frame memory flushed, whose result is the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    const FrameCountWindow& win = s_.window;
    const auto field = [](const WindowField& f, uint32_t v) { return Wide(f.reg, v + f.add, 2, f.topMask); };
    RowList<9> sensor;
    if (win.lead.reg) sensor.Add(win.lead);
    if (win.columnsFirst) {
      sensor.Add(field(win.left, x));
      sensor.Add(field(win.top, y));
      sensor.Add(field(win.width, w));
      sensor.Add(field(win.height, h));
    } else {
      sensor.Add(field(win.top, y));
      sensor.Add(field(win.height, h));
      sensor.Add(field(win.left, x));
      sensor.Add(field(win.width, w));
    }
    RowList<13> rows;
    for (const RegRow& r : sensor) rows.Add(Bridge(r.reg, r.value));
    now_.width = w;
    now_.height = h;
    rows.Add(RegRow{reg::kCropWidth, static_cast<uint16_t>(w / 4)});
    rows.Add(RegRow{reg::kCropHeight, h});
    rows.Add(RegRow{reg::kCropOn, 1});
    rows.Add(RegRow{reg::kCropMode, win.cropMode});
    board_.Run(Program(T::kBoard, E::kQuiet, rows));
    board_.Camera()->ReapplySpeed();
    return cmos_.DdrFlush();
  }

  HRESULT WriteBridged(const RegRow& row) { return board_.Write(row.reg, row.value); }

  CCmos& cmos_;
  const FrameCountSensor& s_;
  LineAndWindow now_;
};

}  // namespace

ICam* NewFrameCountCamera(const FrameCountDescription& model, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* row) {
  const FrameCountSensor& sensor = *model.sensor;
  return NewCmosBoardCamera(
      *model.board, [&sensor](CmosLogicBoard& b) { return std::make_unique<FrameCountRules>(b, sensor); }, path,
      std::move(cfg), row);
}

}  // namespace vantrel
