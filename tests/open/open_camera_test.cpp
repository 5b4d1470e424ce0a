// The open exports building real camera objects in the library's own process:
// a test model registered in the catalogue, opened on simulated devices down
// to the USB seam (chip-identifier open, busy devices, the serial-number
// search through each device's defect memory).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "host/usb.h"
#include "models/cmos/cmos.h"
#include "nerilux.h"
#include "support/debug_capture.h"
#include "usb/handle_table.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "vantrel_sim.h"

namespace vantrel {
namespace {

constexpr uint16_t kPid = 0x7F31;  // no catalogue model has it
constexpr uint16_t kChipId = 0x4A31;

class OpenTestModel : public CCmos, public PlUsb<OpenTestModel> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.chipId = kChipId;
    return c;
  }();
  OpenTestModel(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CCmos(nullptr, 2, model, cfg, path, 4, 0), PlUsb<OpenTestModel>(model, cfg) {}
  HRESULT SensorInit(uint32_t) override { return S_OK; }
  HRESULT Standby() override { return S_OK; }
  HRESULT NormalizeRoi(RECT*) override { return E_NOTIMPL; }
  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }
};

constexpr ResolutionRow kRes[] = {{640, 480, 30, 1, 1}};

constexpr ModelSlot kRow = [] {
  ModelSlot s = ModelRow();
  s.factory = &MakeUsbCamera<ImplUsb<OpenTestModel>>;
  s.model.name = u"OPENTEST";
  s.model.flag = modelflag::kUsb3 | modelflag::kRaw8;
  s.model.preview = 1;
  s.model.still = 1;
  s.pid[0] = kPid;
  s.internalName = "OpenTestModel";
  s.resTable = kRes;
  s.gainMin = 100;
  s.gainMax = 500;
  s.gainDef = 100;
  s.expoMin = 100;
  s.expoMax = 1000000;
  s.expoDef = 10000;
  return s;
}();

// A model whose own part throws while the camera object is built, after the
// camera object's part, which owns the per-camera store, exists.
class ThrowingTestModel : public OpenTestModel {
 public:
  ThrowingTestModel(const CamModel* model, Implcfg* cfg, const char16_t* path) : OpenTestModel(model, cfg, path) {
    throw std::runtime_error("the sensor part failed");
  }
};

constexpr uint16_t kThrowingPid = 0x7F32;  // no catalogue model has it

constexpr ModelSlot kThrowingRow = [] {
  ModelSlot s = kRow;
  s.factory = &MakeUsbCamera<ImplUsb<ThrowingTestModel>>;
  s.model.name = u"THROWTEST";
  s.pid[0] = kThrowingPid;
  s.internalName = "ThrowingTestModel";
  return s;
}();

class OpenEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:0001", 1);
    CreateUsbHandleTable();
    ASSERT_NE(nullptr, Catalogue().Register(kRow));
    ASSERT_NE(nullptr, Catalogue().Register(kThrowingRow));
  }
  void TearDown() override {
    DestroyUsbHandleTable();
    host::ReleaseUsbAtUnload();
  }
};
::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new OpenEnvironment);

// A simulated camera of the test model; `sn` (when given) is the serial
// number behind an empty defect table.
int AddDevice(const char* sn = nullptr) {
  VsimConfig config;
  vsim_default_config(kPid, &config);
  config.vendor = ModelCatalogue::kVendor;
  config.product = kPid;
  config.chipId = kChipId;
  const int id = vsim_add(&config);
  if (id && sn) {
    uint8_t image[16 + 32] = {16, 0, 0, 0, '2'};
    std::memcpy(image + 16, sn, std::strlen(sn));
    vsim_memory(id, 1, 0, image, sizeof image, 1);
  }
  return id;
}

std::u16string Path(int id, uint16_t pid = kPid) {
  char text[64];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", pid, id);
  return std::u16string(text, text + std::strlen(text));
}

BaseImpl* Camera(HNerilux h) { return static_cast<BaseImpl*>(reinterpret_cast<ICam*>(h)); }

class CameraOpen : public ::testing::Test {
 protected:
  void SetUp() override { vsim_reset(); }
  void TearDown() override {
    if (h_) Camera(h_)->Delete();
  }
  HNerilux h_ = nullptr;
};

TEST_F(CameraOpen, PresetsReachTheStoreOfTheFirstCamera) {
  const int first = AddDevice();
  AddDevice();
  const struct {
    const char16_t* text;
    bool tempTint;
    bool autoExposure;
  } cases[] = {{u"@", false, true}, {u"$", false, false}, {nullptr, true, true}};
  for (const auto& c : cases) {
    h_ = Nerilux_Open(c.text);
    ASSERT_NE(nullptr, h_);
    BaseImpl* cam = Camera(h_);
    EXPECT_EQ(Path(first), std::u16string(cam->usb->path));
    EXPECT_EQ(S_OK, cam->EnsureOpen());
    EXPECT_EQ(c.tempTint, cam->cfg->tempTint);
    EXPECT_EQ(c.autoExposure, cam->cfg->autoExposure);
    cam->Delete();
    h_ = nullptr;
  }
}

