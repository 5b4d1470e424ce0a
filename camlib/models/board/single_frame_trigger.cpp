#include "models/board/single_frame_trigger.h"

#include "host/clock.h"
#include "models/board/board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

HRESULT RunStep(Board& board, CSonyCmos& cam, uint16_t gate, const TriggerStep& step, uint16_t n) {
  const RowTable& t = step.rows;
  switch (step.kind) {
    case TriggerStep::Kind::kWrites:
      return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, t.rows, t.count},
                            [&board](ProgramTarget, uint16_t reg, uint16_t value) { return board.Write(reg, value); });
    case TriggerStep::Kind::kPairList:
      return SendPairRows(cam, t.rows, t.count);
    case TriggerStep::Kind::kRecords:
      return SendBulkRows(cam, t.rows, t.count);
    case TriggerStep::Kind::kFlush:
      return cam.DdrFlush();
    case TriggerStep::Kind::kWait:
      host::SleepMs(step.waitMs);
      return S_OK;
    case TriggerStep::Kind::kGateFrames:
      return board.Write(gate, n);
    case TriggerStep::Kind::kGateOne:
      return board.Write(gate, 1);
  }
  return E_UNEXPECTED;
}

HRESULT RunSteps(Board& board, CSonyCmos& cam, uint16_t gate, const TriggerSteps& steps, uint16_t n) {
  HRESULT result = S_OK;
  for (uint16_t i = 0; i < steps.count; ++i) {
    const TriggerStep& step = steps.steps[i];
    const HRESULT hr = RunStep(board, cam, gate, step, n);
    if (!step.counts) continue;
    if (hr < 0) return hr;
    result = hr;
  }
  return result;
}

}  // namespace

HRESULT RunSingleFrameTrigger(Board& board, CSonyCmos& cam, uint32_t exposureUs, const SingleFrameTrigger& form,
                              uint16_t n) {
  const HRESULT hr = RunSteps(board, cam, form.gate, form.first, n);
  if (hr < 0) return hr;
  if (n == 1 && exposureUs > form.longUs) return RunSteps(board, cam, form.gate, form.longer, n);
  if (n == 1 && exposureUs > form.middleUs) return RunSteps(board, cam, form.gate, form.middle, n);
  if (n == 1 && form.single.count) return RunSteps(board, cam, form.gate, form.single, n);
  return RunSteps(board, cam, form.gate, form.frames, n);
}

}  // namespace vantrel
