// U3CMOS05100KPA's region write on a sensor that no longer answers its
// identifier: the write stops before the sensor's lists, traces the
// time-out and reports it, so that the failure is not lost. The hook is
// called on the opened camera alone, without streaming threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/trace.h"
#include "host/types.h"
#include "nerilux.h"
#include "support/cmos_camera.h"
#include "support/debug_capture.h"

namespace vantrel::test {
namespace u3cmos05100kpa_region_test {

constexpr uint16_t kKpa = 0x1399;
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);

// Whether the transcript holds a sensor register write (request 0x0B, an IN
// transfer of its status on the boards of revision below 256).
bool SensorWritten(const CmosCamera& cam) {
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x0B) return true;
  return false;
}

TEST(U3cmos05100kpaRegion, ASilentSensorIsTracedAndReported) {
  CmosCamera cam(kKpa);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
  const RECT region{0, 2, 320, 34};
  // An answering sensor takes its lists and window.
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().WriteRoi(&region));
  EXPECT_TRUE(SensorWritten(cam));
  // Every read of the identifier register refused from now on.
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x0000, 400));
  cam.Clear();
  DebugCapture capture;
  UpdateLogFlags(0, kLogError);
  EXPECT_EQ(kTimeout, cam.Dev().WriteRoi(&region));
  UpdateLogFlags(kLogError, 0);
  const std::vector<std::string> messages = capture.messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "WriteRoi: chipid timeout, chipid = 0x0000"), messages.end());
  // Nothing of the sensor's lists or window after the identifier.
  EXPECT_FALSE(SensorWritten(cam));
}

}  // namespace u3cmos05100kpa_region_test
}  // namespace vantrel::test
