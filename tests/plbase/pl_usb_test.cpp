// The model contract on a simulated USB camera: a model class built on
// PlUsb and ImplUsb opens by its chip identifier, its hooks run in order on
// the finished object and never from a constructor.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/implcfg.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/ccd/still_lead.h"
#include "models/cmos/cmos.h"
#include "models/common/default_lut.h"
#include "models/common/exposure_by_resolution.h"
#include "plbase/pl_fixture.h"
#include "usb/impl_usb.h"
#include "usb_e2e/usb_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

constexpr uint16_t kProduct = 0x0001;

std::vector<std::string>* g_hooks = nullptr;
uint16_t g_chipId = 0;

void Hook(const char* name) {
  if (g_hooks) g_hooks->push_back(name);
}

// A model of the CMOS family: its constants and the two hooks every model has.
class CTestModel : public CamStubs<CCmos>, public PlUsb<CTestModel> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.chipId = 0x5A5A;
    c.ispStages = ispstage::kWb | ispstage::kMatrix;
    return c;
  }();

  CTestModel(const CamModel* m, Implcfg* c, const char16_t* path)
      : CamStubs<CCmos>(nullptr, 2, m, c, path, 4, 0), PlUsb<CTestModel>(m, c) {
    Hook("ctor");
  }

  HRESULT OpenUSB() override {
    Hook("OpenUSB");
    return PlUsb<CTestModel>::OpenUSB();
  }
  HRESULT SensorInit(uint32_t res) override {
    Hook(opened ? "SensorInit(opened)" : "SensorInit");
    return res == 0 ? S_OK : E_INVALIDARG;
  }
  HRESULT Standby() override {
    Hook("Standby");
    return S_OK;
  }
};

using Camera = ImplUsb<CTestModel>;

// The same model on a board that needs time before a still.
class CLeadModel : public CamStubs<CCmos>, public PlUsb<CLeadModel> {
 public:
  static constexpr UsbModelConsts kUsb = CTestModel::kUsb;

  CLeadModel(const CamModel* m, Implcfg* c, const char16_t* path)
      : CamStubs<CCmos>(nullptr, 2, m, c, path, 4, 0), PlUsb<CLeadModel>(m, c) {}

  HRESULT SensorInit(uint32_t) override { return S_OK; }
  HRESULT Standby() override { return S_OK; }
  uint32_t StillLeadMs() const { return StillLeadFor(PlBase::speed); }
};

using LeadCamera = ImplUsb<CLeadModel>;

// Polls run on virtual time: every sleep advances the tick count.
uint32_t g_ticks = 0;
void VirtualSleep(uint32_t ms) { g_ticks += ms; }
uint32_t VirtualTicks() { return g_ticks; }

class PlUsbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_hooks = &hooks;
    g_ticks = 0;
    host::SetDeviceClock(VirtualSleep, VirtualTicks);
    row = PlRowFor();
  }
  void TearDown() override {
    host::SetDeviceClock(nullptr, nullptr);
    g_hooks = nullptr;
  }
  static ModelSlot PlRowFor() {
    ModelSlot s = MakeRow(modelflag::kRaw8 | modelflag::kRaw12 | modelflag::kIsp);
    s.expoMin = 100, s.expoMax = 1000000, s.expoDef = 10000;
    s.blockSize = 4096;
    return s;
  }
  template <class Impl = Camera>
  ICam* Make(SimDevice& device) {
    device.config.chipId = g_chipId;
    if (!device.config.width) device.Window(64, 48);
    device.Add();
    const std::u16string path = device.Id();
    return MakeUsbCamera<Impl>(path.c_str(), std::make_unique<Implcfg>(u"Model", u"eeprom"), &row.model);
  }

  std::vector<std::string> hooks;
  ModelSlot row;
};

