/*
 * Carries a CMOS sensor's rows and its board's registers over one request channel, driven by
 * description tables. CmosLogicBoard opens the camera, gates the frames and sends programs;
 * CmosBoardSensor turns exposure, gain, speed and window into rows that it hands to the board.
 * Whether the sensor is reached directly or through the board's bridge is settled in the board's
 * row helpers, so rows and target must be made by the same pair. The window sets the line and
 * frame reductions, speed turns the first into a line length, and the exposure uses that length
 * and the second, so they run in that order.
 */
#include "models/board/cmos_board.h"

#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/bare_frame.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// What the board reads of a sensor that writes its own rows: they go with
// the family's sensor request, and the board polls at the open only the chip
// its own description names.
constexpr CmosSensor kOwnRowsSensor{};

}  // namespace

CmosLogicBoard::CmosLogicBoard(CUsb& usb, CmosRequests& requests, const CmosSensor& sensor)
    : usb_(usb), requests_(requests), sensor_(sensor), desc_(*sensor.board) {
  // An endpoint of 0 in the description leaves the transport's own in place.
  if (desc_.frameEndpoint) usb_.endpoint = desc_.frameEndpoint;
}

CmosLogicBoard::CmosLogicBoard(CUsb& usb, CmosRequests& requests, const CmosBoardDesc& board)
    : usb_(usb), requests_(requests), sensor_(kOwnRowsSensor), desc_(board) {
  if (desc_.frameEndpoint) usb_.endpoint = desc_.frameEndpoint;
}

// Only the low 16 bits travel: 0x12345 is written as 0x2345.
HRESULT CmosLogicBoard::Write(uint16_t reg, uint32_t value) {
  return requests_.WriteBoardRegister(reg, static_cast<uint16_t>(value));
}

HRESULT CmosLogicBoard::WriteTable(const uint32_t* t, uint32_t words) {
  HRESULT hr = S_OK;
  // Words are taken in pairs and an odd last word is ignored, so five words send two rows; the
  // first failing row ends the table.
  for (uint32_t i = 0; i + 1 < words; i += 2) {
    if ((hr = WriteAlone(t[i], t[i + 1])) < 0) return hr;
  }
  return hr;
}

HRESULT CmosLogicBoard::Read(uint16_t reg, uint32_t* value) {
  uint16_t v = 0;
  const HRESULT hr = requests_.ReadBoardRegister(reg, &v);
  // The caller's value is touched only by a successful read, and a null pointer just drops it.
  if (hr >= 0 && value) *value = v;
  return hr;
}

HRESULT CmosLogicBoard::Open() {
  HRESULT hr = usb_.bOpenUSB(desc_.legacyInit, desc_.selectInterface);
  if (hr < 0) return hr;
  if (desc_.resetPortAtOpen) {
    usb_.ResetPort();
    host::SleepMs(50);
    hr = S_OK;
  }
  // A check set from outside replaces the rest of the open: no sensor poll, chip poll or version
  // read follows it here.
  if (chipCheck_) return chipCheck_();
  // The result is dropped, so a sensor that does not answer here does not fail the open; the chip
  // poll below does.
  if (const SensorIdCheck* check = desc_.openSensorCheck) requests_.PollSensorIdentifier(check->reg, check->poll);
  // The sensor's poll wins over the board's; with neither, the chip is not asked.
  const IdPoll* poll = sensor_.chipPoll ? sensor_.chipPoll : desc_.chipPoll;
  if (poll && (hr = requests_.PollChipAtOpen(desc_.chipRegister, *poll)) < 0) return hr;
  // Kept in the transport for GetFpgaVersion to hand out later; boards that read the version
  // afresh at each request skip it.
  if (desc_.fpgaVersionRegister && !desc_.versionReadAgain)
    return requests_.ReadBoardRegister(desc_.fpgaVersionRegister, &usb_.fpgaVersion);
  return hr;
}

