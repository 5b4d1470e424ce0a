/*
 * Reprograms the bridge chip and the sensor around a stopped stream, for a new window or a still,
 * and holds the first steps of a start-up. The order is fixed here, while the derived camera
 * supplies the register writes through virtual steps. Sizes come from the catalogue row of the
 * current resolution, so the resolution has to be set before a step runs; without a row they are
 * 0.
 */
#include "models/c2630/bridge_window_camera.h"

#include "host/clock.h"
#include "models/c2630/c2630_requests.h"
#include "models/c2630/window_pending.h"

namespace vantrel {
namespace {

// The hook gives the identifier up once more than 2000 ms have passed,
// whatever the start-up's limit.
constexpr uint32_t kWindowChipTimeoutMs = 2001;

}  // namespace

BridgeWindowCamera::BridgeWindowCamera(const CamModel* model, Implcfg* cfg, const char16_t* path,
                                       const BridgeWindowSteps& steps, const ChipIdWait& chip, uint32_t requestSlots)
    : C2630UsbCamera(model, cfg, path, requestSlots), steps_(steps), chip_(chip) {}

HRESULT BridgeWindowCamera::NormalizeRoi(RECT* rect) {
  const ResolutionRow* row = Row();
  NormalizeRoiRule(rect, steps_.roi, PlBase::resolution, row ? row->width : 0, row ? row->height : 0);
  return S_OK;
}

HRESULT BridgeWindowCamera::StillSwitch(uint32_t res, int32_t entering, int32_t) {
  // Set first, because the start-up below programs the sensor for the current resolution.
  PlBase::resolution = still_.Target(PlBase::resolution, res, entering);
  bLegacyInit(c2630req::kStopStep);
  StillStopped();
  InitSensor();
  WriteStillOpening();
  PlBase::CallExpoProcGain();
  WriteStillClosing();
  // The stream step is sent whatever the start-up gave, and its result alone is returned.
  return bLegacyInit(c2630req::kStreamStep);
}

HRESULT BridgeWindowCamera::WriteRoi(const RECT* rect) {
  const ResolutionRow* row = Row();
  const uint32_t rw = row ? row->width : 0, rh = row ? row->height : 0;
  // A null rectangle becomes all zeros here and so also selects the whole frame.
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, rw, rh);
  const uint16_t w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
  bLegacyInit(c2630req::kStopStep);
  if (steps_.settleMs) host::SleepMs(steps_.settleMs);
  Set2630Format(w, h);
  bLegacyInit(c2630req::kSetupStep);
  WriteChipProgram();
  uint16_t last = 0;
  // A copy takes the hook's own limit, leaving the start-up's wait as described.
  ChipIdWait wait = chip_;
  wait.timeoutMs = kWindowChipTimeoutMs;
  if (steps_.waitsForChip && !WaitForChipId(wait, false, &last)) {
    C2630::TraceChipTimeout(chip_, "WriteRoi", last);
    bLegacyInit(c2630req::kStreamStep);
    return kChipIdTimeout;
  }
  WriteWindowLists();
  // With a frame 2048 wide and a window from 100 to 740, counting from the right gives 2048 - 740
  // = 1308, otherwise 100.
  const int32_t x = steps_.xFromRight ? static_cast<int32_t>(rw) - r.right : r.left;
  SetWindow(w, h, static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
  if (steps_.gainFirst) PlBase::CallExpoProcGain();
  WriteWindowClosing();
  if (!steps_.gainFirst) PlBase::CallExpoProcGain();
  bLegacyInit(c2630req::kStreamStep);
  return S_OK;
}

const ResolutionRow* BridgeWindowCamera::Row() const { return ResolutionRowOf(Cam::model, PlBase::resolution); }

BridgeWindowCamera::Size BridgeWindowCamera::ResolutionSize() const {
  const ResolutionRow* row = Row();
  return {static_cast<uint16_t>(row ? row->width : 0), static_cast<uint16_t>(row ? row->height : 0)};
}

HRESULT BridgeWindowCamera::StartChip(const Size& size) {
  HRESULT hr = Set2630Format(size.w, size.h);
  // The chain stops at the first negative result, so the identifier is polled only after the
  // chip's program went through.
  if (hr < 0 || (hr = bLegacyInit(c2630req::kSetupStep)) < 0 || (hr = WriteChipProgram()) < 0) return hr;
  return CheckChip() ? S_OK : kChipIdTimeout;
}

bool BridgeWindowCamera::CheckChip() {
  uint16_t last = 0;
  if (WaitForChipId(chip_, true, &last)) return true;
  C2630::TraceChipTimeout(chip_, "InitSensor", last);
  return false;
}

HRESULT BinSkipWindowCamera::SetBinSkipMode(int32_t) { return MarkWindowPending(*this); }

}  // namespace vantrel
