#include "models/board/c2630_board.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/bare_frame.h"
#include "usb/grab_plan.h"

namespace vantrel {
namespace {

using namespace c2630req;  // NOLINT: the family's requests

constexpr uint16_t kChipReadBytes = 3;
constexpr HRESULT kChipTimedOut = static_cast<HRESULT>(0x8007001Fu);

}  // namespace

HRESULT C2630Protocol::Format(uint16_t a, uint16_t b) {
  LOG_DEBUG("%s: %hu, %hu", "Set2630Format", a, b);
  const HRESULT hr = usb_.VenReq({kOut, kFormat, a, b}, nullptr, 0, nullptr, true);
  if (usb_.revision < desc_.reportingRevision) host::SleepMs(desc_.formatWaitMs);
  return hr;
}

HRESULT C2630Protocol::WriteBridge(uint16_t reg, uint16_t value) {
  return usb_.VenReq({kOut, kBridgeWrite, value, reg}, nullptr, 0, nullptr, true);
}

HRESULT C2630Protocol::WriteBridge(const RegProgram& p) {
  return RunProgramWith(p, [this](ProgramTarget, uint16_t reg, uint16_t value) { return WriteBridge(reg, value); });
}

uint8_t C2630Protocol::BulkStopped() {
  LOG_VERBOSE("%s: <--", "bIsBulkStop");
  host::SleepMs(desc_.bulkStopPollMs);
  uint8_t stopped = 0;
  if (usb_.VenReq({kIn, kBulkStopped, 0, 0}, &stopped, 1, nullptr, true) < 0) stopped = 0;
  LOG_VERBOSE("%s: -->, %hhu", "bIsBulkStop", stopped);
  return stopped;
}

HRESULT C2630Protocol::LegacyStep(uint8_t step) {
  if (step < kFirstSentStep) return S_FALSE;
  LOG_DEBUG("%s: %hhu", "bLegacyInit", step);
  const HRESULT hr = usb_.VenReq({kOut, kLegacyStep, step, kLegacyStepIndex}, nullptr, 0, nullptr, true);
  if (hr < 0) return hr;
  if (usb_.revision < desc_.reportingRevision) {
    if (step <= kStopStep) host::SleepMs(desc_.stepWaitMs[step - kFirstSentStep]);
  } else if (step == kStopStep) {
    WaitForBulkStop();
  }
  return S_OK;
}

void C2630Protocol::LegacyFinish() {
  LOG_DEBUG("%s", "bLegacyFini");
  usb_.VenReq({kOut, kLegacyFinish, 0, 0}, nullptr, 0, nullptr, true);
  if (usb_.revision < desc_.reportingRevision) {
    host::SleepMs(desc_.finishWaitMs);
    return;
  }
  WaitForBulkStop();
}

HRESULT C2630Protocol::ReadSensor(uint16_t reg, uint8_t* reply) {
  return usb_.VenReq({kIn, readRequest_, 0, reg}, reply, kChipReadBytes, nullptr, true);
}

bool C2630Protocol::WaitForChipId(const ChipIdWait& w, bool startUp, uint16_t* last) {
  const bool any = startUp && w.named && LogOn(kFlagBareOpen);
  const IdPoll poll = {w.id, 0, w.timeoutMs, w.sleepBeforeMs, w.sleepAfterMissMs};
  uint16_t good = 0;
  const auto readReg = [&](uint16_t reg, uint8_t* reply) { return ReadSensor(reg, reply) >= 0; };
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

void C2630Protocol::TraceChipTimeout(const ChipIdWait& w, const char* caller, uint16_t last) {
  if (w.named)
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx", caller, last, w.id);
  else
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", caller, last);
}

bool C2630Protocol::TakeBlock(GrabPlan& plan, uint32_t slot) {
  return usb_.TakeBlock(plan, slot, CheckBlock2630(plan, plan.read[slot]));
}

void C2630Protocol::WaitForBulkStop() {
  for (uint32_t i = 0; i < desc_.bulkStopPolls; ++i)
    if (BulkStopped() == 1) return;
}

C2630Board::C2630Board(CUsb& usb, CmosRequests& requests, const C2630BoardDesc& desc, uint32_t requestSlots)
    : CmosLogicBoard(usb, requests, desc.cmos), usb_(usb), desc_(desc), protocol_(usb, desc, desc.chipReadRequest) {
  // The transport was made before its board: it takes the board's plan and
  // reads in flight (no more than it has buffers for) here, before its open
  // sizes anything by them.
  usb_.blockPlan = 1;
  usb_.requestSlots = std::min<uint32_t>(requestSlots ? requestSlots : desc_.requestSlots, kMaxRequestSlots);
  usb_.recoveryBudget = static_cast<int32_t>(usb_.requestSlots) + 1;
  // The block plan's boards read their defect table at the start.
  usb_.deferDefect = 1;
}

HRESULT C2630Board::Open() {
  HRESULT hr = legacyStepsOpen_ ? LegacyStepsOpen(usb_) : PlainOpen(usb_);
  if (hr < 0 || !bridge_) return hr;
  host::SleepMs(desc_.setupSettleMs);
  protocol_.LegacyStep(kSetupStep);
  host::SleepMs(desc_.setupSettleMs);
  if ((hr = protocol_.WriteBridge(Program(ProgramTarget::kBoard, ProgramEnd::kStops, *bridge_))) < 0) return hr;
  uint16_t last = 0;
  if (protocol_.WaitForChipId(*chip_, false, &last)) return S_OK;
  C2630Protocol::TraceChipTimeout(*chip_, "OpenUSB", last);
  return kChipTimedOut;
}

void C2630Board::Closed() {
  if (usb_.revision < closeWaitBelow_) host::SleepMs(closeWaitMs_);
}

bool C2630Board::Usb3(uint64_t flags) const { return (flags & desc_.fastLink) != 0; }

HRESULT C2630Board::GetFpgaVersion(uint16_t* version) {
  if (!desc_.storedFpgaVersion) return CmosLogicBoard::GetFpgaVersion(version);
  if (version) *version = usb_.fpgaVersion;
  return S_OK;
}

bool C2630Board::GrabPacket(GrabPlan& plan, uint32_t slot, void*, bool* kept) {
  *kept = protocol_.TakeBlock(plan, slot);
  return true;
}

bool C2630Board::ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                           int* got) {
  if (!desc_.bareFrames) return CmosLogicBoard::ReadFrame(expoMax, frame, width, height, abort, got);
  *got = ReadFrameBytes(usb_, frame, uint64_t{width} * height, UsbFrameTimeoutMs(usb_, expoMax), abort);
  return true;
}

bool C2630Board::OwnLegacyStep(uint8_t step, HRESULT* hr) {
  *hr = protocol_.LegacyStep(step);
  return true;
}

bool C2630Board::OwnLegacyFinish() {
  protocol_.LegacyFinish();
  return true;
}

}  // namespace vantrel