// False means the frame was not read here and *got is untouched, which leaves the read to the
// caller.
bool CmosLogicBoard::ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                               int* got) {
  // Frames of a fixed pixel size are read as bare bytes; the size is multiplied in 64 bits so that
  // large frames do not wrap.
  if (desc_.pixelBytes) {
    *got = ReadFrameBytes(usb_, frame, uint64_t{width} * height * desc_.pixelBytes, UsbFrameTimeoutMs(usb_, expoMax),
                          abort);
    return true;
  }
  if (!camera_) return false;
  const uint32_t extra = frameExtra_ ? frameExtra_(width) : 0;
  if (!extra && !around_) return false;
  // A copy, so the trailer length worked out for this width does not carry over into the board's
  // constants.
  UsbModelConsts c = consts_;
  if (extra) {
    c.trailerBytes = static_cast<uint16_t>(extra);
    c.trailerRecorded = false;
    c.trailerParsed = false;
  }
  // The read is wrapped only for a sensor that works around it: the other
  // boards' frames make no function object each.
  if (!around_) {
    *got = camera_->ReadFrameWith(c, frame, width, height, abort);
    return true;
  }
  *got = around_(frame, width, height, [&] { return camera_->ReadFrameWith(c, frame, width, height, abort); });
  return true;
}

uint32_t CmosLogicBoard::Caps(uint32_t) { return BoardCapsOf(usb_, desc_.caps); }

// The qualified name calls CUsb's own version without virtual dispatch, so an override in a class
// derived from it is not entered; the other CUsb:: calls here do the same.
HRESULT CmosLogicBoard::Trigger(uint16_t count) {
  return desc_.gateTrigger ? GateTrigger(count) : usb_.CUsb::Trigger(count);
}
void CmosLogicBoard::SwitchTrigger(uint8_t mode) {
  if (desc_.gateTrigger) return GateTriggerMode(mode);
  usb_.CUsb::SetTriggerMode();
}

// n frames through the gate (closed first), 0xFFFF free running; 0 stops
// the frames inside the frame engine's stop and start (the frame memory
// flushed there where the description says), which starts again whatever
// failed after the stop, and the first failure is returned.
HRESULT CmosLogicBoard::GateTrigger(uint16_t count) {
  using cmosreg::kGate;
  if (count == 0xFFFF) return requests_.WriteBoardRegister(kGate, 0xFFFF);
  // A count of 3 is written as 0 and then 3; if the closing write fails, the count is not sent.
  if (count != 0) {
    const HRESULT hr = requests_.WriteBoardRegister(kGate, 0);
    return hr < 0 ? hr : requests_.WriteBoardRegister(kGate, count);
  }
  HRESULT hr = usb_.bLegacyInit(0);
  if (hr < 0) return hr;
  host::SleepMs(10);
  hr = requests_.WriteBoardRegister(kGate, 0);
  if (hr >= 0 && desc_.gateStopFlushes) hr = usb_.DdrFlush();
  // Made before the results are looked at, so a failed gate write or flush cannot leave the engine
  // halted; that earlier failure still outranks the restart's.
  const HRESULT restart = usb_.bLegacyInit(3);
  if (hr < 0) return hr;
  if (restart < 0) return restart;
  host::SleepMs(10);
  return S_OK;
}

// Video opens the gate; a trigger mode closes it between the frame engine's
// stop and start. The engine always starts again.
void CmosLogicBoard::GateTriggerMode(uint8_t mode) {
  using cmosreg::kGate;
  usb_.bLegacyInit(0);
  host::SleepMs(10);
  if (!mode) {
    requests_.WriteBoardRegister(kGate, 0xFFFF);
  } else if (usb_.bLegacyInit(0) >= 0) {
    host::SleepMs(10);
    if (requests_.WriteBoardRegister(kGate, 0) >= 0) {
      usb_.bLegacyInit(3);
      host::SleepMs(10);
    }
  }
  // Reached on every path, also when the inner stop or the gate write failed. After a successful
  // close it is the second start.
  usb_.bLegacyInit(3);
  usb_.bFifoReset();
  host::SleepMs(30);
}
HRESULT CmosLogicBoard::SetHighBitDepth(bool high) {
  usb_.CUsb::SetHighBitDepth(high);
  return S_OK;
}
HRESULT CmosLogicBoard::SetRealtime(bool on) {
  // Recorded before any write, so the flag holds the requested state even if the board refuses it.
  realtime_ = on;
  if (realtimeSwitch_) return realtimeSwitch_(on);
  // This register has the opposite sense: realtime on writes 0, off writes 1.
  if (desc_.notRealtime) return requests_.WriteBoardRegister(desc_.notRealtime, on ? 0 : 1);
  return desc_.realtimeSwitch ? usb_.bWriteReg(desc_.realtime, on ? 1 : 0) : E_NOTIMPL;
}

