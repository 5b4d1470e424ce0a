// The release gate of the I/O-line boards that hold frames back until they
// are let out: a gate register (0xFFFF free running, 0 armed, n frames a
// trigger) whose free-running setting an apply register takes over, what
// follows its free running, how a re-arm holds the stream and reports its
// failures, and what a burst does beside the I/O part's frame count.
// Description data only: board/release_gate_trigger.cpp reads it.
#pragma once

#include <cstdint>

namespace vantrel {

// What follows the gate's free running: exposure and gain sent again (its
// result dropped, or returned), or the exposure applied again.
enum class IoGateAgain : uint8_t { kResend, kResendCounted, kExposeAgain };

// How the counts report failures: every step of a re-arm runs and the
// first failure (the stream's hold and release too) is returned; or the
// gate's steps of a re-arm end at their first failure, which is returned
// (the stream let go whatever became of them, its hold and release not
// counted), a cancel returning the free running's result; or every step
// runs and neither a cancel nor a re-arm reports anything; or the first
// failure of a re-arm ends it there, the stream left held.
enum class IoGateFailures : uint8_t { kFirstOfAll, kEndsRearm, kDropped, kStops };

struct IoReleaseGate {
  uint16_t gate = 0;
  uint16_t apply = 0;
  // The free-running rows (gate 0, gate 0xFFFF, apply) as single writes
  // ending at the first failure rather than one pair list.
  bool freeRunWrites = false;
  // A burst applies the exposure again once the gate took its count.
  bool burstExposureAgain = true;
  // Boards below this version have no gate: a burst applies the exposure
  // again in its place.
  uint16_t gateFrom = 0;
  IoGateAgain freeRunAgain = IoGateAgain::kResend;
  // A re-arm pauses the stream (request 0x89) rather than halting it by the
  // legacy initialisation's steps 0 and 3, waits `rearmHoldMs` after the
  // hold and frees the gate (then 10 ms) before it arms it where
  // `rearmFreesFirst`.
  bool pausedRearm = false;
  uint16_t rearmHoldMs = 10;
  bool rearmFreesFirst = false;
  IoGateFailures failures = IoGateFailures::kFirstOfAll;
  bool pulseRecords = false;  // a burst's software pulse as one record list
};

}  // namespace vantrel
