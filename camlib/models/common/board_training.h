// The link training of the 2048 x 2048 sensor's boards, both revisions: a
// strobe starts a training, the state word reads 3 once the link is
// trained or 1 in its second stage (read once more), anything else a failed
// attempt; up to ten attempts. The boards differ in the strobe's register
// and waits, the sensor row written once the state answers, and a retry
// strobe some send after a failed attempt.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace vantrel {

class CUsb;

namespace trainedboard {

struct Training {
  uint16_t strobeRegister;
  uint32_t waitMs;      // after the strobe
  uint32_t readWaitMs;  // after the first state read (0: none)
  uint32_t settleMs;    // once the state read 1 or 3
  // The sensor's row written when the state read 1 or 3 (0: none).
  uint16_t afterTraining, afterTrainingValue;
  // After a failed attempt from the second to the ninth: the retry strobe,
  // its wait, the training strobe 1.
  bool retryStrobes;
  uint32_t retryWaitMs = 0;  // after the retry strobe (0: 2 ms)
  // The state word's and the retry strobe's registers (0: the first
  // boards' 0x7E00 and 0x6400).
  uint16_t stateRegister = 0, retryRegister = 0;
  // The operation the time-out's trace names (null: "InitSensor").
  const char* traceName = nullptr;
};

// The trainings with `strobe` as the strobe's value; 0x8007001F after the
// tenth failed one (traced with the last state read).
HRESULT TrainLink(CUsb& cam, const Training& t, uint16_t strobe);

}  // namespace trainedboard
}  // namespace vantrel