bool CmosLogicBoard::SetLight(uint16_t, uint16_t state, HRESULT* hr) {
  if (!desc_.tailLight) return false;
  *hr = TailLight(state);
  return true;
}
bool CmosLogicBoard::SetTailLight(int32_t mode, HRESULT* hr) {
  if (!desc_.tailLight) return false;
  *hr = TailLight(mode);
  return true;
}
HRESULT CmosLogicBoard::TailLight(int32_t state) {
  // State 2 is refused; of the rest only 1 lights the lamp, so 0, 3 or -1 all write 0.
  if (state == 2) return E_NOTIMPL;
  return requests_.WriteBoardRegister(desc_.tailLight, state == 1 ? 1 : 0);
}

bool CmosLogicBoard::FlushFrameMemory(HRESULT* hr) {
  if (!flush_) return false;
  *hr = flush_();
  return true;
}
void CmosLogicBoard::NormalizeRoi(RECT* rect, uint64_t flags) { NormalizeRoiEven(rect, flags); }

HRESULT CmosLogicBoard::GetFpgaVersion(uint16_t* version) {
  if (versionRefused_ && versionRefused_()) return E_NOTIMPL;
  if (desc_.versionReadAgain) return requests_.ReadBoardRegister(desc_.fpgaVersionRegister, version);
  return desc_.fpgaVersionRegister ? GetStoredFpgaVersion(usb_, version) : usb_.CUsb::GetFpgaVersion(version);
}

HRESULT CmosLogicBoard::GetTemperature(int16_t* tenths) {
  return thermometer_ ? thermometer_(tenths) : usb_.CUsb::GetTemperature(tenths);
}
HRESULT CmosLogicBoard::SetTEC(int32_t on) { return usb_.CUsb::SetTEC(on); }
HRESULT CmosLogicBoard::SetTECTarget(int32_t target) { return usb_.CUsb::SetTECTarget(target); }
HRESULT CmosLogicBoard::SetFan(int32_t level) { return usb_.CUsb::SetFan(level); }
HRESULT CmosLogicBoard::GetTecVoltage(uint32_t* voltage) { return usb_.CUsb::GetTecVoltage(voltage); }

// A firmware with a sensor request of its own has the program's sensor rows
// go under it; results and ends as the family's programs.
HRESULT CmosLogicBoard::Run(const RegProgram& program) {
  if (!desc_.sensorWriteRequest) return requests_.RunRegisterProgram(program);
  return RunProgramWith(program, [this](ProgramTarget target, uint16_t reg, uint16_t value) {
    // Rows for any target but the board go through WriteSensorWord, which picks the request or the
    // bridge.
    return target == T::kBoard ? requests_.WriteBoardRegister(reg, value) : WriteSensorWord(reg, value);
  });
}

HRESULT CmosLogicBoard::Run(const ProgramList& programs) {
  if (!desc_.sensorWriteRequest) return requests_.RunRegisterPrograms(programs);
  for (const RegProgram& p : programs) {
    const HRESULT hr = Run(p);
    if (hr < 0) return hr;
  }
  return S_OK;
}

// Goes together with OnBus: bridged rows are board writes, so sending them under the sensor target
// would address the wrong registers.
ProgramTarget CmosLogicBoard::SensorTarget() const {
  return sensor_.bus == SensorBus::kBridge ? T::kBoard : T::kSensor;
}

RegRow CmosLogicBoard::OnBus(const RegRow& row) const {
  // A pause row is a wait and not a register, so it passes unbridged.
  return sensor_.bus == SensorBus::kBridge && row.reg != kPauseRegister ? Bridge(row.reg, row.value) : row;
}

HRESULT CmosLogicBoard::WriteSensorWord(uint16_t reg, uint16_t value) {
  if (sensor_.bus == SensorBus::kDirect) {
    return desc_.sensorWriteRequest ? usb_.SendWrite(desc_.sensorWriteRequest, value, reg, true)
                                    : requests_.WriteSensorRegister(reg, value);
  }
  const RegRow row = Bridge(reg, value);
  return requests_.WriteBoardRegister(row.reg, row.value);
}

