// The conversion-gain switch of the 6224 x 4168 sensor takes the range of
// the gain in force; before a pipeline exists (a camera not yet opened)
// that is the gain the camera last sent, never below unity: no division
// by 0 for a camera that has sent none.
#include <gtest/gtest.h>

#include "base/implcfg.h"
#include "device/pl_base.h"
#include "models/common/gain_range_cg.h"
#include "models/group05/atr3cmos25940kmb.h"

namespace vantrel {
namespace gain_range_cg_test {

TEST(GainRangeCg, WithoutPipelineTheGainLastSentAtLeastUnity) {
  ModelSlot row = group05::atr3cmos25940kmb::kEntry.Row(false);
  Implcfg cfg(u"Model", nullptr);
  PlBase bare(&row.model, &cfg);  // never opened: no pipeline
  ASSERT_FALSE(bare.HasPipeline());
  const struct { uint16_t lastSent, want; } cases[] = {{0, 100}, {50, 100}, {100, 100}, {1000, 1000}, {10000, 10000}};
  for (const auto& k : cases) EXPECT_EQ(k.want, gainrange::GainInForce(bare, k.lastSent)) << k.lastSent;
}

}  // namespace gain_range_cg_test
}  // namespace vantrel
