// The guide port without a camera handle: a guide camera is preferred and
// pulsed through its vendor requests (direction in the request, the duration
// as whole 30 ms steps and the rest); without one, the stand-alone adapter
// gets its HID reports.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <vector>

#include "devices/guide_library.h"
#include "nerilux.h"
#include "vantrel_sim.h"

namespace {

class GuidePort : public vantrel::test::GuideLibrary {
 protected:
  std::vector<VsimRecord> Controls(int id) {
    auto* transcript = lib_.Sim<uint32_t(int, VsimRecord*, uint32_t)>("vsim_transcript");
    std::vector<VsimRecord> all(transcript(id, nullptr, 0)), controls;
    transcript(id, all.data(), static_cast<uint32_t>(all.size()));
    for (const VsimRecord& r : all)
      if (r.kind == VSIM_RECORD_CONTROL && (r.requestType & 0x60) == 0x40) controls.push_back(r);
    return controls;
  }
  std::vector<VsimReport> Reports(int id) {
    auto* reports = lib_.Sim<uint32_t(int, VsimReport*, uint32_t)>("vsim_hid_reports");
    std::vector<VsimReport> all(reports(id, nullptr, 0));
    reports(id, all.data(), static_cast<uint32_t>(all.size()));
    return all;
  }
};

TEST_F(GuidePort, NothingToConnect) {
  Start("usb:0547:132a");     // a camera without a guide port
  EXPECT_EQ(connect_(0), 1);  // disconnecting nothing
  EXPECT_EQ(connect_(1), 0);
  pulse_(0, 100);
  EXPECT_EQ(state_(), 0);
}

TEST_F(GuidePort, GuideCameraBeforeTheAdapter) {
  Start("usb:0547:132a,usb:0547:114e,hid:10c4:82cd");  // the second camera has a guide port
  EXPECT_EQ(connect_(1), 1);
  EXPECT_EQ(connect_(1), 1);  // connected once
  lib_.Sim<void(int)>("vsim_clear_transcript")(2);

  struct Pulse {
    uint32_t direction, ms;
    uint8_t request;
    uint16_t value, index;
  };
  const Pulse pulses[] = {{0, 1000, 0x82, 33, 10}, {2, 95, 0x84, 3, 5}, {3, 29, 0x85, 0, 29}, {1, 30, 0x83, 1, 0}};
  for (const Pulse& p : pulses) pulse_(p.direction, p.ms);
  const std::vector<VsimRecord> sent = Controls(2);
  ASSERT_EQ(sent.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(sent[i].requestType & 0x80, 0) << i;  // OUT
    EXPECT_EQ(sent[i].request, pulses[i].request) << i;
    EXPECT_EQ(sent[i].value, pulses[i].value) << i;
    EXPECT_EQ(sent[i].index, pulses[i].index) << i;
  }
  EXPECT_EQ(state_(), 1);  // the last pulse (30 ms) still runs on the simulator's clock
  lib_.Sim<void(uint32_t)>("vsim_clock_advance")(31);
  EXPECT_EQ(state_(), 0);
  EXPECT_TRUE(Reports(1).empty());
  EXPECT_EQ(lib_.Sim<uint32_t(int)>("vsim_hid_opens")(1), 0u);

  EXPECT_EQ(connect_(0), 1);
  pulse_(0, 100);                     // nothing connected: nothing sent
  EXPECT_EQ(Controls(2).size(), 6u);  // no pulse, the two state reads only
}

TEST_F(GuidePort, AdapterReports) {
  Start("usb:0547:132a,hid:10c4:82cd");
  EXPECT_EQ(connect_(1), 1);
  EXPECT_EQ(lib_.Sim<uint32_t(int)>("vsim_hid_opens")(1), 1u);
  pulse_(0, 1000);
  pulse_(3, 0x0102);
  const std::vector<VsimReport> reports = Reports(1);
  ASSERT_EQ(reports.size(), 2u);
  const uint8_t first[4] = {3, 0x82, 0xE8, 0x03};
  const uint8_t second[4] = {3, 0x85, 0x02, 0x01};
  EXPECT_EQ(reports[0].length, 4);
  EXPECT_EQ(0, memcmp(reports[0].bytes, first, 4));
  EXPECT_EQ(0, memcmp(reports[1].bytes, second, 4));
  EXPECT_EQ(state_(), 1);
  lib_.Sim<void(uint32_t)>("vsim_clock_advance")(259);
  EXPECT_EQ(state_(), 0);
  EXPECT_EQ(connect_(0), 1);
  EXPECT_EQ(state_(), 0);
  EXPECT_EQ(connect_(1), 1);  // found again
  EXPECT_EQ(lib_.Sim<uint32_t(int)>("vsim_hid_opens")(1), 2u);
}

TEST_F(GuidePort, AdapterThatDoesNotOpenIsForgotten) {
  Start("hid:10c4:82cd,hid:10c4:82cd");
  lib_.Sim<int(int, int)>("vsim_hid_busy")(1, 1);
  EXPECT_EQ(connect_(1), 0);  // the first adapter ends the search
  EXPECT_EQ(lib_.Sim<uint32_t(int)>("vsim_hid_opens")(2), 0u);
  lib_.Sim<int(int, int)>("vsim_hid_busy")(1, 0);
  EXPECT_EQ(connect_(1), 1);
}

}  // namespace
