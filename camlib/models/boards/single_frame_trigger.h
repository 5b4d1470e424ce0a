// The trigger counts of the boards whose sensor serves a single long
// exposure in a mode of its own: one program for every count first, then
// the program of the path the count and exposure pick (free running at
// 0xFFFF and the re-arm at 0 where those have steps, a single frame past
// `longUs`, one past `middleUs`, one frame on the ordinary path where
// `single` has steps, or any other count of frames), each a table of
// steps: rows written one at a time, one pair list or one record list, the
// frame memory flushed, a wait, the gate set to the count (or to one
// frame), the I/O part's count set to the count (or to one frame), the
// sensor's own trigger switch or re-arm, the success of the steps before;
// on the I/O-line board also the stream halted or started again by the
// legacy initialisation's steps 0 and 3, the camera's exposure and gain
// sent again, a short exposure of its own, the I/O part's source at the
// software source (not kept) or at the kept one again, the stream paused
// or let go (request 0x89), the sensor's trigger switched on, the board's
// software pulse in its own form, the record
// boards' trigger-path restart for the count, and a nested table.
// A step that counts ends the program at its failure and gives the program
// its result (or, in a table that goes on, the first failure of those that
// count is the result and every step runs); the others' results are
// dropped. A step marked to run always runs even after a failure ended its
// table, its result dropped there. A step marked for software
// triggers runs only while the I/O part takes them (its software source,
// or the line's mixed with software triggers), one marked for trigger
// modes only in a trigger mode. On the I/O-line board a single frame may
// take the long path by the camera's low-power setting, and a re-arm in
// the camera's trigger-cancel mode may take steps of its own, the sensor's
// frame for its window again among them; a count may be the sensor's rows
// (computed from its state), and 0xFFFF on a board without the trigger
// counter may take steps of its own. Description data only:
// board/single_frame_trigger.cpp runs it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel {

struct TriggerPathRestart;
struct TriggerSteps;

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
    kHalt,
    kResume,
    kResendExposure,
    kShortExposure,
    kSoftwareSource,
    kStoredSource,
    kSteps,
    kPaused,
    kUnpaused,
    kSensorOn,
    kRestartPath,
    kPulse,
    kSensorFrame,
    kSensorCount
  };
  Kind kind;
  RowTable rows = {nullptr, 0};
  uint32_t waitMs = 0;
  bool counts = true;
  bool softwareOnly = false;
  uint32_t exposureUs = 0;                   // the short exposure's
  const TriggerSteps* inner = nullptr;       // the nested table's
  const TriggerPathRestart* path = nullptr;  // the trigger-path restart's
  bool always = false;
  bool triggerModeOnly = false;
};

struct TriggerSteps {
  const TriggerStep* steps = nullptr;
  uint16_t count = 0;
  bool goesOn = false;  // every step runs; the first failure that counts is the result
};
template <size_t N>
constexpr TriggerSteps StepsOf(const TriggerStep (&steps)[N]) {
  return {steps, static_cast<uint16_t>(N)};
}
// The same table with every step run whatever failed before.
template <size_t N>
constexpr TriggerSteps GoingOn(const TriggerStep (&steps)[N]) {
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
constexpr TriggerStep Halt() { return {TriggerStep::Kind::kHalt}; }
constexpr TriggerStep Resume() { return {TriggerStep::Kind::kResume}; }
// Exposure and gain sent again, and the short exposure: their results dropped.
constexpr TriggerStep ResendExposure() { return {TriggerStep::Kind::kResendExposure, {nullptr, 0}, 0, false}; }
constexpr TriggerStep ShortExposure(uint32_t us) {
  return {TriggerStep::Kind::kShortExposure, {nullptr, 0}, 0, false, false, us};
}
constexpr TriggerStep SoftwareSource() { return {TriggerStep::Kind::kSoftwareSource}; }
constexpr TriggerStep StoredSource() { return {TriggerStep::Kind::kStoredSource}; }
constexpr TriggerStep Steps(const TriggerSteps& steps) {
  return {TriggerStep::Kind::kSteps, {nullptr, 0}, 0, true, false, 0, &steps};
}
constexpr TriggerStep Paused() { return {TriggerStep::Kind::kPaused}; }
constexpr TriggerStep Unpaused() { return {TriggerStep::Kind::kUnpaused}; }
constexpr TriggerStep SensorOn() { return {TriggerStep::Kind::kSensorOn}; }
constexpr TriggerStep Pulse() { return {TriggerStep::Kind::kPulse}; }
constexpr TriggerStep SensorFrame() { return {TriggerStep::Kind::kSensorFrame}; }
constexpr TriggerStep SensorCount() { return {TriggerStep::Kind::kSensorCount}; }
// The count through the record boards' trigger path (0 restarts it as
// `restart` says).
constexpr TriggerStep RestartPath(const TriggerPathRestart& restart) {
  return {TriggerStep::Kind::kRestartPath, {nullptr, 0}, 0, true, false, 0, nullptr, &restart};
}
// `step` run even after a failure ended its table.
constexpr TriggerStep Always(TriggerStep step) {
  step.always = true;
  return step;
}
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

// The exposure past which a single frame takes a path of its own, for a
// board whose single frames take none.
inline constexpr uint32_t kNoSingleFramePath = UINT32_MAX;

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

// The counts of a board whose sensor takes no single long exposure of its
// own: the gate, the frames' steps and, where they have steps, free running
// and the re-arm.
constexpr uint32_t kNoSingleExposure = 0xFFFFFFFF;
constexpr SingleFrameTrigger CountsOnly(uint16_t gate, TriggerSteps frames, TriggerSteps video = {},
                                        TriggerSteps rearm = {}) {
  return {gate, {}, frames, kNoSingleExposure, {}, kNoSingleExposure, {}, {}, video, rearm};
}

}  // namespace vantrel