TEST_F(CameraOpen, ByIndexAndByIdentifierWithParameters) {
  AddDevice();
  const int second = AddDevice();
  h_ = Nerilux_OpenByIndex(1);
  ASSERT_NE(nullptr, h_);
  EXPECT_EQ(Path(second), std::u16string(Camera(h_)->usb->path));
  Camera(h_)->Delete();
  h_ = nullptr;
  EXPECT_EQ(nullptr, Nerilux_OpenByIndex(2));

  h_ = Nerilux_Open((Path(second) + u";disableaf=1;ae=false").c_str());
  ASSERT_NE(nullptr, h_);
  EXPECT_TRUE(Camera(h_)->cfg->disableAf);
  EXPECT_FALSE(Camera(h_)->cfg->autoExposure);
}

// A device in use elsewhere: the camera object exists, and its open result
// is the device's answer, kept for good even once the device is free.
TEST_F(CameraOpen, BusyDeviceKeepsItsOpenFailure) {
  const int id = AddDevice();
  ASSERT_EQ(1, vsim_fault(id, VSIM_FAULT_BUSY, 1, 0));
  h_ = Nerilux_Open(Path(id).c_str());
  ASSERT_NE(nullptr, h_);
  constexpr HRESULT kBusy = static_cast<HRESULT>(0x800700AAu);
  EXPECT_EQ(kBusy, Camera(h_)->EnsureOpen());
  vsim_fault(id, VSIM_FAULT_BUSY, 0, 0);
  EXPECT_EQ(kBusy, Camera(h_)->EnsureOpen());
  EXPECT_EQ(0u, vsim_transcript(id, nullptr, 0)) << "the busy device was spoken to";
}

// The per-camera store passes to the camera object once: a model whose
// construction throws frees it exactly once (a second free, or none, shows
// under the address sanitizer), opens nothing, and leaves the device free
// for the next open.
TEST_F(CameraOpen, ModelThatThrowsWhileBuiltFreesItsStoreOnce) {
  VsimConfig config;
  vsim_default_config(kThrowingPid, &config);
  const int id = vsim_add(&config);
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(nullptr, Nerilux_Open(Path(id, kThrowingPid).c_str()));
  h_ = Nerilux_Open(Path(AddDevice()).c_str());
  ASSERT_NE(nullptr, h_);
  EXPECT_EQ(S_OK, Camera(h_)->EnsureOpen());
}

TEST_F(CameraOpen, SerialNumberSearchOpensTheMatchingDevice) {
  constexpr char kSn[] = "TP200101120000ABCDEFGHIJ0123456";
  const int busy = AddDevice(kSn);  // same number, but in use: skipped
  AddDevice("TP200101120000ZZZZZZZZZZ0000000");
  AddDevice();  // no serial number at all
  const int match = AddDevice(kSn);
  ASSERT_EQ(1, vsim_fault(busy, VSIM_FAULT_BUSY, 1, 0));

  h_ = Nerilux_Open(u"sn:TP200101120000ABCDEFGHIJ0123456;ae=false");
  ASSERT_NE(nullptr, h_);
  EXPECT_EQ(Path(match), std::u16string(Camera(h_)->usb->path));
  EXPECT_EQ(S_OK, Camera(h_)->EnsureOpen());
  EXPECT_FALSE(Camera(h_)->cfg->autoExposure);

  // Whole text, case-sensitive: a prefix or another case matches nothing.
  for (const char16_t* text : {u"sn:TP200101120000ABCDEFGHIJ012345", u"sn:tp200101120000ABCDEFGHIJ0123456", u"sn:",
                               u"name:TP200101120000ABCDEFGHIJ0123456"})
    EXPECT_EQ(nullptr, Nerilux_Open(text));
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// The first open traces its result and the camera's identity; with the
// bare-open flag it traces the result and leaves the rest alone.
TEST_F(CameraOpen, FirstOpenTracesTheCameraUnlessOpenedBare) {
  const int id = AddDevice();
  const uint32_t flags = LogFlags();
  for (const bool bare : {false, true}) {
    SCOPED_TRACE(bare);
    UpdateLogFlags(kFlagBareOpen, kLogDebug | (bare ? kFlagBareOpen : 0u));
    test::DebugCapture capture;
    h_ = Nerilux_Open(Path(id).c_str());
    UpdateLogFlags(0xFFFFFFFFu, flags);
    ASSERT_NE(nullptr, h_);
    const std::vector<std::string> lines = capture.messages();
    EXPECT_TRUE(Has(lines, "FirstOpen: hropen = 0x00000000"));
    EXPECT_EQ(!bare, Has(lines, "log: sensor = color"));
    EXPECT_EQ(!bare, Has(lines, "log: preview = 1, still = 1"));
    EXPECT_EQ(!bare, Has(lines, "log: trigger = na"));
    EXPECT_EQ(!bare, Has(lines, "log: USB3.0"));
    Camera(h_)->Delete();
    h_ = nullptr;
  }
}

}  // namespace
}  // namespace vantrel
