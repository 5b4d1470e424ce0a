// The trigger counts of the boards whose sensor serves a single long
// exposure in a mode of its own: one program for every count first, then
// the program of the path the count and exposure pick (free running at
// 0xFFFF and the re-arm at 0 where those have steps, a single frame past
// `longUs`, one past `middleUs`, one frame on the ordinary path where
// `single` has steps, or any other count of frames), each a table of
// steps: rows written one at a time, one pair list or one record list, the
// frame memory flushed, a wait, the gate set to the count (or to one
// frame), the I/O part's count set to the count (or to one frame), the
// sensor's own trigger switch or re-arm, the success of the steps before.
// A step that counts ends the program at its failure and gives the program
// its result; the others' results are dropped. A step marked for software
// triggers runs only while the I/O part takes them (its software source,
// or the line's mixed with software triggers), one marked for trigger
// modes only in a trigger mode. A list that runs on runs every step past a
// failure and gives the first failure of the steps that count (else S_OK).
// On the I/O-line board the camera's exposure may be sent again (a step
// that does not count), a single frame may take the long path by the
// camera's low-power setting, and a re-arm in the camera's trigger-cancel
// mode may take steps of its own, the sensor's frame for its window again
// among them; a count may be the sensor's rows (computed from its state),
// and 0xFFFF on a board without the trigger counter may take steps of its
// own. Description data only: board/single_frame_trigger.cpp runs
// it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel {

struct TriggerStep {
  enum class Kind : uint8_t {
    kWrites,
    kPairList,
    kRecords,
    kFlush,
    kWait,
    kGateFrames,
    kGateOne,
    kIoFrames,
    kIoOne,
    kSensorOff,
    kRearm,
    kDone,
    kResendExposure,
    kSensorFrame,
    kSensorCount
  };
  Kind kind;
  RowTable rows = {nullptr, 0};
  uint32_t waitMs = 0;
  bool counts = true;
  bool softwareOnly = false;
  bool triggerModeOnly = false;
};

struct TriggerSteps {
  const TriggerStep* steps = nullptr;
  uint16_t count = 0;
  bool runsOn = false;
};
template <size_t N>
constexpr TriggerSteps StepsOf(const TriggerStep (&steps)[N]) {
  return {steps, static_cast<uint16_t>(N)};
}
// Steps that all run whatever fails, the first failure the result.
template <size_t N>
constexpr TriggerSteps StepsRunningOn(const TriggerStep (&steps)[N]) {
  return {steps, static_cast<uint16_t>(N), true};
}

namespace triggerstep {
template <size_t N>
constexpr TriggerStep Writes(const RegRow (&rows)[N], bool counts = true) {
  return {TriggerStep::Kind::kWrites, Rows(rows), 0, counts};
}
template <size_t N>
constexpr TriggerStep PairList(const RegRow (&rows)[N], bool counts = true) {
  return {TriggerStep::Kind::kPairList, Rows(rows), 0, counts};
}
template <size_t N>
constexpr TriggerStep Records(const RegRow (&rows)[N], bool counts = true) {
  return {TriggerStep::Kind::kRecords, Rows(rows), 0, counts};
}
constexpr TriggerStep Flush(bool counts = true) { return {TriggerStep::Kind::kFlush, {nullptr, 0}, 0, counts}; }
constexpr TriggerStep Wait(uint32_t ms) { return {TriggerStep::Kind::kWait, {nullptr, 0}, ms, false}; }
constexpr TriggerStep GateFrames() { return {TriggerStep::Kind::kGateFrames}; }
constexpr TriggerStep GateOne() { return {TriggerStep::Kind::kGateOne}; }
constexpr TriggerStep IoFrames() { return {TriggerStep::Kind::kIoFrames}; }
constexpr TriggerStep IoOne() { return {TriggerStep::Kind::kIoOne}; }
constexpr TriggerStep SensorOff() { return {TriggerStep::Kind::kSensorOff}; }
constexpr TriggerStep Rearm() { return {TriggerStep::Kind::kRearm}; }
constexpr TriggerStep Done() { return {TriggerStep::Kind::kDone}; }
constexpr TriggerStep ResendExposure() { return {TriggerStep::Kind::kResendExposure, {nullptr, 0}, 0, false}; }
constexpr TriggerStep SensorFrame() { return {TriggerStep::Kind::kSensorFrame}; }
constexpr TriggerStep SensorCount() { return {TriggerStep::Kind::kSensorCount}; }
// `step` only while software triggers are taken.
constexpr TriggerStep ForSoftware(TriggerStep step) {
  step.softwareOnly = true;
  return step;
}
// `step` only in a trigger mode.
constexpr TriggerStep ForTriggerMode(TriggerStep step) {
  step.triggerModeOnly = true;
  return step;
}
}  // namespace triggerstep

struct SingleFrameTrigger {
  uint16_t gate;  // 0 shut, n frames, 0xFFFF free running
  TriggerSteps first;
  TriggerSteps frames;
  uint32_t middleUs;
  TriggerSteps middle;
  uint32_t longUs;
  TriggerSteps longer;
  TriggerSteps single = {};
  TriggerSteps video = {};
  TriggerSteps rearm = {};
  // A single frame takes `longer` while the camera's low-power setting is
  // on and its trigger-cancel mode off, past the setting's time (in place
  // of `longUs`).
  bool longByLowPower = false;
  // The re-arm (0) in the camera's trigger-cancel mode, where it has steps.
  TriggerSteps cancelRearm = {};
  // 0xFFFF on a board whose capability word lacks the trigger counter
  // (devcap::kLoopTrigger), where it has steps.
  TriggerSteps unlooped = {};
};

}  // namespace vantrel
