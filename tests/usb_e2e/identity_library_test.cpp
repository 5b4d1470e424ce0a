// The identity a host reads from the simulated colour cameras UCMOS01200KPA
// and UCMOS02000KPA through the library loaded by path: every text getter
// leaves a terminated text in the host's buffer, whatever it answers.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/hresult.h"
#include "nerilux.h"
#include "support/library_copy.h"
#include "vantrel_sim.h"

namespace vantrel {
namespace {

constexpr char kSerial[] = "TP200101120000ABCDEFGHIJ0123456";

class HostIdentity : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:110f,usb:0547:1106", 1);
    sim_ = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    ASSERT_TRUE(lib_.Load()) << dlerror();
    ASSERT_EQ(2u, lib_.Bind<uint32_t(NxCamDevice*)>("Nerilux_EnumV2")(list_));
  }
  void TearDown() override { unsetenv("VANTREL_SIM"); }
  // The buffer a careless host hands over: no terminator anywhere.
  static void Dirty(char (&text)[128]) { std::memset(text, 'x', sizeof text); }
  static std::string Text(const char (&text)[128]) {
    const void* end = std::memchr(text, 0, sizeof text);
    return end ? std::string(text) : std::string("(unterminated)");
  }

  test::LibraryCopy lib_;
  void* sim_ = nullptr;
  NxCamDevice list_[128] = {};
};

TEST_F(HostIdentity, VersionsAndTheSerialNumberAreTerminatedTexts) {
  // The first camera keeps a serial number behind its (empty) defect table.
  uint8_t image[16 + 32] = {16, 0, 0, 0, '2'};
  std::memcpy(image + 16, kSerial, std::strlen(kSerial));
  ASSERT_EQ(1, test::BindIn<decltype(vsim_memory)>(sim_, "vsim_memory")(1, 1, 0, image, sizeof image, 1));
  using Getter = HRESULT(HNerilux, char*);
  struct Row {
    const char* getter;
    HRESULT first, second;  // the answers of the two cameras
    const char* firstText;
    const char* secondText;
  };
  const Row rows[] = {
      // Neither board has an FPGA version register: not implemented.
      {"Nerilux_get_FpgaVersion", E_NOTIMPL, E_NOTIMPL, "", ""},
      {"Nerilux_get_SerialNumber", S_OK, E_NOTIMPL, kSerial, ""},
      // The production date is read from the serial number ("TP" 200101 ...).
      {"Nerilux_get_ProductionDate", S_OK, E_NOTIMPL, "20200101", ""},
      {"Nerilux_get_HwVersion", S_OK, S_OK, "1.4", "1.4"},
  };
  for (int i = 0; i < 2; ++i) {
    HNerilux h = lib_.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open")(list_[i].id);
    ASSERT_NE(h, nullptr);
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.getter) + " of camera " + std::to_string(i + 1));
      char text[128];
      Dirty(text);
      EXPECT_EQ(lib_.Bind<Getter>(row.getter)(h, text), i == 0 ? row.first : row.second);
      EXPECT_EQ(Text(text), i == 0 ? row.firstText : row.secondText);
    }
    lib_.Bind<void(HNerilux)>("Nerilux_Close")(h);
  }
}

// A getter handed no buffer has nowhere to write: E_POINTER, whether or not
// the camera has the information.
TEST_F(HostIdentity, VersionGettersRefuseANullBuffer) {
  HNerilux h = lib_.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open")(list_[0].id);
  ASSERT_NE(h, nullptr);
  for (const char* getter : {"Nerilux_get_FwVersion", "Nerilux_get_HwVersion", "Nerilux_get_ProductionDate",
                             "Nerilux_get_FpgaVersion", "Nerilux_get_SerialNumber"})
    EXPECT_EQ(lib_.Bind<HRESULT(HNerilux, char*)>(getter)(h, nullptr), E_POINTER) << getter;
  EXPECT_EQ(lib_.Bind<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_Revision")(h, nullptr), E_POINTER);
  lib_.Bind<void(HNerilux)>("Nerilux_Close")(h);
}

// An empty stored name reads back as S_FALSE, as a name never written does,
// and as an empty text.
TEST_F(HostIdentity, AnEmptyStoredNameReadsBackAsAnEmptyText) {
  auto put = lib_.Bind<HRESULT(const nx_wchar*, const char*)>("Nerilux_put_Name");
  auto get = lib_.Bind<HRESULT(const nx_wchar*, char*)>("Nerilux_get_Name");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i + 1);
    char text[128];
    ASSERT_EQ(put(list_[i].id, "left scope"), S_OK);
    Dirty(text);
    EXPECT_EQ(get(list_[i].id, text), S_OK);
    EXPECT_EQ(Text(text), "left scope");
    ASSERT_EQ(put(list_[i].id, ""), S_OK);
    Dirty(text);
    EXPECT_EQ(get(list_[i].id, text), S_FALSE);
    EXPECT_EQ(Text(text), "");
  }
}

}  // namespace
}  // namespace vantrel
