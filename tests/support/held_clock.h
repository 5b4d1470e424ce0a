// Holds the simulator's clock while it lives: only advances (the library's
// pauses on the simulator's clock, a test's own) move it, so a span of the
// clock holds the same polls and the same warming however long the reads
// take for real on a loaded machine. Nothing that waits for the clock to run
// by itself (a paced stream) may run while it is held.
#pragma once

#include "vantrel_sim.h"

namespace vantrel::test {

class HeldClock {
 public:
  HeldClock() { vsim_clock_hold(1); }
  ~HeldClock() { Release(); }
  // Lets the clock run on before the end of the scope.
  void Release() {
    if (held_) vsim_clock_hold(0);
    held_ = false;
  }
  HeldClock(const HeldClock&) = delete;
  HeldClock& operator=(const HeldClock&) = delete;

 private:
  bool held_ = true;
};

}  // namespace vantrel::test
