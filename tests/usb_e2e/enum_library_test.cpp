// Enumeration as a host sees it: libvantrel.so copied into a folder of its
// own, VANTREL_SIM naming three simulated cameras (two of one model) before
// the library is loaded, exports bound by name.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "nerilux.h"
#include "support/library_copy.h"
#include "support/temp_dir.h"
#include "vantrel_sim.h"

namespace {

using vantrel::test::TempDir;

std::u16string Text(const char16_t* s) { return s; }

class HostEnumeration : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:132a,usb:0547:110f,usb:0547:132a", 1);
    // The library loads the simulator by its name; a simulator already in the
    // process under that name is the one it gets, so the test can read its
    // transcripts.
    // It stays loaded for the life of the process, as its device list does.
    sim_ = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    ASSERT_TRUE(lib_.Load()) << dlerror();
    library_ = lib_.handle();
  }
  void TearDown() override {
    if (library_) {
      EXPECT_TRUE(lib_.Unload());
    }
    unsetenv("VANTREL_SIM");
  }
  template <typename Fn>
  Fn* Bind(void* module, const char* name) {
    return vantrel::test::BindIn<Fn>(module, name);
  }

  vantrel::test::LibraryCopy lib_;
  const TempDir& dir_ = lib_.dir();
  void* sim_ = nullptr;
  void* library_ = nullptr;
};

TEST_F(HostEnumeration, ThreeCamerasWithCatalogueNamesAndOpenableIdentifiers) {
  auto* enumCamera = Bind<uint32_t(NxCamDevice*)>(library_, "DllEnumCamera");
  auto* enumAll = Bind<uint32_t(NxCamDevice*)>(library_, "Nerilux_EnumV2");
  auto* open = Bind<HNerilux(const nx_wchar*)>(library_, "Nerilux_Open");
  auto* transcript = Bind<decltype(vsim_transcript)>(sim_, "vsim_transcript");
  ASSERT_TRUE(enumCamera && enumAll && open && transcript);

  EXPECT_EQ(3u, enumCamera(nullptr));
  // Callers allocate 128 records; whatever lies past the count stays untouched.
  static_assert(sizeof(NxCamDevice) == 264, "record size");
  NxCamDevice list[128];
  std::memset(list, 0xA5, sizeof list);
  ASSERT_EQ(3u, enumCamera(list));
  const unsigned char* past = reinterpret_cast<const unsigned char*>(&list[3]);
  EXPECT_EQ(0xA5, past[0]);
  EXPECT_EQ(0xA5, past[sizeof(NxCamDevice) - 1]);

  const struct {
    const char16_t* name;
    const char16_t* id;
    const char* modelName;
  } expected[] = {
      {u"UCMOS00390KMA #1", u"\\\\?\\usb#vid_0547&pid_132a#sim0001", "UCMOS00390KMA"},
      {u"UCMOS01200KPA", u"\\\\?\\usb#vid_0547&pid_110f#sim0002", "UCMOS01200KPA"},
      {u"UCMOS00390KMA #2", u"\\\\?\\usb#vid_0547&pid_132a#sim0003", "UCMOS00390KMA"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(expected[i].name), Text(list[i].displayname));
    EXPECT_EQ(Text(expected[i].id), Text(list[i].id));
    ASSERT_NE(nullptr, list[i].model);
    const std::u16string modelName = list[i].model->name;
    EXPECT_EQ(std::string(expected[i].modelName), std::string(modelName.begin(), modelName.end()));
  }
  EXPECT_EQ(list[0].model, list[2].model);

  NxCamDevice all[128] = {};
  ASSERT_EQ(3u, enumAll(all));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(list[i].id), Text(all[i].id));

  // Each identifier opens its own device through the model's camera object;
  // closing it leaves the list as it was.
  auto* close = Bind<void(HNerilux)>(library_, "Nerilux_Close");
  ASSERT_NE(nullptr, close);
  for (int i = 0; i < 3; ++i) {
    const uint32_t before = transcript(i + 1, nullptr, 0);
    HNerilux h = open(list[i].id);
    ASSERT_NE(nullptr, h) << "device " << i + 1;
    EXPECT_LT(before, transcript(i + 1, nullptr, 0)) << "device " << i + 1 << " was not opened";
    close(h);
  }
  EXPECT_EQ(3u, enumCamera(nullptr));
}

}  // namespace
