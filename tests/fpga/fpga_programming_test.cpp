// Programming a board's FPGA from a generated data file, through the USB
// transport down to the simulated programming port: the identity is checked,
// the frames reach the device in order with the instructions around them,
// and a file that does not check out is refused with nothing sent.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fpga/fpga_image.h"
#include "usb/usb_probe.h"
#include "usb_e2e/usb_camera.h"
#include "vantrel_sim.h"

namespace vantrel {
namespace {

using test::BuildFpgaImage;
using test::FpgaBlockOffset;
using test::FpgaImageSpec;

constexpr uint16_t kPid = 0x7F33;  // no catalogue model has it

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new test::SimEnvironment);

class FpgaProgramming : public ::testing::Test {
 protected:
  void SetUp() override {
    vsim_reset();
    VsimConfig config;
    vsim_default_config(kPid, &config);
    config.vendor = 0x0547;
    config.product = kPid;
    id_ = vsim_add(&config);
    ASSERT_GT(id_, 0);
    char path[96];
    std::snprintf(path, sizeof path, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", kPid, id_);
    const std::u16string wide(path, path + std::strlen(path));
    usb_ = new UsbProbe(wide.c_str());
    ASSERT_GE(usb_->NewHandle(), 0);
    vsim_clear_transcript(id_);
  }
  void TearDown() override {
    if (usb_) usb_->Destroy();
  }

  HRESULT Program(int action, const std::vector<uint8_t>& file, uint32_t length) {
    return usb_->bWriteFirmwareImage(action, file.data(), length, &FpgaProgramming::OnProgress, this);
  }
  HRESULT Program(int action, const std::vector<uint8_t>& file) {
    return Program(action, file, static_cast<uint32_t>(file.size()));
  }
  static void OnProgress(int32_t percent, void* ctx) {
    static_cast<FpgaProgramming*>(ctx)->progress_.push_back(percent);
  }
  std::vector<uint8_t> Instructions() {
    std::vector<uint8_t> out(vsim_fpga_instructions(id_, nullptr, 0));
    vsim_fpga_instructions(id_, out.data(), static_cast<uint32_t>(out.size()));
    return out;
  }
  std::vector<uint8_t> Frames() {
    std::vector<uint8_t> out(vsim_fpga_frames(id_, nullptr, 0));
    vsim_fpga_frames(id_, out.data(), static_cast<uint32_t>(out.size()));
    return out;
  }
  uint32_t Requests() { return vsim_transcript(id_, nullptr, 0); }

  int id_ = 0;
  UsbProbe* usb_ = nullptr;
  std::vector<int32_t> progress_;
};

TEST_F(FpgaProgramming, UpdateActionStreamsEveryFrame) {
  const std::vector<uint8_t> file = BuildFpgaImage({});  // components of 3 and 2 frames
  EXPECT_EQ(Program(4, file), 0);

  const uint32_t frames = FpgaBlockOffset(file, 8);
  EXPECT_EQ(Frames(), std::vector<uint8_t>(file.begin() + frames, file.begin() + frames + 5 * 16));
  // clang-format off
  const std::vector<uint8_t> expected = {
      0x0F,                               // identity
      0xB8, 0xF2,                         // security query
      0x0B,                               // enable
      0xAE,                               // frame initialisation
      0xEE, 0xEE, 0xEE, 0xEE, 0xEE,       // five frames
      0x0C, 0x23, 0x23,                   // finish
  };
  // clang-format on
  EXPECT_EQ(Instructions(), expected);
  EXPECT_EQ(progress_, (std::vector<int32_t>{33, 66, 99, 49, 99}));

  // Entered first and left last.
  std::vector<VsimRecord> records(Requests());
  vsim_transcript(id_, records.data(), static_cast<uint32_t>(records.size()));
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records.front().request, 0x35);
  EXPECT_EQ(records.front().index, 1);
  EXPECT_EQ(records.back().request, 0x35);
  EXPECT_EQ(records.back().index, 0);
}

TEST_F(FpgaProgramming, ProgressReportsEachPercentOnce) {
  FpgaImageSpec spec;
  spec.frames = {200};
  EXPECT_EQ(Program(5, BuildFpgaImage(spec)), 0);
  std::vector<int32_t> expected;
  for (int p = 0; p <= 99; ++p) expected.push_back(p);
  EXPECT_EQ(progress_, expected);
}

TEST_F(FpgaProgramming, RecoveryActionSendsTheLastComponents) {
  FpgaImageSpec spec;
  spec.action3Frames = {2};
  const std::vector<uint8_t> file = BuildFpgaImage(spec);
  EXPECT_EQ(Program(3, file), 0);
  const uint32_t frames = FpgaBlockOffset(file, 9);
  EXPECT_EQ(Frames(), std::vector<uint8_t>(file.begin() + frames, file.begin() + frames + 2 * 16));
}

TEST_F(FpgaProgramming, LockedDeviceIsUnlockedWithTheFileKeys) {
  uint8_t security[16] = {};
  security[7] = 0x06;  // both locks
  ASSERT_EQ(vsim_fpga_port(id_, 0x0F8101CF, security), 1);
  EXPECT_EQ(Program(4, BuildFpgaImage({})), 0);
  const std::vector<uint8_t> sent = Instructions();
  const std::vector<uint8_t> head(sent.begin(), sent.begin() + 10);
  EXPECT_EQ(head, (std::vector<uint8_t>{0x0F, 0xB8, 0xF2, 0xEB, 0xEC, 0xA8, 0xEB, 0xEC, 0xAA, 0x0B}));
}

TEST_F(FpgaProgramming, ChecksWithoutProgramming) {
  EXPECT_EQ(Program(2, BuildFpgaImage({})), E_FAIL);  // checks pass, nothing performed
  EXPECT_EQ(Instructions(), (std::vector<uint8_t>{0x0F, 0x23, 0x23}));
  EXPECT_TRUE(Frames().empty());
}

TEST_F(FpgaProgramming, ForeignDevicesGetNoFrames) {
  FpgaImageSpec otherDevice;
  otherDevice.identity = 0x0F8111CF;  // the file is for another part of the family
  EXPECT_EQ(Program(4, BuildFpgaImage(otherDevice)), E_FAIL);
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(Instructions(), (std::vector<uint8_t>{0x0F, 0x23, 0x23}));  // identity, then finish

  vsim_clear_transcript(id_);
  ASSERT_EQ(vsim_fpga_port(id_, 0x12345678, nullptr), 1);  // not this maker's FPGA at all
  EXPECT_EQ(Program(4, BuildFpgaImage({})), E_FAIL);
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(Requests(), 6u);  // enter, step, identity, step, read back, leave
}

TEST_F(FpgaProgramming, ShortOrCorruptFileSendsNothing) {
  const std::vector<uint8_t> file = BuildFpgaImage({});
  EXPECT_EQ(Program(4, file, static_cast<uint32_t>(file.size() - 1)), E_FAIL);  // truncated
  std::vector<uint8_t> corrupt = file;
  corrupt[80] ^= 1;
  EXPECT_EQ(Program(4, corrupt), E_FAIL);
  std::vector<uint8_t> foreign = file;
  foreign[0] = 'Z';
  EXPECT_EQ(Program(4, foreign), E_FAIL);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_TRUE(progress_.empty());
}

TEST_F(FpgaProgramming, FramesBeyondTheFileSendNothing) {
  FpgaImageSpec spec;
  spec.frames = {3, 2};
  std::vector<uint8_t> file = BuildFpgaImage(spec);
  // Component 2 claims far more frames than the file holds.
  const uint32_t counts = FpgaBlockOffset(file, 5);
  file[counts + 4] = 0x3F;  // bits 32..37: component 2's high bits
  const uint32_t size = static_cast<uint32_t>(file.size());
  const uint16_t crc = FpgaCrc16(file.data(), size - 2);
  file[size - 2] = static_cast<uint8_t>(crc);
  file[size - 1] = static_cast<uint8_t>(crc >> 8);
  EXPECT_EQ(Program(4, file), E_FAIL);
  EXPECT_EQ(Requests(), 0u);
}

TEST_F(FpgaProgramming, ActionOutsideTheRangeRunsNothing) {
  EXPECT_EQ(Program(8, BuildFpgaImage({})), E_FAIL);
  EXPECT_EQ(Instructions(), (std::vector<uint8_t>{0x0F, 0x23, 0x23}));  // identity, finish
  EXPECT_TRUE(Frames().empty());
}

}  // namespace
}  // namespace vantrel
