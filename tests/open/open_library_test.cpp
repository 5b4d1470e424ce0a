// Open by text as a host sees it: a copy of libvantrel.so bound by name,
// simulated cameras, and the library's trace of how each text was split and
// routed.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "nerilux.h"
#include "support/library_copy.h"
#include "vantrel_sim.h"

namespace {

using vantrel::test::BindIn;
using vantrel::test::WriteFile;

// The catalogue's first two models, as simulated cameras. The simulator is
// one per process and keeps its devices between tests (a reset unplugs
// them for good), so every test adds its own pair and names the first by
// the id it got.
constexpr const char* kSimDevices[] = {"usb:0547:132a", "usb:0547:110f"};

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

class HostOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library takes the simulated bus while the variable names devices;
    // those it names the reset below unplugs at once.
    setenv("VANTREL_SIM", kSimDevices[0], 1);
    sim_ = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    BindIn<void()>(sim_, "vsim_reset")();
    const auto add = BindIn<decltype(vsim_add_spec)>(sim_, "vsim_add_spec");
    first_ = add(kSimDevices[0]);
    ASSERT_NE(0, first_);
    ASSERT_NE(0, add(kSimDevices[1]));
    char text[64];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_132a#sim%04d", first_);
    firstNarrow_ = text;
    first16_.assign(firstNarrow_.begin(), firstNarrow_.end());
    // A log file beside the library makes it trace verbosely into it.
    WriteFile(lib_.dir() / "libvantrel.log", "");
    ASSERT_TRUE(lib_.Load()) << dlerror();
    open_ = lib_.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open");
    dllOpen_ = lib_.Bind<HNerilux(const nx_wchar*)>("DllOpen");
    openByIndex_ = lib_.Bind<HNerilux(uint32_t)>("Nerilux_OpenByIndex");
    enum_ = lib_.Bind<uint32_t(NxCamDevice*)>("Nerilux_EnumV2");
    ASSERT_TRUE(open_ && dllOpen_ && openByIndex_ && enum_);
  }
  void TearDown() override { unsetenv("VANTREL_SIM"); }

  // Opens the text; a camera is expected, and closed again.
  void OpenAndClose(HNerilux (*open)(const nx_wchar*), const char16_t* text) {
    HNerilux h = open(text);
    EXPECT_NE(nullptr, h);
    if (h) Bind<void(HNerilux)>("Nerilux_Close")(h);
  }
  // The identifier and parameter text that the open of `text` was split into.
  std::string Split(const std::string& id, const std::string& params) const {
    return "OpenInternal: camId = " + id + ", param = " + params;
  }
  bool Logged(const std::string& line) const { return lib_.Log().find(line) != std::string::npos; }
  template <typename Fn>
  Fn* Bind(const char* name) const {
    return lib_.Bind<Fn>(name);
  }

  vantrel::test::LibraryCopy lib_;
  void* sim_ = nullptr;
  int first_ = 0;  // the simulator's id of the first camera
  std::string firstNarrow_;
  std::u16string first16_;
  HNerilux (*open_)(const nx_wchar*) = nullptr;
  HNerilux (*dllOpen_)(const nx_wchar*) = nullptr;
  HNerilux (*openByIndex_)(uint32_t) = nullptr;
  uint32_t (*enum_)(NxCamDevice*) = nullptr;
};

