// The CMOS boards whose firmware takes the sensor's registers under request
// numbers of its own: the family's register reads and writes (and so every
// bWriteSensor) go out under them. A model derives from it in place of
// CCmos.
#pragma once

#include <cstdint>

#include "models/cmos/cmos.h"

namespace vantrel {

template <uint8_t ReadRequest, uint8_t WriteRequest>
class OwnRequestCmos : public CCmos {
 public:
  uint8_t GetRegReadRequest() override { return ReadRequest; }    // 164
  uint8_t GetRegWriteRequest() override { return WriteRequest; }  // 165

 protected:
  using CCmos::CCmos;
};

// The requests of the 1280 x 1024 sensor's boards: 0x12 reads, 0x13 writes.
using Cmos1280Requests = OwnRequestCmos<0x12, 0x13>;

}  // namespace vantrel