HRESULT CmosLogicBoard::WriteShutter(const RowList<4>& shutter, uint32_t frameLength) {
  // The length is split over two 16-bit registers: 0x00012345 goes as 0x0001 and 0x2345.
  const RowList<2> frame(RegRow{desc_.frameLengthHigh, static_cast<uint16_t>(frameLength >> 16)},
                         RegRow{desc_.frameLengthLow, static_cast<uint16_t>(frameLength & 0xFFFF)});
  if (sensor_.bus == SensorBus::kBridge) {
    // Everything fits one list here: up to four shutter rows, two frame rows and the hold's
    // release. The frame rows are the board's own registers and are not bridged.
    RowList<7> rows;
    for (const RegRow& r : shutter) rows.Add(OnBus(r));
    for (const RegRow& r : frame) rows.Add(r);
    rows.Add(OnBus({sensor_.hold, 0}));
    return Run(Program(T::kBoard, E::kStops, rows));
  }
  Run(Program(T::kSensor, E::kEach, shutter));
  Run(Program(T::kBoard, E::kEach, frame));
  // The hold that the shutter rows raised is released last, after both values are in and whatever
  // the two programs returned; only this write's result is reported.
  return requests_.WriteSensorRegister(sensor_.hold, 0);
}

HRESULT CmosLogicBoard::WriteLineLength(uint16_t line) { return requests_.WriteBoardRegister(desc_.lineLength, line); }

void CmosLogicBoard::WriteCrop(uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
  const BoardCrop& c = desc_.crop;
  // Only the width is scaled: 1920 in units of 8 is written as 240, and a unit of 0 counts as 1.
  const RowList<4> crop(RegRow{c.width, static_cast<uint16_t>(w / (c.widthUnit ? c.widthUnit : 1))},
                        RegRow{c.height, h}, RegRow{c.left, left}, RegRow{c.top, top});
  Run(Program(T::kBoard, c.end, crop));
}

// The sensor is configured before it streams, and the gate opens last. Failures of the identifier
// poll, the readout and the window do not stop the sequence; those of the start rows and the
// stream-on rows do.
HRESULT CmosLogicBoard::BringUp(uint32_t res, bool skip, const std::function<void()>& window) {
  if (sensor_.startCheck) requests_.PollSensorIdentifier(sensor_.startCheck->reg, sensor_.startCheck->poll);
  HRESULT hr = Run(sensor_.start);
  if (hr < 0) return hr;
  if (sensor_.readouts.count) {
    const Readout& r = sensor_.readouts[res];
    Run(skip ? r.skipped : r.binned);
  }
  window();
  if ((hr = Run(sensor_.streamOn)) < 0) return hr;
  return requests_.OpenGate();
}

void CmosLogicBoard::Stop() {
  // The reverse of the bring-up: no more frames are let through before the sensor is stopped.
  requests_.CloseGate();
  Run(sensor_.stop);
}

CmosBoardSensor::CmosBoardSensor(CmosLogicBoard& board, const CmosSensor& sensor)
    : board_(board), sensor_(sensor), lineLength_(sensor.initialLine) {}

HRESULT CmosBoardSensor::Expose(uint32_t micros, uint32_t res, bool skip) {
  const uint32_t full = sensor_.frameLines[res];
  // Where the sensor reads only the window, the frame shrinks by the rows left out: 2250 lines
  // with a reduction of 1080 give 1170. The reduction is the one the last SetWindow stored.
  const uint32_t frame = SensorWindows(res) ? full - static_cast<uint32_t>(frameReduction_) : full;
  const double clockMHz = ExposureClockMHz(sensor_.exposureClock, sensor_.clockMHz, res, skip);
  // Uses the line length of the last Speed call, or the sensor's initial one before any, so a new
  // speed needs a new exposure to keep the same time.
  const uint32_t lines = ExposureLines(micros, clockMHz, lineLength_);
  const FrameShutter fs = ApplyShutterRule(lines, frame, sensor_.shutter);
  const RowList<4> shutter(RegRow{sensor_.hold, 1},
                           Wide(sensor_.shutterRegister, fs.shutter, 3, sensor_.shutterTopMask));
  return board_.WriteShutter(shutter, fs.frameLength);
}

