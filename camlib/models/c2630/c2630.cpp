#include "models/c2630/c2630.h"

#include "base/trace.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/c2630/c2630_requests.h"
#include "models/core/sensor_rules.h"

namespace vantrel {
namespace {

using namespace c2630req;  // NOLINT: the family's requests

// Boards below this revision take fixed waits where later ones report the
// stream's stop.
constexpr uint16_t kReportingRevision = 2;
constexpr uint32_t kStepWaitMs[] = {20, 10, 150};  // after steps 2, 3 and 4
constexpr uint32_t kFinishWaitMs = 150;
constexpr uint32_t kBulkStopPolls = 100;
constexpr uint32_t kBulkStopPollMs = 10;
constexpr uint16_t kChipReadBytes = 3;

}  // namespace

HRESULT C2630::Set2630Format(uint16_t a, uint16_t b) {
  LOG_DEBUG("%s: %hu, %hu", "Set2630Format", a, b);
  const HRESULT hr = VenReq({kOut, kFormat, a, b}, nullptr, 0, nullptr, true);
  if (revision < kReportingRevision) host::SleepMs(20);
  return hr;
}

HRESULT C2630::bWrite2630(uint16_t reg, uint16_t value) {
  return VenReq({kOut, kBridgeWrite, value, reg}, nullptr, 0, nullptr, true);
}

uint8_t C2630::bIsBulkStop() {
  LOG_VERBOSE("%s: <--", "bIsBulkStop");
  host::SleepMs(kBulkStopPollMs);
  uint8_t stopped = 0;
  if (VenReq({kIn, kBulkStopped, 0, 0}, &stopped, 1, nullptr, true) < 0) stopped = 0;
  LOG_VERBOSE("%s: -->, %hhu", "bIsBulkStop", stopped);
  return stopped;
}

HRESULT C2630::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

HRESULT C2630::SetRealtime(bool on) { return bWriteReg(cmosreg::kRealtime, on ? 1 : 0); }  // 50

HRESULT C2630::bLegacyInit(uint8_t step) {  // 143
  if (step < kFirstSentStep) return S_FALSE;
  LOG_DEBUG("%s: %hhu", "bLegacyInit", step);
  const HRESULT hr = VenReq({kOut, kLegacyStep, step, kLegacyStepIndex}, nullptr, 0, nullptr, true);
  if (hr < 0) return hr;
  if (revision < kReportingRevision) {
    if (step <= kStopStep) host::SleepMs(kStepWaitMs[step - kFirstSentStep]);
  } else if (step == kStopStep) {
    WaitForBulkStop();
  }
  return S_OK;
}

bool C2630::OnGrabPacket(GrabPlan& plan, uint32_t slot, void*) {  // 148
  return TakeBlock(plan, slot, CheckBlock2630(plan, plan.read[slot]));
}

void C2630::bLegacyFini() {  // 151
  LOG_DEBUG("%s", "bLegacyFini");
  VenReq({kOut, kLegacyFinish, 0, 0}, nullptr, 0, nullptr, true);
  if (revision < kReportingRevision) {
    host::SleepMs(kFinishWaitMs);
    return;
  }
  WaitForBulkStop();
}

bool C2630::WaitForChipId(const ChipIdWait& w, bool startUp, uint16_t* last) {
  const bool any = startUp && w.named && LogOn(kFlagBareOpen);
  const IdPoll poll = {w.id, 0, w.timeoutMs, w.sleepBeforeMs, w.sleepAfterMissMs};
  uint16_t good = 0;
  const auto readReg = [&](uint16_t reg, uint8_t* reply) {
    return VenReq({kIn, GetRegReadRequest(), 0, reg}, reply, kChipReadBytes, nullptr, true) >= 0;
  };
  const auto read = [&](uint16_t* value) {
    uint8_t reply[kChipReadBytes] = {}, low[kChipReadBytes] = {};
    bool ok = readReg(w.reg, reply);
    if (w.lowReg) {
      ok = readReg(w.lowReg, low) && ok;
      reply[1] = low[0];
    }
    const uint16_t id = ok ? static_cast<uint16_t>(reply[0] << 8 | reply[1]) : 0;
    if (ok) good = id;
    *last = w.named ? good : id;
    *value = any ? w.id : static_cast<uint16_t>(id & w.mask);
    if (startUp && w.named && *value != w.id)
      LOG_DEBUG("%s: chipid mismatch, chipid = 0x%04hx, id = 0x%04hx", "InitSensor", id, w.id);
  };
  return PollForId(poll, read, nullptr);
}

void C2630::TraceChipTimeout(const ChipIdWait& w, const char* caller, uint16_t last) {
  if (w.named)
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx", caller, last, w.id);
  else
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", caller, last);
}

void C2630::WaitForBulkStop() {
  for (uint32_t i = 0; i < kBulkStopPolls; ++i)
    if (bIsBulkStop() == 1) return;
}

}  // namespace vantrel
