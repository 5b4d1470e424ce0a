// The cameras of the 8176 x 5616 Sony sensor's line on the first board
// revision (sensor_294a_desc.h): the generic USB camera holding the
// first-generation Sony board (its cooled revision's TEC block, woken
// thermometer, heater, real-time switch and frame-memory strobe, or the
// uncooled fan board's fan and thermometer) and the sensor of this file.
// Single sensor registers go through the board's I2C master, the long lists
// as board pair lists, by the sensor's rules of sensor_294a_rules.h. Every
// trigger of a count re-runs the whole start under a flag (a count of 0 only
// stops) and the frame read stops the stream again after the frame, so a
// software trigger yields one frame:
// no sensor description holds a start that a trigger, a depth change and a
// still switch each run again, and so the sensor keeps its own steps here,
// beside the rules it runs. Compiled once; a model is its description.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include "device/frame_trailer.h"
#include "host/clock.h"
#include "models/board/first_cooled_services.h"
#include "models/board/sony_board_consts.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_first.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
namespace br = sensor294a::firstreg;
namespace sr = sensor294a::sensorreg;

constexpr double kTickMHz = 100.0;                        // the trailer's time stamp clock
constexpr uint16_t kLaterTrailer = 68, kOldTrailer = 12;  // bytes after a frame
constexpr int32_t kMinWidth = 120;
constexpr uint16_t kSettleFastMs = 300;

uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

// The board's services the description names: the uncooled fan board's fan
// (on at its own value) and thermometer, or the cooled revision's TEC
// block, woken thermometer and real-time switch; the heater; the
// 8176-column camera's own frame-memory flush from the later boards on;
// the version the open read where the board reports one.
SonyFirstBoardForm FormOf(const Sensor294aDesc& d) {
  SonyFirstBoardForm form;
  const bool fanBoard = d.fanBoard != nullptr;
  form.storedVersion = d.board.open.fpgaVersionRegister != 0;
  form.boardThermometer = fanBoard;
  form.fan = fanBoard;
  form.fanOn = kFanBoardOn;
  form.tec = fanBoard ? nullptr : &firstcooled::kTec;
  form.wokenTemperature = !fanBoard;
  form.cooledRealtime = !fanBoard;
  form.splitHeater = d.heater;
  form.flushStrobe = d.everyRow && !d.columns8184;
  form.flushFrom = s294::kLaterBoard;
  return form;
}

