// The update driver's steps against a camera object that keeps its flash in
// memory: sector erases, block sizes and addresses of each transport, the
// second attempt after a failure, the reload wait of an unverified write and
// the model-name match. Waits run on a counted virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "accessory/update_driver.h"
#include "base/model_flags.h"
#include "camera/impl_base.h"
#include "camera/interfaces.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "support/temp_dir.h"
#include "update/package_file.h"

namespace vantrel::test {
namespace {

uint32_t g_now = 0;
void Sleep(uint32_t ms) { g_now += ms; }
uint32_t Ticks() { return g_now; }

class FlashCamera final : public ImplBase, public IUpdate, public ISerialNumber, public IVersion {
 public:
  explicit FlashCamera(bool gige) {
    model_.flag = gige ? modelflag::kGige1 : 0;
    unit_ = gige ? 1 : 256;
  }

  HRESULT QueryInterface(const GUID& iid, void** out) override {
    *out = nullptr;
    if (iid == IID_IUpdate) *out = static_cast<IUpdate*>(this);
    if (iid == IID_ISerialNumber) *out = static_cast<ISerialNumber*>(this);
    if (iid == IID_IVersion) *out = static_cast<IVersion*>(this);
    return *out ? S_OK : E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }

  // ICam.
  const CamModel* query_Model() override { return &model_; }
  void Close() override { closed = true; }
  HRESULT get_Option(uint32_t option, int32_t* value) override {
    if (option != 59) return E_NOTIMPL;
    *value = 0;
    return S_OK;
  }
  HRESULT put_LEDState(uint16_t, uint16_t state, uint16_t) override {
    ledStates.push_back(state);
    return S_OK;
  }
  HRESULT set_Name(const char* name, const void* data, int32_t arg) override {
    if (std::strcmp(name, "reloadflash") == 0) return reloadResult;
    if (std::strcmp(name, "enum") != 0) return E_NOTIMPL;
    named.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + arg);
    return S_OK;
  }
  HRESULT query_Name(const char* name, void* out, int32_t arg) override {
    if (std::strcmp(name, "enum") != 0) return E_NOTIMPL;
    const size_t n = std::min<size_t>(named.size(), static_cast<size_t>(arg));
    std::memcpy(out, named.data(), n);
    return static_cast<HRESULT>(n);
  }

  // ISerialNumber and IVersion.
  HRESULT get_SerialNumber(char* out) override { return Text(out, "XY230517Z"); }
  HRESULT get_ModelName(char* out) override { return Text(out, modelName.c_str()); }
  HRESULT get_FwVersion(char* out) override { return Text(out, "1.0"); }
  HRESULT get_HwVersion(char* out) override { return Text(out, "1.4"); }
  HRESULT get_ProductionDate(char* out) override { return Text(out, "20230517"); }
  HRESULT get_FpgaVersion(char* out) override { return Text(out, "1.0"); }
  HRESULT get_Revision(uint16_t* out) override {
    *out = 0;
    return S_OK;
  }

  // IUpdate: flash keeps the AND of what is written over it.
  HRESULT WriteBlock(uint32_t zone, const void* data, uint32_t length, uint32_t address) override {
    blockSizes.push_back(length);
    addresses.push_back(address);
    if (failWrites > 0) {
      --failWrites;
      return E_FAIL;
    }
    std::vector<uint8_t>& f = Flash(zone);
    const uint64_t at = uint64_t{address} * unit_;
    if (at + length > f.size()) return E_INVALIDARG;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (uint32_t i = 0; i < length; ++i) f[at + i] &= bytes[i];
    return S_OK;
  }
  HRESULT IsBusy(uint32_t) override { return S_OK; }
  HRESULT SetProgramMode(uint32_t) override { return S_OK; }
  HRESULT ResetDevice() override {
    ++resets;
    return S_OK;
  }
  HRESULT Restart() override { return S_OK; }
  HRESULT ReadBlock(uint32_t zone, void* buffer, uint32_t length, uint32_t address) override {
    std::vector<uint8_t>& f = Flash(zone);
    const uint64_t at = uint64_t{address} * unit_;
    if (at + length > f.size()) return E_INVALIDARG;
    std::memcpy(buffer, f.data() + at, length);
    return static_cast<HRESULT>(length);
  }
  HRESULT Erase(uint32_t zone, uint32_t sector) override {
    erases.emplace_back(zone, sector);
    std::vector<uint8_t>& f = Flash(zone);
    const uint64_t at = uint64_t{sector} * 65536;
    std::fill(f.begin() + static_cast<long>(std::min<uint64_t>(at, f.size())),
              f.begin() + static_cast<long>(std::min<uint64_t>(at + 65536, f.size())), 0xFF);
    return S_OK;
  }
  HRESULT bFWWrite(uint32_t, const void*) override { return E_NOTIMPL; }
  HRESULT bFWRead(uint32_t, void*) override { return E_NOTIMPL; }
  HRESULT WriteFirmwareImage(const void*, uint32_t, ProgressCallback, void*) override { return E_NOTIMPL; }