TEST_F(PlUsbTest, OpensByChipIdAndRunsHooksOnTheFinishedObject) {
  g_chipId = CTestModel::kUsb.chipId;
  SimDevice device(kProduct);
  ICam* handle = Make(device);
  ASSERT_NE(handle, nullptr);
  auto* camera = static_cast<Camera*>(static_cast<BaseImpl*>(handle));
  EXPECT_EQ(camera->Cam::hropen, S_OK);
  ASSERT_GE(hooks.size(), 2u);
  EXPECT_EQ(hooks[0], "ctor");
  EXPECT_EQ(hooks[1], "OpenUSB");
  EXPECT_TRUE(camera->HasPipeline());  // the first open made it
  EXPECT_EQ(camera->pl, static_cast<PlBase*>(camera));
  EXPECT_EQ(camera->BaseImpl::device, static_cast<Cam*>(camera));
  EXPECT_EQ(g_ticks, 101u);  // one poll: its 100 ms and the register read's own 1 ms

  hooks.clear();
  EXPECT_EQ(handle->StartCamera(0), S_OK);
  EXPECT_EQ(handle->StartCamera(1), E_INVALIDARG);  // the sensor's result is the start's
  EXPECT_EQ(handle->StopCamera(), S_OK);
  EXPECT_EQ(hooks, (std::vector<std::string>{"SensorInit(opened)", "SensorInit(opened)", "Standby"}));
  EXPECT_EQ(camera->resolution, 1);
  EXPECT_EQ(camera->CurrentResolution(), 1u);
  handle->Delete();
}

TEST_F(PlUsbTest, WrongChipIdTimesOutAfterTwoSeconds) {
  g_chipId = 0x1111;
  SimDevice device(kProduct);
  ICam* handle = Make(device);
  ASSERT_NE(handle, nullptr);
  auto* camera = static_cast<Camera*>(static_cast<BaseImpl*>(handle));
  EXPECT_EQ(camera->Cam::hropen, static_cast<HRESULT>(0x8007001Fu));
  EXPECT_GE(g_ticks, 2000u);
  EXPECT_LE(g_ticks, 2100u);
  EXPECT_FALSE(camera->HasPipeline());  // nothing restored after a failed open
  handle->Delete();
}

TEST_F(PlUsbTest, IspEnableWritesTheStagesTheModelHas) {
  g_chipId = CTestModel::kUsb.chipId;
  SimDevice device(kProduct);
  ICam* handle = Make(device);
  auto* camera = static_cast<Camera*>(static_cast<BaseImpl*>(handle));
  camera->IspEnable();
  uint16_t wb = 0, matrix = 0;
  ASSERT_EQ(vsim_register(device.id, 0xFC00, &wb), 1);
  ASSERT_EQ(vsim_register(device.id, 0xF800, &matrix), 1);
  EXPECT_EQ(wb, 1);
  EXPECT_EQ(matrix, 1);
  EXPECT_EQ(UsbFrameTimeoutMs(*camera, 1000000), 4000u);
  camera->triggerMode = 1;
  EXPECT_EQ(UsbFrameTimeoutMs(*camera, 1000000), 0xFFFFFFFFu);
  handle->Delete();
}

TEST_F(PlUsbTest, ReadFrameReadsSamplesAndTrailerIntoTheFrontBuffer) {
  g_chipId = CTestModel::kUsb.chipId;
  SimDevice device(kProduct);
  device.Window(64, 48);
  device.config.trailerBytes = CTestModel::kUsb.trailerBytes;
  ICam* handle = Make(device);
  auto* camera = static_cast<Camera*>(static_cast<BaseImpl*>(handle));
  ASSERT_EQ(camera->Cam::hropen, S_OK);
  const uint32_t bytes = vsim_frame_bytes(device.id);
  ASSERT_EQ(bytes, 64u * 48 + 68);
  std::vector<uint8_t> storage(bytes + 16, 0xEE);
  FrontBuffer frame{};
  frame.buffer = frame.data = storage.data();
  frame.size = static_cast<uint32_t>(storage.size());
  frame.pixelFormat = 0;
  Event stop(true, false);
  ASSERT_EQ(camera->ReadFrame(&frame, 64, 48, &stop), 1);
  EXPECT_EQ(frame.trailerBytes, 68u);
  EXPECT_EQ(frame.info.flag & 3u, 3u);
  std::vector<uint8_t> expected(bytes);
  vsim_render_frame(device.id, frame.info.seq, expected.data(), bytes);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end() - 68, storage.begin()));

  frame.size = bytes - 1;  // no room for the whole frame: refused before any read
  EXPECT_EQ(camera->ReadFrame(&frame, 64, 48, &stop), -1);
  handle->Delete();
}

