// Firmware updates through the export on a simulated camera, on the
// simulator's virtual clock: the package's images land in the device's
// flashes with progress up to 100, and a package that does not fit is
// refused before anything is written.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "fpga/fpga_image.h"
#include "host/wtext.h"
#include "support/cmos_camera.h"
#include "support/temp_dir.h"
#include "update/package_file.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kProduct = 0x132A;
constexpr int kFirmwareFlash = 3, kFpgaFlash = 4;

class Update : public ::testing::Test {
 protected:
  void SetUp() override {
    VsimConfig config;
    vsim_default_config(kProduct, &config);
    id_ = vsim_add(&config);
    ASSERT_GT(id_, 0);
    model_ = host::ToUtf8(FindModelSlot(kProduct)->model.name);
  }
  void TearDown() override { vsim_unplug(id_); }

  std::u16string Id(const char* params = "") const {
    char text[96];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d%s", kProduct, id_, params);
    return std::u16string(text, text + std::strlen(text));
  }
  HRESULT Run(const std::vector<uint8_t>& file, const char* params = "") {
    const std::string path = dir_ / "camera.pkg";
    WriteFile(path, file);
    progress_.clear();
    vsim_clear_transcript(id_);
    const std::u16string wpath(path.begin(), path.end());
    return Nerilux_Update(Id(params).c_str(), wpath.c_str(), &Update::OnProgress, this);
  }
  static void OnProgress(int32_t percent, void* ctx) { static_cast<Update*>(ctx)->progress_.push_back(percent); }

  std::vector<uint8_t> Flash(int which, uint32_t length) const {
    std::vector<uint8_t> bytes(length);
    EXPECT_EQ(1, vsim_memory(id_, which, 0, bytes.data(), length, 0));
    return bytes;
  }
  size_t Requests(uint8_t request) const {
    std::vector<VsimRecord> r(vsim_transcript(id_, nullptr, 0));
    r.resize(vsim_transcript(id_, r.data(), static_cast<uint32_t>(r.size())));
    return static_cast<size_t>(std::count_if(r.begin(), r.end(), [request](const VsimRecord& x) {
      return x.kind == VSIM_RECORD_CONTROL && x.request == request;
    }));
  }
  void ExpectProgressTo100() const {
    ASSERT_FALSE(progress_.empty());
    EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end()));
    EXPECT_GE(progress_.front(), 0);
    EXPECT_EQ(100, progress_.back());
  }

  TempDir dir_;
  int id_ = 0;
  std::string model_;
  std::vector<int32_t> progress_;
};

// Firmware of three sectors and a partial block, then an FPGA image into the
// FPGA's flash: each read back as written, the rest of a block erased.
TEST_F(Update, ImagesLandInTheFlashesWithProgressTo100) {
  const std::vector<uint8_t> firmware = Pattern(2 * 65536 + 1000, 1), fpga = Pattern(9000, 2);
  std::vector<uint8_t> images = firmware;
  images.insert(images.end(), fpga.begin(), fpga.end());
  const std::string text = "HARDWARE 1.0 1.4\nMODEL " + model_ + "\nFIRMWARE 3.2.1.20260105 0 " +
                           std::to_string(firmware.size()) + "\nFPGA 1.7 " + std::to_string(firmware.size()) + " " +
                           std::to_string(fpga.size()) + "\n";
  ASSERT_EQ(S_OK, Run(PackageFile(text, images)));
  ExpectProgressTo100();
  EXPECT_EQ(10, progress_.front()) << "no sensor block: its share at once";

  const std::vector<uint8_t> flash = Flash(kFirmwareFlash, 3 * 65536);
  EXPECT_TRUE(std::equal(firmware.begin(), firmware.end(), flash.begin()));
  EXPECT_TRUE(std::all_of(flash.begin() + firmware.size(), flash.end(), [](uint8_t b) { return b == 0xFF; }))
      << "the last block padded with 0xFF";
  const std::vector<uint8_t> fpgaFlash = Flash(kFpgaFlash, 16384);
  EXPECT_TRUE(std::equal(fpga.begin(), fpga.end(), fpgaFlash.begin()));
  EXPECT_EQ(3u + 1u, Requests(0x33)) << "three firmware sectors and one FPGA sector erased";
  EXPECT_EQ(1u, Requests(0xFE)) << "the FPGA reloads after its flash is written";
}