HRESULT CmosBoardSensor::Gain(uint16_t percent) {
  const SensorGain& g = sensor_.gain;
  const uint16_t code = GainCode(percent, g.stepsPerDecade);
  // Without a hold the code goes out as one word; otherwise its bytes are framed by hold 1 and
  // hold 0 in one program.
  if (!g.held) return board_.WriteSensorWord(g.reg, code);
  RowList<6> rows(RegRow{sensor_.hold, 1}, Wide(g.reg, code, g.bytes, g.topMask), RegRow{sensor_.hold, 0});
  for (RegRow& r : rows) r = board_.OnBus(r);
  return board_.Run(Program(board_.SensorTarget(), E::kStops, rows));
}

HRESULT CmosBoardSensor::Speed(uint16_t level, uint32_t res, bool highBitDepth) {
  const bool wide = sensor_.wideLines.count && highBitDepth;
  const LineTable& t = wide ? sensor_.wideLines[res] : sensor_.lines[res];
  // A level past the table takes the fallback: with three entries, level 5 gives t.other.
  const uint16_t line = level < t.count ? t.bySpeed[level] : t.other;
  const bool follows = sensor_.lineFollowsWindow && SensorWindows(res);
  // A line of 1100 with a reduction of 100 becomes 1000. The value is stored before the write, so
  // Expose counts with it whatever that write returns.
  lineLength_ = static_cast<uint16_t>(line - (follows ? static_cast<uint16_t>(lineReduction_) : 0));
  return board_.WriteLineLength(static_cast<uint16_t>(lineLength_));
}

bool CmosBoardSensor::NormalizeRegion(RECT* rect, uint32_t res, uint32_t rowWidth, uint32_t rowHeight) const {
  if (!sensor_.roi) return false;
  NormalizeRoiRule(rect, *sensor_.roi, res, rowWidth, rowHeight);
  return true;
}

bool CmosBoardSensor::SwitchReadout(bool skip) {
  if (!sensor_.readouts.count) return false;
  // The last readout is the binned one, whatever the current resolution; the check above keeps
  // count - 1 from wrapping. True says the sensor has readouts, not that the rows arrived.
  const Readout& binned = sensor_.readouts[sensor_.readouts.count - 1u];
  board_.Run(skip ? binned.skipped : binned.binned);
  return true;
}

HRESULT CmosBoardSensor::Window(const RECT* rect, uint32_t res, uint32_t rowWidth, uint32_t rowHeight,
                                const std::function<HRESULT()>& speed) {
  // A null rectangle becomes an all-zero one, which stands for the whole window.
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, rowWidth, rowHeight);
  return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                   static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), res, speed);
}

// Where the sensor reads only the window, its window registers and the
// board's crop from the rule's start; otherwise the board crops the window
// out of the whole frame.
HRESULT CmosBoardSensor::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint32_t res,
                                   const std::function<HRESULT()>& speed) {
  const WindowRule& rule = sensor_.windows[res];
  uint16_t left = rule.cropLeft, top = rule.cropTop;
  if (rule.sensorWindows) {
    const SensorWindow& s = sensor_.sensorWindow;
    // Room for the optional lead row and two rows for each of the four values.
    RowList<9> rows;
    if (s.lead.reg) rows.Add(s.lead);
    rows.Add(Wide(s.top, static_cast<uint16_t>(y + s.firstRow), 2, s.rowMask));
    rows.Add(Wide(s.height, h, 2, s.rowMask));
    rows.Add(Wide(s.left, static_cast<uint16_t>(x + s.firstColumn), 2, s.columnMask));
    rows.Add(Wide(s.width, w, 2, s.columnMask));
    for (RegRow& r : rows) r = board_.OnBus(r);
    board_.Run(Program(board_.SensorTarget(), E::kQuiet, rows));
    // The columns and rows not read: a full width of 3840 and a window of 1920 leave 1920. The
    // crop stays at the rule's start, since the sensor has already applied x and y.
    lineReduction_ = sensor_.fullWidth - w;
    frameReduction_ = sensor_.fullHeight - h;
  } else {
    // The board does the cropping, so the offset is added to the rule's start: 12 and an x of 100
    // give 112. The sensor still reads whole frames, hence no reductions.
    left = static_cast<uint16_t>(left + x);
    top = static_cast<uint16_t>(top + y);
    lineReduction_ = frameReduction_ = 0;
  }
  board_.WriteCrop(w, h, left, top);
  // Comes last because Speed reads the line reduction set above.
  return speed();
}

}  // namespace vantrel
