// The link training of the 2048 x 2048 sensor's boards (board_training.h).
#include "models/common/board_training.h"

#include "base/trace.h"
#include "host/clock.h"
#include "models/common/trained_board_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/cusb.h"

namespace vantrel::trainedboard {

HRESULT TrainLink(CUsb& cam, const Training& t, uint16_t strobe) {
  const uint16_t stateRegister = t.stateRegister ? t.stateRegister : kTrainState;
  const uint16_t retryRegister = t.retryRegister ? t.retryRegister : kTrainRetry;
  uint16_t state = 0;
  for (uint16_t attempt = 0; attempt < kTrainings; ++attempt) {
    cam.bWriteReg(t.strobeRegister, strobe);
    host::SleepMs(t.waitMs);
    // Cleared for each attempt because the read's result is ignored: if a read stores nothing, an
    // earlier attempt's word cannot pass for this one's.
    state = 0;
    cam.bReadReg(stateRegister, &state);
    if (t.readWaitMs) host::SleepMs(t.readWaitMs);
    if (state == kTrained || state == kSecondStage) {
      if (t.afterTraining) cam.bWriteReg(t.afterTraining, t.afterTrainingValue);
      host::SleepMs(t.settleMs);
      // A second-stage 1 is read once more after the settling wait: 1 then 3 succeeds, while 1
      // then 1 counts as a failed attempt and the loop goes on.
      if (state == kSecondStage) {
        state = 0;
        cam.bReadReg(stateRegister, &state);
      }
      if (state == kTrained) return S_OK;
    }
    // With ten trainings this runs for attempts 1 to 8, counted from 0: the first failure is
    // simply strobed again, and after the last no training follows.
    if (t.retryStrobes && attempt >= 1 && attempt + 1 < kTrainings) {
      cam.bWriteReg(retryRegister, 1);
      host::SleepMs(t.retryWaitMs ? t.retryWaitMs : 2);
      cam.bWriteReg(t.strobeRegister, 1);
    }
  }
  LOG_ERROR("%s: train state timeout, %hu", t.traceName ? t.traceName : "InitSensor", state);
  return kChipTimeout;
}

}  // namespace vantrel::trainedboard