  std::vector<uint8_t>& Flash(uint32_t zone) {
    std::vector<uint8_t>& f = flash[zone];
    if (f.empty()) f.assign(1 << 20, 0xFF);
    return f;
  }

  std::string modelName = "UCMOS00390KMA";
  HRESULT reloadResult = E_NOTIMPL;
  int failWrites = 0;
  bool closed = false;
  int resets = 0;
  std::map<uint32_t, std::vector<uint8_t>> flash;
  std::vector<std::pair<uint32_t, uint32_t>> erases;
  std::vector<uint32_t> blockSizes, addresses;
  std::vector<uint16_t> ledStates;
  std::vector<uint8_t> named;

 private:
  static HRESULT Text(char* out, const char* text) {
    std::strcpy(out, text);
    return S_OK;
  }
  CamModel model_{};
  uint32_t unit_;
};

class FlashSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 0;
    host::SetDeviceClock(Sleep, Ticks);
  }
  void TearDown() override { host::SetDeviceClock(nullptr, nullptr); }

  HRESULT Run(FlashCamera& cam, const std::string& text, const std::vector<uint8_t>& images) {
    const std::string path = dir_ / "camera.pkg";
    WriteFile(path, PackageFile(text, images));
    progress_.clear();
    const std::u16string wide(path.begin(), path.end());
    return update(
        u"cam", wide.c_str(), [](int32_t p, void* c) { static_cast<std::vector<int32_t>*>(c)->push_back(p); },
        &progress_, [&cam](const char16_t*) -> ICam* { return &cam; });
  }

  TempDir dir_;
  std::vector<int32_t> progress_;
};

std::string FirmwareText(size_t length, const char* extra = "") {
  return std::string(extra) + "MODEL UCMOS00390KMA\nFIRMWARE 1.0.0.0 0 " + std::to_string(length) + "\n";
}

// A USB camera erases one call per 64 KiB sector; its blocks are 4096 bytes
// at addresses of 256-byte units. A GigE camera erases once and writes
// 1024-byte blocks at byte addresses.
TEST_F(FlashSteps, SectorsAndBlocksFollowTheTransport) {
  const struct {
    const char* name;
    bool gige;
    size_t length;
    std::vector<std::pair<uint32_t, uint32_t>> erases;
    uint32_t block, secondAddress;
  } cases[] = {
      {"usb, one sector", false, 65536, {{255, 0}}, 4096, 16},
      {"usb, one byte more", false, 65537, {{255, 0}, {255, 1}}, 4096, 16},
      {"gige", true, 65537, {{255, 0}}, 1024, 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlashCamera cam(c.gige);
    const std::vector<uint8_t> image = Pattern(c.length, 7);
    ASSERT_EQ(S_OK, Run(cam, FirmwareText(c.length), image));
    EXPECT_EQ(c.erases, cam.erases);
    ASSERT_GE(cam.blockSizes.size(), 2u);
    EXPECT_TRUE(std::all_of(cam.blockSizes.begin(), cam.blockSizes.end(), [&](uint32_t b) { return b == c.block; }))
        << "the last part goes padded to a whole block";
    EXPECT_EQ(c.secondAddress, cam.addresses[1]);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), cam.Flash(255).begin()));
    EXPECT_EQ(100, progress_.back());
    EXPECT_EQ(1, cam.resets);
    EXPECT_TRUE(cam.closed);
    EXPECT_EQ(0, cam.ledStates.back()) << "the LED ends off";
  }
}

// A failing step starts the sequence again after five seconds with the
// progress back at 0; a second failure is the result.
TEST_F(FlashSteps, AFailureIsTriedOnceMore) {
  const std::vector<uint8_t> image = Pattern(10000, 8);
  FlashCamera once(false);
  once.failWrites = 1;
  ASSERT_EQ(S_OK, Run(once, FirmwareText(image.size()), image));
  EXPECT_EQ((std::vector<int32_t>{10, 10}), std::vector<int32_t>(progress_.begin(), progress_.begin() + 2))
      << "the sensor share reported again from 0";
  EXPECT_GE(g_now, 5000u + 2000u);
  EXPECT_EQ(100, progress_.back());

  FlashCamera always(false);
  always.failWrites = 1000;
  EXPECT_EQ(E_FAIL, Run(always, FirmwareText(image.size()), image));
  EXPECT_EQ(2u, always.blockSizes.size()) << "one block per attempt";
  EXPECT_EQ(0, always.resets);
  EXPECT_EQ(0, always.ledStates.back());
  EXPECT_TRUE(always.closed);
}