// A start that every trigger, depth change and still switch runs again
// under a flag is no sensor description; the rules it runs are shared.
class Sensor294a : public Sensor294aFirst {
 public:
  Sensor294a(const Sensor294aDesc& d, SonyFirstBoard& board)
      : Sensor294aFirst(board), d_(d), line_(d.board.initialLine), frameHeight_(d.startHeight) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const s294::Exposure e =
        s294::ExposureOf(micros, line_, d_.everyRow ? 4 : 1, s294::FrameBaseOf(Res(s), frameHeight_, d_.everyRow));
    *hr = RunSensor(s294::ExposureRows(e));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const bool doubled = d_.doublesInCg && s.conversionGain != 0;
    s294::Gain g{};
    if (d_.columns8184) {
      const double x = gain * (Res(s) == 0 ? 0.04 : 0.01) * (doubled ? 2 : 1);
      g = s294::GainOfFactor(x, d_.coarseGain, false);
    } else {
      g = s294::GainOf(gain, doubled, d_.coarseGain);
    }
    *hr = RunSensor(s294::GainRows(g, d_.coarseGain));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint32_t line = d_.fanBoard && level > 2 ? d_.fanBoard->lineBeyondTop
                          : d_.lines               ? s294::LineOf(*d_.lines, level, Res(s), s.usb3, s.highBitDepth)
                                                   : s294::LineOf(level, Res(s), s.usb3, s.highBitDepth, d_.everyRow);
    line_ = static_cast<int32_t>(line);
    *hr = RunSensor(s294::LineRows(line));
    return true;
  }

  // The start reads the new format itself.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (!s.triggerMode) Restart(s);
    return true;
  }

  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    StopStream(s, 20);
    host::SleepMs(30);
    // A trigger starts the stream again.
    if (!s.triggerMode) Restart(s, false);
    return true;
  }

  // Each call of a count yields one frame: the sensor started anew under
  // the flag, which stays set after a failure so that a later start
  // programs it. A count of 0 is the stop: the restart would read out one
  // more frame, and so only the stream's stop and flush that begin it.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* hr) override {
    *hr = count == 0 ? StopForTrigger() : d_.columns8184 ? RestartForTrigger(s) : Retrigger(s);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    const uint8_t res = Res(s);
    *rect = s294::NormalizeRect(*rect, res, s.triggerMode != 0, static_cast<int32_t>(s.rowWidth),
                                static_cast<int32_t>(s.rowHeight), kMinWidth, d_.minHeight[res ? 1 : 0]);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    board_.WriteSensor(sr::kHighGain, mode ? 1 : 0);
    *hr = board_.Camera().GainAgain();
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = board_.WriteSensor(s294::kBlackLevelRegister, s294::BlackLevelByte(level, s.highBitDepth));
    return true;
  }

  // A still of another resolution than the preview's is read at its own
  // size: the sensor started in the still's resolution (its whole frame) on
  // the way in, in the preview's with its window again on the way out.
  bool StillBegins(Board&, bool entering, const SensorState& s) override {
    entering_ = entering;
    stillFrom_ = Res(s);
    return true;
  }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    if (Res(s) == stillFrom_) return S_OK;
    const bool wasReinitialising = reinitialising_;
    reinitialising_ = true;
    board_.LegacyStep(0);
    HRESULT hr = Init(board_, s);
    if (!entering_) cam_.RewriteRoi();
    host::SleepMs(10);
    cam_.DdrFlush();
    if (hr >= 0) hr = board_.LegacyStep(3);
    reinitialising_ = wasReinitialising;
    return hr;
  }

  HRESULT Stop(Board& board) override {
    board.Write(br::kFan, 0);
    return board_.WriteSensor(sr::kMaster, sr::kMasterStopped);
  }

  // The trailer is read by the board's version; the 8184-column camera's
  // 12-byte one is decoded in its short form.
  UsbModelConsts FrameConsts(uint16_t version) override {
    UsbModelConsts c = SonyBoardConsts(Later(version) ? kLaterTrailer : kOldTrailer);
    c.chipId = s294::kChipId;
    c.tickMHz = kTickMHz;
    c.trailerRecorded = d_.everyRow;
    c.trailerParsed = d_.everyRow;
    if (d_.columns8184 && c.trailerBytes == kOldTrailer) c.trailerForm = &kShortTrailer12;
    return c;
  }
  // In trigger mode the stream stops after each frame; the next trigger
  // starts it again.
  void FrameRead(int result) override {
    if ((result == 1 || d_.columns8184) && cam_.triggerMode) StopStream(board_.Camera().HighBitDepth());
  }

 private:
  bool Versioned() const { return d_.board.open.fpgaVersionRegister != 0; }
  bool Later(uint16_t version) const { return Versioned() && version >= s294::kLaterBoard; }
  bool Later() const { return Later(board_.OpenVersion()); }
  // The fan board's fan register: on at its own value.
  static uint16_t FanWord(int32_t level) { return level ? kFanBoardOn : 0; }

  template <size_t N>
  HRESULT RunSensor(const RowList<N>& rows, ProgramEnd end = ProgramEnd::kStops) {
    return Run(Program(ProgramTarget::kSensor, end, rows));
  }
  template <size_t N>
  HRESULT RunSensor(const RegRow (&rows)[N], ProgramEnd end = ProgramEnd::kStops) {
    return Run(Program(ProgramTarget::kSensor, end, rows));
  }

  // The depth register the other way from the start's, the stream stopped,
  // `pauseMs` on either side of the stop, the FIFO reset.
  void StopStream(bool highBitDepth, uint32_t pauseMs = 0) {
    board_.Write(br::kHighBitDepth, highBitDepth ? 0 : 1);
    if (pauseMs) host::SleepMs(pauseMs);
    board_.LegacyStep(0);
    if (pauseMs) host::SleepMs(pauseMs);
    cam_.bFifoReset();
  }
  void StopStream(const SensorState& s, uint32_t pauseMs) { StopStream(s.highBitDepth, pauseMs); }

  // The restart of a trigger: stopped, flushed, the start under the flag,
  // the window again, flushed and started; the first failure ends it.
  HRESULT Retrigger(const SensorState& s) {
    reinitialising_ = true;
    HRESULT hr = board_.LegacyStep(0);
    if (hr < 0 || (hr = cam_.DdrFlush()) < 0 || (hr = Init(board_, s)) < 0) return hr;
    cam_.RewriteRoi();
    host::SleepMs(10);
    if ((hr = cam_.DdrFlush()) < 0 || (hr = board_.LegacyStep(3)) < 0) return hr;
    reinitialising_ = false;
    return S_OK;
  }

  // A trigger's restart that runs through: stopped, flushed, the whole
  // start under the flag, the window again, flushed and started; the flag
  // cleared and the start's failure reported, the stream started whatever
  // it gave.
  HRESULT RestartForTrigger(const SensorState& s) {
    reinitialising_ = true;
    board_.LegacyStep(0);
    cam_.DdrFlush();
    const HRESULT hr = Init(board_, s);
    cam_.RewriteRoi();
    host::SleepMs(10);
    cam_.DdrFlush();
    board_.LegacyStep(3);
    reinitialising_ = false;
    return hr < 0 ? hr : S_OK;
  }

  // The sensor started again: the stream stopped first unless it is.
  void Restart(const SensorState& s, bool stop = true) {
    if (stop) board_.LegacyStep(0);
    Init(board_, s);
    cam_.RewriteRoi();
    host::SleepMs(10);
    cam_.DdrFlush();
    board_.LegacyStep(3);
  }

  // The board's readout and sample width, then the sensor's reset.
  HRESULT SetUpBoard(const SensorState& s) {
    const uint8_t r = Res(s);
    const uint16_t wide = s.highBitDepth ? 1 : 0;
    if (d_.setUpTable) {
      // The fan board of the 3704-column camera has no set-up word.
      const bool setUp = !d_.fanBoard || d_.fanBoard->setUp;
      RowList<6> rows;
      rows.Add(vantrel::Pause(50));
      if (setUp) rows.Add(RegRow{br::kSetUp, br::kSetUpValue});
      rows.Add(RegRow{br::kMode, r});
      rows.Add(vantrel::Pause(10));
      rows.Add(RegRow{br::kHighBitDepth, wide});
      if (d_.heldReset) rows.Add(vantrel::Pause(50));
      const HRESULT hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
      if (hr < 0) return hr;
      // The held reset is the start's sensor table (Init).
      if (!d_.heldReset) RunSensor(s294::kReset, d_.fanBoard ? d_.fanBoard->resetEnd : ProgramEnd::kEach);
      return S_OK;
    }
    host::SleepMs(50);
    HRESULT hr = S_OK;
    if (d_.everyRow) {
      // Its first two readouts are numbered the other way round.
      if ((hr = board_.Write(br::kMode, r < 2 ? 1 - r : r)) < 0) return hr;
    } else {
      if (!Later() && (hr = board_.Write(br::kSetUp, br::kSetUpValue)) < 0) return hr;
      board_.Write(br::kMode, r);
    }
    host::SleepMs(10);
    board_.Write(br::kHighBitDepth, wide);
    // The 8184-column camera's reset is the start's sensor table (Init).
    if (d_.columns8184) return S_OK;
    // On the 8176-column camera a failing reset row ends the list only.
    hr = RunSensor(s294::kReset, d_.everyRow ? ProgramEnd::kQuiet : ProgramEnd::kStops);
    return hr < 0 ? hr : S_OK;
  }

  uint16_t SettleMs(const SensorState& s) const {
    if (s.usb3) return d_.fanBoard ? d_.fanBoard->settleFastMs : kSettleFastMs;
    const uint8_t r = Res(s);
    if (r > 3) return kSettleFastMs;
    const uint8_t row = r == 1 && d_.everyRow ? 0 : r;
    // Settle rows: the first readout (on the 8176-column camera its second
    // too), the colour cameras' second, then the binned ones.
    return s294::Usb2SettleMs(row, s.speed, s.highBitDepth);
  }

  HRESULT Init(Board&, const SensorState& s) override {
    // In software-trigger mode (any trigger mode on the held-reset
    // cameras) only a trigger programs the sensor.
    const bool waits = d_.heldReset ? s.triggerMode != 0 : s.triggerMode == 1;
    if (waits && !reinitialising_) return S_OK;
    HRESULT hr = SetUpBoard(s);
    if (hr < 0) return hr;
    CameraSide& camera = board_.Camera();
    const uint16_t highGain = camera.ConversionGain() ? 1 : 0;
    if (d_.heldReset || d_.columns8184) {
      // The 8184-column line gives the sensor 50 ms before its reset.
      RowList<8> reset;
      if (d_.columns8184) reset.Add(vantrel::Pause(50));
      const RowList<7> held = s294::HeldResetRows(highGain);
      for (uint16_t k = 0; k < held.size(); ++k) reset.Add(held.data()[k]);
      if ((hr = RunSensor(reset)) < 0) return hr;
    } else {
      camera.BlackLevelAgain();
      board_.WriteSensor(sr::kHighGain, highGain);
      board_.WriteSensor(sr::kMaster, sr::kMasterStopped);
      board_.WriteSensor(sr::kClockSelect, 1);
    }
    if ((hr = board_.BoardList(s294::kClocks, static_cast<uint16_t>(std::size(s294::kClocks)))) < 0) return hr;
    if (!d_.setUpTable || d_.fanBoard || d_.heldReset) host::SleepMs(10);
    board_.WriteSensor(sr::kStandby, sr::kStandbyPowerUp);
    board_.WriteSensor(sr::kStandbyA, 0);
    board_.WriteSensor(sr::kStandbyB, 0);
    if ((hr = board_.BoardList(d_.start.rows, d_.start.count)) < 0) return hr;
    WriteModeTable(s);
    camera.Expose(100);
    camera.GainAgain();
    if ((hr = RunSensor(s294::kWake)) < 0) return hr;
    if (Later()) board_.Write(br::kStart, 1);
    camera.ExposeAgain();
    host::SleepMs(SettleMs(s));
    const uint16_t fan = camera.Fan();
    return board_.Write(br::kFan, d_.fanBoard ? FanWord(fan) : fan);
  }

  // The resolution's list, then its whole frame as the window.
  void WriteModeTable(const SensorState& s) {
    const uint8_t r = Res(s);
    if (r < 4) {
      const RowTable& list = d_.modes[r][s.highBitDepth ? 1 : 0];
      if (list.count) board_.BoardList(list.rows, list.count);
    }
    SetWindow(board_, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  // The sensor's window list and the board's window of the resolution's
  // form, the packet layout, then the speed again (and so the exposure).
  HRESULT SetWindow(Board&, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    frameHeight_ = h;
    const uint8_t r = Res(s);
    if (r < 4) {
      const s294::Window win = s294::WindowOf(Later() ? *d_.forms[r] : *d_.oldForms[r], w, h, x, y);
      if (win.sensor.size()) RunSensor(win.sensor);
      for (int i = 0; i < 4; ++i) board_.Write(br::kWindow[i], win.board[i]);
      WritePackets(s, win.packetWidth, win.packetHeight);
    }
    return board_.Camera().ReapplySpeed();
  }

  // A row in packets of 1024 bytes on the later boards, else 512; the
  // packets of the frame in two words where the layout word has its own
  // register, else in one beside it.
  HRESULT WritePackets(const SensorState& s, uint32_t w, uint32_t h) {
    const bool later = Later();
    const s294::Packets p = s294::PacketsOf(static_cast<uint16_t>(w), s.highBitDepth, later);
    const uint32_t packets = h * p.perRow;
    if (!later && !d_.everyRow) {
      board_.Write(br::kPacketsLow, p.layout);
      return board_.Write(br::kPacketsHigh, static_cast<uint16_t>(packets & 0xFFFF));
    }
    board_.Write(br::kPacketRow, p.layout);
    board_.Write(br::kPacketsLow, static_cast<uint16_t>(packets & 0xFFFF));
    return board_.Write(br::kPacketsHigh, static_cast<uint16_t>(packets >> 16));
  }

  const Sensor294aDesc& d_;
  int32_t line_;                 // the line length the last speed gave
  uint16_t frameHeight_;         // the last window height, the frame's base
  bool reinitialising_ = false;  // a trigger restarts the sensor in trigger mode
  bool entering_ = false;        // the still switch under way enters the still
  uint8_t stillFrom_ = 0;        // ... from this resolution
};

}  // namespace

ICam* NewSensor294aCamera(const Sensor294aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewSensor294aFirstCamera<Sensor294a>(desc, FormOf(desc), path, std::move(cfg), model);
}

}  // namespace vantrel
