// The open of a Sony board's camera against a simulated chip: each case's
// identifier answered after its missed reads, the open's result, then what
// the model's open does after it (the caller's check on the camera).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "support/sony_bulk_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {

struct ChipOpenCase {
  const char* name;
  uint16_t chip;
  uint16_t missReads;  // transfers answering 0 before the identifier
  HRESULT open;
};

template <typename Check>
void ExpectChipOpens(uint16_t product, std::initializer_list<ChipOpenCase> cases, Check&& check) {
  for (const ChipOpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    static uint16_t chip, misses;
    chip = c.chip;
    misses = c.missReads;
    CmosCamera cam(product, [](VsimConfig& v) {
      v.chipId = chip;
      v.chipMissReads = misses;
    });
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(c.open, cam.Impl()->EnsureOpen());
    check(cam);
  }
}

}  // namespace vantrel::test
