// The family's shared bodies for the cameras that keep a class of their
// own, compiled once: the transport (C2630, speaking the board's block
// protocol of board/c2630_board.h), the transport camera they derive from,
// the chip's timing record and window group, and the hooks of the windowed
// cameras.
#include "models/c2630/c2630.h"

#include "base/trace.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/boards/c2630_requests.h"
#include "models/c2630/bridge_window_camera.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/c2630/window_pending.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"

namespace vantrel {
namespace {

using namespace c2630req;  // NOLINT: the family's requests

// The window hook gives the identifier up once more than 2000 ms have
// passed, whatever the start-up's limit.
constexpr uint32_t kWindowChipTimeoutMs = 2001;

}  // namespace

// The board's block protocol (board/c2630_board.h) on this transport.
C2630Protocol C2630::Protocol() { return C2630Protocol(*this, boards::kC2630, GetRegReadRequest()); }

HRESULT C2630::Set2630Format(uint16_t a, uint16_t b) { return Protocol().Format(a, b); }
HRESULT C2630::bWrite2630(uint16_t reg, uint16_t value) { return Protocol().WriteBridge(reg, value); }
uint8_t C2630::bIsBulkStop() { return Protocol().BulkStopped(); }

HRESULT C2630::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

HRESULT C2630::SetRealtime(bool on) { return bWriteReg(boards::kC2630.cmos.realtime, on ? 1 : 0); }          // 50
HRESULT C2630::bLegacyInit(uint8_t step) { return Protocol().LegacyStep(step); }                             // 143
bool C2630::OnGrabPacket(GrabPlan& plan, uint32_t slot, void*) { return Protocol().TakeBlock(plan, slot); }  // 148
void C2630::bLegacyFini() { Protocol().LegacyFinish(); }                                                     // 151

bool C2630::WaitForChipId(const ChipIdWait& w, bool startUp, uint16_t* last) {
  return Protocol().WaitForChipId(w, startUp, last);
}

void C2630::TraceChipTimeout(const ChipIdWait& w, const char* caller, uint16_t last) {
  C2630Protocol::TraceChipTimeout(w, caller, last);
}

// The transport camera (c2630_usb_camera.h).

C2630UsbCamera::C2630UsbCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, uint32_t requestSlots)
    : C2630(nullptr, c2630usb::kFrameEndpoint, model, cfg, path, requestSlots, c2630usb::kBlockPlan),
      PlUsb<C2630UsbCamera>(model, cfg) {}

HRESULT C2630UsbCamera::OpenUSB() { return PlainOpen(*this); }  // PlBase 1

bool C2630UsbCamera::DeferDefectInit() { return blockPlan != 0; }  // PlBase 6

bool C2630UsbCamera::FastLink() const { return Cam::model && (Cam::model->flag & c2630usb::kFastLink) != 0; }

HRESULT C2630UsbCamera::WriteBridge(const RegProgram& p) { return Protocol().WriteBridge(p); }

void C2630UsbCamera::WriteTiming2630(const Timing2630& t, bool masked) {
  C2630Protocol bridge = Protocol();
  c2630usb::WriteTiming(bridge, t, masked);
}

void c2630usb::WriteTiming(C2630Protocol& bridge, const Timing2630& t, bool masked) {
  namespace ch = chip2630;
  const uint16_t four = masked ? 0x0F : 0xFF, two = masked ? 0x03 : 0xFF;
  const RowList<27> rows(Wide(ch::kLineLength, t.lineLength, 2, four), Wide(ch::kHBlank, t.hBlank, 2, two),
                         Wide(ch::kFrameLength, t.frameLength, 2, four), Wide(ch::kVBlank, t.vBlank, 2, two),
                         Wide(ch::kWordA, t.wordA, 2, four), RegRow{ch::kWindowMode, ch::kWindowModeValue},
                         Wide(ch::kWordB, t.wordB, 2, four), Wide(ch::kWordC, t.wordC, 2, four),
                         Wide(ch::kWordD, t.wordD, 2), Wide(ch::kWordE, t.wordE, 2), Wide(ch::kXStart, t.xStart, 2),
                         Wide(ch::kYStart, t.yStart, 2), Wide(ch::kWidth, t.width, 2), Wide(ch::kHeight, t.height, 2));
  bridge.WriteBridge(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows));
}

