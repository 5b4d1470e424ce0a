// The release gate of the I/O-line boards that hold frames back until they
// are let out: a gate register (0xFFFF free running, 0 armed, n frames a
// trigger) whose free-running setting an apply register takes over, and
// what a burst does beside the I/O part's frame count. Description data
// only: board/release_gate_trigger.cpp reads it.
#pragma once

#include <cstdint>

namespace vantrel {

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
};

}  // namespace vantrel
