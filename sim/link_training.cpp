// The boards that train their link to the sensor at each start-up: a write
// of 1 (of any value on some boards) to the training register begins a
// training, the first read of the status register after it ends the attempt: failed (0), or, from the
// attempt the profile names on, busy (1) to as many reads as the profile
// says and then trained (3, or the profile's own trained status; a board
// trained at 1 reads 0 while busy), on some boards busy until the model
// writes the link's set-up register.
#include "device.h"

namespace vsim {

void LinkTrainingWritten(Device& d, uint16_t reg, uint16_t value) {
  if (d.config.trainSetUpRegister && reg == d.config.trainSetUpRegister) d.training.setUp = true;
  if (!d.config.trainRegister || reg != d.config.trainRegister) return;
  if (value != 1 && !d.config.trainOnAnyValue) return;
  d.training.pending = true;
  d.training.setUp = false;
}

bool LinkTrainingRead(Device& d, uint16_t reg, uint16_t* value) {
  const VsimConfig& c = d.config;
  if (!c.trainRegister || reg != c.trainStatusRegister) return false;
  LinkTraining& t = d.training;
  if (t.pending) {
    t.pending = false;
    ++t.tries;
    const uint32_t needed = c.trainAttempts ? c.trainAttempts : 1u;
    t.succeeds = c.trainAttempts != VSIM_TRAIN_NEVER && t.tries >= needed;
    t.busyLeft = t.succeeds ? c.trainBusyReads : 0;
  }
  const uint16_t trained = c.trainedValue ? c.trainedValue : 3;
  if (!t.succeeds) {
    *value = 0;
  } else if (t.busyLeft || (c.trainSetUpRegister && !t.setUp)) {
    if (t.busyLeft) --t.busyLeft;
    *value = trained == 1 ? 0 : 1;
  } else {
    t.tries = 0;
    *value = trained;
  }
  return true;
}

}  // namespace vsim