// A missing or empty text, and a lone preset character, open the first
// enumerated camera with the preset's parameters.
TEST_F(HostOpen, NoTextOrALonePresetOpensTheFirstCamera) {
  const struct {
    const char16_t* text;
    const char* params;
  } cases[] = {
      {nullptr, "wb=temptint;ae=true"},
      {u"", "wb=temptint;ae=true"},
      {u"@", "wb=rgb;ae=true"},
      {u"$", "wb=rgb;ae=false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params);
    WriteFile(lib_.dir() / "libvantrel.log", "");
    OpenAndClose(open_, c.text);
    EXPECT_TRUE(Logged(Split(firstNarrow_, c.params))) << lib_.Log();
  }
}

TEST_F(HostOpen, IdentifiersWithPresetsAndParametersSplitAsWritten) {
  const std::u16string& first = first16_;
  const struct {
    std::u16string text;
    const char* params;
  } cases[] = {
      {first, "wb=temptint;ae=true"},
      {first + u";cfg=i;x=1", ";cfg=i;x=1"},
      {u"$" + first + u";a=b", "wb=rgb;ae=false;a=b"},
      {u"@" + first, "wb=rgb;ae=true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    WriteFile(lib_.dir() / "libvantrel.log", "");
    OpenAndClose(dllOpen_, c.text.c_str());
    EXPECT_TRUE(Logged(Split(firstNarrow_, c.params))) << lib_.Log();
  }
}

// Identifiers that no transport of the library accepts open nothing, after
// every transport had its chance.
TEST_F(HostOpen, IdentifiersThatMatchNothingGiveNull) {
  // clang-format off
  const char16_t* texts[] = {
      u"sn:TP200101120000ABCDEFGHIJKLMNOPQ", u"name:bench camera", u"~gige0", u"ip:192.168.1.2",
      u"mac:00-11-22-33-44-55",              u"|pci0",             u"^cti0", u"\\\\?\\usb#vid_0547&pid_fffe#sim9999",
      u";x=1",                               u"@;x=1",
  };
  // clang-format on
  for (const char16_t* text : texts) {
    SCOPED_TRACE(Narrow(text));
    WriteFile(lib_.dir() / "libvantrel.log", "");
    EXPECT_EQ(nullptr, open_(text));
    EXPECT_TRUE(Logged("OpenInternal: h = nullptr")) << lib_.Log();
  }
}

TEST_F(HostOpen, ByIndexOpensThatRecordAndTheCountOpensNothing) {
  NxCamDevice list[128] = {};
  const uint32_t count = enum_(list);
  ASSERT_EQ(2u, count);
  HNerilux h = openByIndex_(1);
  EXPECT_NE(nullptr, h);
  if (h) Bind<void(HNerilux)>("Nerilux_Close")(h);
  const std::u16string second(list[1].id);
  EXPECT_TRUE(Logged(Split(Narrow(second), "wb=temptint;ae=true"))) << lib_.Log();

  WriteFile(lib_.dir() / "libvantrel.log", "");
  EXPECT_EQ(nullptr, openByIndex_(count));
  EXPECT_EQ(nullptr, openByIndex_(0xFFFFFFFFu));
  EXPECT_FALSE(Logged("OpenInternal")) << lib_.Log();
}

TEST_F(HostOpen, WithoutCamerasEveryFirstCameraOpenFails) {
  BindIn<void()>(sim_, "vsim_reset")();
  for (const char16_t* text : {static_cast<const char16_t*>(nullptr), u"", u"@", u"$"}) {
    WriteFile(lib_.dir() / "libvantrel.log", "");
    EXPECT_EQ(nullptr, open_(text));
    EXPECT_TRUE(Logged("OpenHelper: no device found")) << lib_.Log();
  }
  EXPECT_EQ(nullptr, openByIndex_(0));
}

// A device that another process holds: the camera object comes back, and its
// open result is the device's answer.
TEST_F(HostOpen, BusyDeviceFailsTheOpen) {
  ASSERT_EQ(1, BindIn<decltype(vsim_fault)>(sim_, "vsim_fault")(first_, VSIM_FAULT_BUSY, 1, 0));
  HNerilux h = open_(nullptr);
  ASSERT_NE(nullptr, h);
  EXPECT_TRUE(Logged("FirstOpen: hropen = 0x800700aa")) << lib_.Log();
  Bind<void(HNerilux)>("Nerilux_Close")(h);
}

}  // namespace