// An FPGA image written without read-back waits a minute for the reload,
// unless the camera refuses the reload.
TEST_F(FlashSteps, AnUnverifiedWriteWaitsForTheReloadOnlyWhenTaken) {
  const std::vector<uint8_t> image = Pattern(5000, 9);
  const std::string text = "SPI 1\nMODEL UCMOS00390KMA\nFPGA 1.0 0 5000\n";
  FlashCamera refused(false);
  ASSERT_EQ(S_OK, Run(refused, text, image));
  EXPECT_LT(g_now, 60000u);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), refused.Flash(255).begin()));

  g_now = 0;
  FlashCamera taken(false);
  taken.reloadResult = S_OK;
  ASSERT_EQ(S_OK, Run(taken, text, image));
  EXPECT_GE(g_now, 60000u);
  ASSERT_GE(progress_.size(), 2u);
  EXPECT_EQ(progress_[progress_.size() - 2] + 2, progress_.back()) << "the steps' share and two more";
}

// The last report is what the steps came to and two more, never above 100.
TEST_F(FlashSteps, TheLastReportIsTwoAboveTheSteps) {
  const struct {
    const char* name;
    std::string text;
    size_t length;
    int32_t last;
  } cases[] = {
      // 10 (no sensor block) + 20 (read back and compared) + 68 (no FPGA).
      {"firmware of one sector", FirmwareText(5000), 5000, 100},
      // 10 + 20 (neither block) + 0 (one sector erased) + 58 (not read back).
      {"FPGA image without read-back", "SPI 1\nMODEL UCMOS00390KMA\nFPGA 1.0 0 5000\n", 5000, 90},
      // Two sectors erased add 10 on top of the firmware's 20.
      {"firmware of two sectors", FirmwareText(65537), 65537, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FlashCamera cam(false);
    const std::vector<uint8_t> image = Pattern(c.length, 13);
    ASSERT_EQ(S_OK, Run(cam, c.text, image));
    ASSERT_FALSE(progress_.empty());
    EXPECT_EQ(c.last, progress_.back());
    EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end()));
  }
}

TEST_F(FlashSteps, ModelNamesLoseTheirFirstSpaceAndUsbMark) {
  const std::vector<uint8_t> image = Pattern(100, 10);
  const struct {
    const char* camera;
    const char* listed;
    HRESULT result;
  } cases[] = {
      {"UCMOS00390KMA (USB3.0)", "UCMOS00390KMA", S_OK},
      {"CamX (USB2.0)", "CamX", S_OK},
      {"Cam X (USB2.0)", "CamX", E_INVALIDARG},  // only the first space goes
      {"Cam X Y", "CamXY", E_INVALIDARG},
      {"UCMOS00390KMA", "UCMOS00390KM", E_INVALIDARG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.camera);
    FlashCamera cam(false);
    cam.modelName = c.camera;
    const std::string text = std::string("MODEL ") + c.listed + "\nFIRMWARE 1.0.0.0 0 100\n";
    EXPECT_EQ(c.result, Run(cam, text, image));
  }
}

// The sensor-data block goes to zone 0, the firmware to zone 255.
TEST_F(FlashSteps, TheSensorBlockHasAZoneOfItsOwn) {
  const std::vector<uint8_t> sensor = Pattern(3000, 11), firmware = Pattern(5000, 12);
  std::vector<uint8_t> images = sensor;
  images.insert(images.end(), firmware.begin(), firmware.end());
  FlashCamera cam(true);
  ASSERT_EQ(S_OK, Run(cam, "MODEL UCMOS00390KMA\nSENSOR 0 3000\nFIRMWARE 1.0.0.0 3000 5000\n", images));
  EXPECT_TRUE(std::equal(sensor.begin(), sensor.end(), cam.Flash(0).begin()));
  EXPECT_TRUE(std::equal(firmware.begin(), firmware.end(), cam.Flash(255).begin()));
  EXPECT_EQ(100, progress_.back());
}

}  // namespace
}  // namespace vantrel::test
