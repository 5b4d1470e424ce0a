// The stream requests that hold a camera's frames (0x22 with run flag 0)
// sent around one frame read, for the cameras of the 0x2402 sensor: the
// camera opened on the simulator and started at its binned resolution (640
// x 480, 8-bit samples), its trigger mode set, then one frame read, every
// block of it timing out where `fails` says so. Each hold counted must ask
// for 8-bit samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/front_buffer.h"
#include "host/types.h"
#include "support/cmos_camera.h"

namespace vantrel::test {

inline size_t StreamHoldsInOneRead(uint16_t pid, uint8_t mode, bool fails) {
  CmosCamera cam(pid);
  EXPECT_NE(nullptr, cam.handle);
  if (!cam.handle || cam.Impl()->EnsureOpen() != S_OK || cam.Impl()->StartCamera(1) != S_OK) {
    ADD_FAILURE() << "the camera did not start";
    return 0;
  }
  cam.Dev().triggerMode = mode;
  cam.Clear();
  std::vector<uint8_t> memory(640 * 480 + 4096);
  FrontBuffer frame{};
  frame.buffer = frame.data = memory.data();
  frame.size = static_cast<uint32_t>(memory.size());
  if (fails) vsim_fault(cam.id, VSIM_FAULT_BULK_TIMEOUT, 0, 100);
  const int result = cam.Pl().ReadFrame(&frame, 640, 480, nullptr);
  if (fails) {
    EXPECT_GE(0, result) << "no frame";
  } else {
    EXPECT_EQ(1, result) << "a frame";
  }
  size_t holds = 0;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_CONTROL || r.request != 0x22) continue;
    ++holds;
    EXPECT_EQ(0, r.value) << "the run flag";
    EXPECT_EQ(0, r.index) << "8-bit samples";
  }
  cam.Impl()->StopCamera();
  return holds;
}

}  // namespace vantrel::test