// A model's default tone table goes in as an 8-bit linear table alone: the
// constructor's install keeps it for the pipeline to come and drops a 16-bit
// table; once a pipeline runs, it takes the table at once, counted as a
// change so the next frame copy picks it up.
TEST_F(PlUsbTest, DefaultLutInstallsAsAnEightBitLinearTable) {
  static uint8_t lut[256];
  static uint16_t wide[4096];
  for (int i = 0; i < 256; ++i) lut[i] = static_cast<uint8_t>(255 - i);
  g_chipId = CTestModel::kUsb.chipId;
  SimDevice device(kProduct);
  ICam* handle = Make(device);
  auto* camera = static_cast<Camera*>(static_cast<BaseImpl*>(handle));
  ASSERT_EQ(camera->Cam::hropen, S_OK);
  ASSERT_NE(camera->pipeline8, nullptr);
  camera->linearTable16 = wide;
  const uint32_t before = camera->pipeline8->rawVersion;

  InstallDefaultLut(*camera, lut);
  EXPECT_EQ(camera->linearTable8, lut);
  EXPECT_EQ(camera->linearTable16, nullptr);
  EXPECT_EQ(camera->pipeline8->rawTable8, lut);
  EXPECT_EQ(camera->pipeline8->rawVersion, before + 1);

  // Without a table the pipeline keeps the one it has and counts nothing.
  InstallDefaultLut(*camera, nullptr);
  EXPECT_EQ(camera->linearTable8, nullptr);
  EXPECT_EQ(camera->pipeline8->rawTable8, lut);
  EXPECT_EQ(camera->pipeline8->rawVersion, before + 1);
  handle->Delete();
}

// A model with an exposure range for each resolution waits for a frame as
// long as the streaming resolution's longest exposure and 3 s more; without
// ranges, or at a resolution they do not list, the row's limit holds.
TEST_F(PlUsbTest, FrameWaitFollowsTheResolutionsOwnExposureLimit) {
  static constexpr modelrows::ExposureRange kRanges[] = {{244, 8000000, 94000}, {244, 2700000, 94000}};
  g_chipId = CTestModel::kUsb.chipId;
  SimDevice device(kProduct);
  ICam* handle = Make(device);
  auto* camera = static_cast<Camera*>(static_cast<BaseImpl*>(handle));
  ASSERT_EQ(camera->Cam::hropen, S_OK);
  const struct {
    uint8_t resolution;
    const modelrows::ExposureRange* ranges;
    size_t count;
    uint32_t waitMs;
  } cases[] = {
      {0, kRanges, 2, 11000},  // 8,000,000 us / 1000 + 3000
      {1, kRanges, 2, 5700},   // 2,700,000 us / 1000 + 3000
      {2, kRanges, 2, 4000},   // no range listed: the row's 1,000,000 us
      {0, nullptr, 0, 4000},   // no ranges at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "resolution " << int{c.resolution} << ", ranges " << c.count);
    camera->resolution = c.resolution;
    EXPECT_EQ(UsbFrameTimeoutMs(*camera, ExposureMaxOf(*camera, c.ranges, c.count)), c.waitMs);
  }
  camera->resolution = 1;
  EXPECT_EQ(ExposureMaxOf(*camera, kRanges), 2700000u);  // the array form
  handle->Delete();
}

// A board that needs time before a still waits 450 ms at the slowest
// readout and 250 ms at any other on the still's stop event: a stop already
// given ends the still at once with no frame, no pixel format and before the
// still's buffer or the device is touched; otherwise the still goes on to the
// pipeline side after the lead (here at once refused for a resolution the row
// lacks).
TEST_F(PlUsbTest, StillLeadWaitsOnTheStopEvent) {
  EXPECT_EQ(StillLeadFor(0), 450u);
  EXPECT_EQ(StillLeadFor(1), 250u);
  EXPECT_EQ(StillLeadFor(6), 250u);
  g_chipId = CLeadModel::kUsb.chipId;
  SimDevice device(kProduct);
  ICam* handle = Make<LeadCamera>(device);
  auto* camera = static_cast<LeadCamera*>(static_cast<BaseImpl*>(handle));
  ASSERT_EQ(camera->Cam::hropen, S_OK);

  Event stop(true, true);  // the stop given before the still
  camera->PlBase::speed = 0;
  const auto t0 = std::chrono::steady_clock::now();
  StillGrabResult r = camera->GrabStill(nullptr, nullptr, 24, &stop, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(400));
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.pixelFormat, kPixelFormatNone);
  EXPECT_EQ(r.info.width, 0u);
  EXPECT_EQ(r.info.height, 0u);
  EXPECT_EQ(camera->stillBuffer, nullptr);

  stop.Reset();
  camera->PlBase::speed = 1;
  const uint32_t t1 = g_ticks;  // the lead runs on the device clock
  r = camera->GrabStill(nullptr, nullptr, 24, &stop, 99);
  EXPECT_EQ(g_ticks - t1, 250u);
  EXPECT_EQ(r.result, -1);
  handle->Delete();
}

}  // namespace
}  // namespace vantrel::test