// An FPGA image for the FPGA's own programming port goes there whole.
TEST_F(Update, AnFpgaDataFileIsProgrammedThroughThePort) {
  const std::vector<uint8_t> data = BuildFpgaImage({});
  const std::string text = "MPFSPI 1\nMODEL " + model_ + "\nFPGA 2.0 0 " + std::to_string(data.size()) + "\n";
  ASSERT_EQ(S_OK, Run(PackageFile(text, data)));
  const uint32_t at = FpgaBlockOffset(data, 8);
  std::vector<uint8_t> frames(vsim_fpga_frames(id_, nullptr, 0));
  vsim_fpga_frames(id_, frames.data(), static_cast<uint32_t>(frames.size()));
  EXPECT_EQ(std::vector<uint8_t>(data.begin() + at, data.begin() + at + 5 * 16), frames);
  EXPECT_EQ(0u, Requests(0x33)) << "no flash erased";
}

// Nothing reaches the device's flash from a package that is damaged or made
// for another camera.
TEST_F(Update, APackageThatDoesNotFitIsRefusedBeforeAnyWrite) {
  const std::vector<uint8_t> firmware = Pattern(5000, 3);
  const std::string body = "\nFIRMWARE 1.0.0.1 0 " + std::to_string(firmware.size()) + "\n";
  const std::vector<uint8_t> good = PackageFile("MODEL " + model_ + body, firmware);
  std::vector<uint8_t> corrupt = good;
  corrupt[2000] ^= 0x10;
  const std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    const char* params;
  };
  const Case cases[] = {
      {"truncated", truncated, ""},
      {"digest", corrupt, ""},
      {"another model", PackageFile("MODEL UCMOS99999KMA" + body, firmware), ""},
      {"hardware too new", PackageFile("HARDWARE 1.5 2.0\nMODEL " + model_ + body, firmware), ""},
      {"hardware too old", PackageFile("HARDWARE 0.1 1.3\nMODEL " + model_ + body, firmware), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(E_INVALIDARG, Run(c.file, c.params));
    EXPECT_EQ(0u, Requests(0x31) + Requests(0x33));
    EXPECT_TRUE(progress_.empty());
  }
  EXPECT_EQ(std::vector<uint8_t>(8192, 0xFF), Flash(kFirmwareFlash, 8192));
}

// A package whose model list holds "*" is made for every camera: it fits
// this one as it is, with no parameter of the identifier.
TEST_F(Update, APackageForEveryModelFitsThisCamera) {
  const std::vector<uint8_t> firmware = Pattern(5000, 3);
  const std::string body = "\nFIRMWARE 1.0.0.1 0 " + std::to_string(firmware.size()) + "\n";
  ASSERT_EQ(S_OK, Run(PackageFile("MODEL UCMOS99999KMA\nMODEL *" + body, firmware)));
  ExpectProgressTo100();
  EXPECT_TRUE(std::equal(firmware.begin(), firmware.end(), Flash(kFirmwareFlash, 8192).begin()));
}

TEST_F(Update, ABlockWriteNeverReachesPastItsBlock) {
  HNerilux h = Nerilux_Open(Id().c_str());
  ASSERT_NE(h, nullptr);
  const std::vector<uint8_t> data = Pattern(300, 4);
  EXPECT_EQ(E_INVALIDARG, DllWriteFlashBlock(h, 0, 255, data.data(), 300, 0, 256));
  EXPECT_EQ(E_INVALIDARG, DllWriteFlashBlock(h, 0, 255, data.data(), 300, 0, 0));
  EXPECT_EQ(S_OK, DllWriteFlashBlock(h, 0, 255, data.data(), 300, 0, 4096));
  const std::vector<uint8_t> flash = Flash(kFirmwareFlash, 4096);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), flash.begin()));
  EXPECT_EQ(0xFF, flash[300]);
  Nerilux_Close(h);
  EXPECT_EQ(E_INVALIDARG, DllWriteFlashBlock(nullptr, 0, 255, data.data(), 300, 0, 4096));
}

}  // namespace
}  // namespace vantrel::test
