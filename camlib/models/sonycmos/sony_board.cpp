/*
 * Gives the cameras on the Sony boards their common steps: opening, window, gate, trigger and
 * speed. The settings live in the PlBase that Pl() returns and the sizes in the catalogue row of
 * the current resolution, so these methods look both up at each call and keep no copies. Register
 * lists go through Run, which sends each row either to the board or over I2C to the sensor. A
 * camera opens the board first, then writes mode and depth, and lets frames through the gate last.
 */
#include "models/sonycmos/sony_board.h"

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"

namespace vantrel {
namespace {

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;

}  // namespace

SonyBoardBase::SonyBoardBase(const SonyBoardSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : CSonyCmos(nullptr, sensor.frameEndpoint, model, cfg, path, 4, 0),
      sensor_(sensor),
      lineLength_(sensor.initialLine) {}

uint8_t SonyBoardBase::Resolution() { return Pl().resolution; }

// 0 when the model has no row for the resolution, which callers then take as the size.
uint32_t SonyBoardBase::RowWidth() {
  const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
  return row ? row->width : 0;
}

uint32_t SonyBoardBase::RowHeight() {
  const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
  return row ? row->height : 0;
}

bool SonyBoardBase::HighBitDepth() { return Pl().IsHighBitDepth(); }

// False without a model. As a bool it can also index a table by link, 0 for USB 2.0 and 1 for
// faster.
bool SonyBoardBase::Link() const { return Cam::model && (Cam::model->flag & kLinkBits) != 0; }

HRESULT SonyBoardBase::ReapplySpeed() { return Pl().SetSpeed(Pl().speed, true); }

HRESULT SonyBoardBase::WriteRoi(const RECT* rect) {  // 156
  // A null rectangle is passed on as all zeros, the form that asks for the whole window.
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
  SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
            static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  return S_OK;
}

// Like WriteRoi, but the column offset counts from the right edge: in a row 4000 wide, a window
// from 1000 to 3000 gets 4000 - 3000 = 1000, and one from 0 to 3000 also gets 1000.
HRESULT SonyBoardBase::WriteRoiFromRight(const RECT* rect) {
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
  SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
            static_cast<uint16_t>(static_cast<int32_t>(RowWidth()) - r.right), static_cast<uint16_t>(r.top));
  return S_OK;
}

HRESULT SonyBoardBase::Run(const RegProgram& p) {
  return RunProgramWith(p, [this](ProgramTarget target, uint16_t reg, uint16_t value) {
    return target == ProgramTarget::kBoard ? bWriteReg(reg, value) : bWriteSonyI2C(reg, value);
  });
}

// Always shuts the gate before writing n, so Gate(0xFFFF) restarts an open gate. If the shutting
// write fails, n is never written.
HRESULT SonyBoardBase::Gate(uint16_t n) {
  const HRESULT hr = bWriteReg(sonyreg::kGate, 0);
  if (hr < 0) return hr;
  if (sensor_.gatePauseMs) host::SleepMs(sensor_.gatePauseMs);
  return bWriteReg(sonyreg::kGate, n);
}

void SonyBoardBase::SetTriggerMode() {  // 22
  Trigger(triggerMode ? 0 : 0xFFFF);
  host::SleepMs(20);
  bFifoReset();
  host::SleepMs(30);
}

// Same trigger choice as SetTriggerMode, followed by DdrFlush in place of the FIFO reset and its
// pause.
void SonyBoardBase::GateTriggerMode() {
  Trigger(triggerMode ? 0 : 0xFFFF);
  host::SleepMs(20);
  DdrFlush();
}

// Without a window of the model's own: the family's even rectangle.
HRESULT SonyBoardBase::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

HRESULT SonyBoardBase::SetRealtime(bool on) {  // 50
  realtime_ = on;
  return bWriteReg(sonyreg::kRealtime, on ? 1 : 0);
}

HRESULT SonyBoardBase::GetFpgaVersion(uint16_t* version) {  // 146
  if (!version) return E_POINTER;
  return bReadReg(sonyreg::kFpgaVersion, version);
}

HRESULT SonyBoardBase::OpenBoard() {
  // With openEndsStopped set, the chip check in sensor_.open is not run at all.
  if (!sensor_.openEndsStopped) return OpenWithChipCheck(*this, sensor_.open);
  const HRESULT hr = bOpenUSB(false, false);
  return hr < 0 ? hr : bLegacyInit(0);
}

HRESULT SonyBoardBase::WriteModeAndDepth() {
  const RegRow rows[] = {vantrel::Pause(50),
                         {sonyreg::kBinMode, Resolution()},
                         vantrel::Pause(10),
                         {sonyreg::kHighBitDepth, static_cast<uint16_t>(HighBitDepth() ? 1 : 0)}};
  return Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
}

// Opens the gate for 600 ms and shuts it again; outside trigger mode it is then reopened. With
// stops false, gate failures are passed over and the result is S_OK.
HRESULT SonyBoardBase::RunInGate(bool stops) {
  HRESULT hr = Gate(0xFFFF);
  if (stops && hr < 0) return hr;
  host::SleepMs(600);
  hr = Gate(0);
  if (stops && hr < 0) return hr;
  if (!triggerMode) {
    hr = Gate(0xFFFF);
    if (stops && hr < 0) return hr;
  }
  return S_OK;
}

}  // namespace vantrel
