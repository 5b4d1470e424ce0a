// A host that keeps the simulator beside the library, outside the build tree
// and with no search path pointing at either, sees the simulated cameras.
#include <dlfcn.h>

#include "sim_beside.h"

namespace vantrel::test {
namespace {

using SimBesideLibrary = SimBeside;

TEST_F(SimBesideLibrary, EnumeratesTheSimulatedCamerasFromTheCopyBesideIt) {
  EXPECT_EQ(uint32_t{kModelCount}, count_);
  // The copy beside the library is the one in the process, not another found
  // on a search path.
  EXPECT_NE(nullptr, sim_) << SimCopy() << " was not loaded";
  EXPECT_NE(nullptr, Open(kColour1280));
}

}  // namespace
}  // namespace vantrel::test
