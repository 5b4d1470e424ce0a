#include "models/cmos/cmos_board.h"

#include "device/caps.h"
#include "device/pl_base.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

}  // namespace

CmosBoardBase::CmosBoardBase(const CmosSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : CCmos(nullptr, 2, model, cfg, path, 4, 0),
      sensor_(sensor),
      board_(*sensor.board),
      lineLength_(sensor.initialLine) {}

uint8_t CmosBoardBase::Resolution() { return Pl().resolution; }

const ResolutionRow* CmosBoardBase::Row() { return ResolutionRowOf(Cam::model, Resolution()); }

uint32_t CmosBoardBase::RowWidth() { return Row() ? Row()->width : 0; }
uint32_t CmosBoardBase::RowHeight() { return Row() ? Row()->height : 0; }

HRESULT CmosBoardBase::ReapplySpeed() {
  PlBase& pl = Pl();
  return pl.SetSpeed(pl.speed, true);
}

bool CmosBoardBase::SensorWindows() { return sensor_.windows[Resolution()].sensorWindows; }

ProgramTarget CmosBoardBase::BusTarget() const { return sensor_.bus == SensorBus::kBridge ? T::kBoard : T::kSensor; }

RegRow CmosBoardBase::OnBus(const RegRow& row) const {
  return sensor_.bus == SensorBus::kBridge && row.reg != kPauseRegister ? Bridge(row.reg, row.value) : row;
}

// One sensor register, its value whole: through the bridge it is added to
// the bridge word.
HRESULT CmosBoardBase::WriteSensorWord(uint16_t reg, uint16_t value) {
  if (sensor_.bus == SensorBus::kDirect) return bWriteSensor(reg, value);
  const RegRow row = Bridge(reg, value);
  return bWriteFPGA(row.reg, row.value);
}

// The sensor's register hold around the shutter, then the board's frame
// length. Through the bridge the whole sequence is one board table that
// stops at a failure; written directly, every write goes and the hold's
// release is the result.
HRESULT CmosBoardBase::WriteShutter(const FrameShutter& fs) {
  const RowList<4> shutter(RegRow{sensor_.hold, 1},
                           Wide(sensor_.shutterRegister, fs.shutter, 3, sensor_.shutterTopMask));
  const RowList<2> frame(RegRow{board_.frameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                         RegRow{board_.frameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)});
  if (sensor_.bus == SensorBus::kBridge) {
    RowList<7> rows;
    for (const RegRow& r : shutter) rows.Add(OnBus(r));
    for (const RegRow& r : frame) rows.Add(r);
    rows.Add(OnBus({sensor_.hold, 0}));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }
  RunProgram(*this, Program(T::kSensor, E::kEach, shutter));
  RunProgram(*this, Program(T::kBoard, E::kEach, frame));
  return bWriteSensor(sensor_.hold, 0);
}

HRESULT CmosBoardBase::SetExpoTime(uint32_t time) {  // 13
  const uint32_t full = sensor_.frameLines[Resolution()];
  const uint32_t frame = SensorWindows() ? full - static_cast<uint32_t>(frameReduction_) : full;
  const double clockMHz = ExposureClockMHz(sensor_.exposureClock, sensor_.clockMHz, Resolution(), Pl().skip);
  const uint32_t lines = ExposureLines(time, clockMHz, lineLength_);
  return WriteShutter(ApplyShutterRule(lines, frame, sensor_.shutter));
}

HRESULT CmosBoardBase::SetExpoGain(uint16_t gain) {  // 14
  const SensorGain& g = sensor_.gain;
  const uint16_t code = GainCode(gain, g.stepsPerDecade);
  if (!g.held) return WriteSensorWord(g.reg, code);
  RowList<6> rows(RegRow{sensor_.hold, 1}, Wide(g.reg, code, g.bytes, g.topMask), RegRow{sensor_.hold, 0});
  for (RegRow& r : rows) r = OnBus(r);
  return RunProgram(*this, Program(BusTarget(), E::kStops, rows));
}

HRESULT CmosBoardBase::SetSpeed(uint16_t level) {  // 16
  const bool wide = sensor_.wideLines.count && Pl().IsHighBitDepth();
  const LineTable& t = wide ? sensor_.wideLines[Resolution()] : sensor_.lines[Resolution()];
  const uint16_t line = level < t.count ? t.bySpeed[level] : t.other;
  const bool follows = sensor_.lineFollowsWindow && SensorWindows();
  lineLength_ = static_cast<uint16_t>(line - (follows ? static_cast<uint16_t>(lineReduction_) : 0));
  return bWriteFPGA(board_.lineLength, static_cast<uint16_t>(lineLength_));
}

HRESULT CmosBoardBase::NormalizeRoi(RECT* rect) {  // 25
  if (sensor_.roi)
    NormalizeRoiRule(rect, *sensor_.roi, Resolution(), RowWidth(), RowHeight());
  else
    NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

// A switch of the sampling writes the binned resolution's readout of the new
// sampling, then the exposure again with the clock that sampling counts in.
HRESULT CmosBoardBase::SetBinSkipMode(int32_t mode) {  // 31
  if (!sensor_.readouts.count) return CCmos::SetBinSkipMode(mode);
  const Readout& binned = sensor_.readouts[sensor_.readouts.count - 1u];
  RunProgram(*this, Pl().skip ? binned.skipped : binned.binned);
  return Pl().ExpoProcTime(true);
}

HRESULT CmosBoardBase::SetRealtime(bool on) { return bWriteReg(board_.realtime, on ? 1 : 0); }  // 50

uint32_t CmosBoardBase::GetCaps() {  // 3
  return BoardCapsOf(*this, board_.caps);
}

HRESULT CmosBoardBase::GetFpgaVersion(uint16_t* version) {  // 146
  return board_.fpgaVersionRegister ? GetStoredFpgaVersion(*this, version) : CUsb::GetFpgaVersion(version);
}

HRESULT CmosBoardBase::WriteRoi(const RECT* rect) { return sensor_.roi ? WriteWindow(rect) : S_OK; }  // 156

// An all-zero rectangle is the whole window of the current resolution.
HRESULT CmosBoardBase::WriteWindow(const RECT* rect) {
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
  return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                   static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
}

HRESULT CmosBoardBase::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const WindowRule& rule = sensor_.windows[Resolution()];
  uint16_t left = rule.cropLeft, top = rule.cropTop;
  if (rule.sensorWindows) {
    const SensorWindow& s = sensor_.sensorWindow;
    RowList<9> rows;
    if (s.lead.reg) rows.Add(s.lead);
    rows.Add(Wide(s.top, static_cast<uint16_t>(y + s.firstRow), 2, s.rowMask));
    rows.Add(Wide(s.height, h, 2, s.rowMask));
    rows.Add(Wide(s.left, static_cast<uint16_t>(x + s.firstColumn), 2, s.columnMask));
    rows.Add(Wide(s.width, w, 2, s.columnMask));
    for (RegRow& r : rows) r = OnBus(r);
    RunProgram(*this, Program(BusTarget(), E::kQuiet, rows));
    lineReduction_ = sensor_.fullWidth - w;
    frameReduction_ = sensor_.fullHeight - h;
  } else {
    left = static_cast<uint16_t>(left + x);
    top = static_cast<uint16_t>(top + y);
    lineReduction_ = frameReduction_ = 0;
  }
  const BoardCrop& c = board_.crop;
  const RowList<4> crop(RegRow{c.width, static_cast<uint16_t>(w / (c.widthUnit ? c.widthUnit : 1))},
                        RegRow{c.height, h}, RegRow{c.left, left}, RegRow{c.top, top});
  RunProgram(*this, Program(T::kBoard, c.end, crop));
  return ReapplySpeed();
}

HRESULT CmosBoardBase::OpenBoard() {
  HRESULT hr = bOpenUSB(board_.legacyInit, false);
  if (hr < 0) return hr;
  if (sensor_.chipPoll && (hr = ChipPollAtOpen(*this, board_.chipRegister, *sensor_.chipPoll)) < 0) return hr;
  if (board_.fpgaVersionRegister) return bReadFPGA(board_.fpgaVersionRegister, &fpgaVersion);
  return hr;
}

// The sensor programmed completely, the window of the resolution's row, and
// the stream gate opened last: a program that stops ends the start-up with
// the gate closed.
HRESULT CmosBoardBase::BringUp() {
  if (sensor_.startCheck) PollSensorId(*this, sensor_.startCheck->reg, sensor_.startCheck->poll);
  HRESULT hr = RunPrograms(*this, sensor_.start);
  if (hr < 0) return hr;
  if (sensor_.readouts.count) {
    const Readout& r = sensor_.readouts[Resolution()];
    RunProgram(*this, Pl().skip ? r.skipped : r.binned);
  }
  WriteWindow(nullptr);
  if ((hr = RunPrograms(*this, sensor_.streamOn)) < 0) return hr;
  return OpenStreamGate(*this);
}

// Every write of the stop goes, failing or not.
void CmosBoardBase::StopSensor() {
  RunProgram(*this, kGateClosed);
  RunProgram(*this, sensor_.stop);
}

// The camera of every model that is its description alone.
class CmosCamera : public CmosBoard<CmosCamera> {
 public:
  CmosCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CmosSensor& sensor)
      : CmosBoard(sensor, model, cfg, path) {}
};

ICam* NewCmosCamera(const CmosSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CmosCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