void C2630UsbCamera::WriteChipWindow(uint32_t x, uint32_t y, uint16_t w, uint16_t h) {
  C2630Protocol bridge = Protocol();
  c2630usb::WriteChipWindow(bridge, x, y, w, h);
}

void c2630usb::WriteChipWindow(C2630Protocol& bridge, uint32_t x, uint32_t y, uint16_t w, uint16_t h) {
  namespace ch = chip2630;
  const RowList chip(RegRow{ch::kWindowMode, ch::kWindowModeValue}, Wide(ch::kXStart, x, 2), Wide(ch::kYStart, y, 2),
                     Wide(ch::kWidth, w, 2), Wide(ch::kHeight, h, 2));
  bridge.WriteBridge(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, chip));
}

// The windowed cameras (bridge_window_camera.h).

BridgeWindowCamera::BridgeWindowCamera(const CamModel* model, Implcfg* cfg, const char16_t* path,
                                       const BridgeWindowSteps& steps, const ChipIdWait& chip, uint32_t requestSlots)
    : C2630UsbCamera(model, cfg, path, requestSlots), steps_(steps), chip_(chip) {}

HRESULT BridgeWindowCamera::NormalizeRoi(RECT* rect) {  // 25
  const ResolutionRow* row = Row();
  NormalizeRoiRule(rect, steps_.roi, PlBase::resolution, row ? row->width : 0, row ? row->height : 0);
  return S_OK;
}

HRESULT BridgeWindowCamera::StillSwitch(uint32_t res, int32_t entering, int32_t) {  // ICam 196
  PlBase::resolution = still_.Target(PlBase::resolution, res, entering);
  bLegacyInit(kStopStep);
  StillStopped();
  InitSensor();
  WriteStillOpening();
  PlBase::CallExpoProcGain();
  WriteStillClosing();
  return bLegacyInit(kStreamStep);
}

HRESULT BridgeWindowCamera::WriteRoi(const RECT* rect) {  // 156
  const ResolutionRow* row = Row();
  const uint32_t rw = row ? row->width : 0, rh = row ? row->height : 0;
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, rw, rh);
  const uint16_t w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
  bLegacyInit(kStopStep);
  if (steps_.settleMs) host::SleepMs(steps_.settleMs);
  Set2630Format(w, h);
  bLegacyInit(kSetupStep);
  WriteChipProgram();
  uint16_t last = 0;
  ChipIdWait wait = chip_;
  wait.timeoutMs = kWindowChipTimeoutMs;
  if (steps_.waitsForChip && !WaitForChipId(wait, false, &last)) {
    C2630::TraceChipTimeout(chip_, "WriteRoi", last);
    bLegacyInit(kStreamStep);
    return kChipIdTimeout;
  }
  WriteWindowLists();
  const int32_t x = steps_.xFromRight ? static_cast<int32_t>(rw) - r.right : r.left;
  SetWindow(w, h, static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
  if (steps_.gainFirst) PlBase::CallExpoProcGain();
  WriteWindowClosing();
  if (!steps_.gainFirst) PlBase::CallExpoProcGain();
  bLegacyInit(kStreamStep);
  return S_OK;
}

const ResolutionRow* BridgeWindowCamera::Row() const { return ResolutionRowOf(Cam::model, PlBase::resolution); }

BridgeWindowCamera::Size BridgeWindowCamera::ResolutionSize() const {
  const ResolutionRow* row = Row();
  return {static_cast<uint16_t>(row ? row->width : 0), static_cast<uint16_t>(row ? row->height : 0)};
}

HRESULT BridgeWindowCamera::StartChip(const Size& size) {
  HRESULT hr = Set2630Format(size.w, size.h);
  if (hr < 0 || (hr = bLegacyInit(kSetupStep)) < 0 || (hr = WriteChipProgram()) < 0) return hr;
  return CheckChip() ? S_OK : kChipIdTimeout;
}

bool BridgeWindowCamera::CheckChip() {
  uint16_t last = 0;
  if (WaitForChipId(chip_, true, &last)) return true;
  C2630::TraceChipTimeout(chip_, "InitSensor", last);
  return false;
}

HRESULT BinSkipWindowCamera::SetBinSkipMode(int32_t) { return MarkWindowPending(*this); }  // 31

}  // namespace vantrel
