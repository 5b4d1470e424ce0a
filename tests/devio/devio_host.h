// A host's view of device I/O: libvantrel.so copied into a folder of its
// own, the simulator loaded by name, a simulated UCMOS00390KMA added per
// test, exports bound by name, and the simulator's memories and transcript.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/hresult.h"
#include "nerilux.h"
#include "support/library_copy.h"
#include "vantrel_sim.h"

namespace vantrel::test {

constexpr uint16_t kUcmos00390kma = 0x132A;

inline std::u16string Wide(const std::string& narrow) { return std::u16string(narrow.begin(), narrow.end()); }

class DevioHost : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VANTREL_SIM", "usb:0547:0001", 1);
    sim_ = dlopen(VANTREL_SIM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim_, nullptr) << dlerror();
    ASSERT_TRUE(lib_.Load()) << dlerror();
    add_ = BindIn<decltype(vsim_add)>(sim_, "vsim_add");
    config_ = BindIn<decltype(vsim_default_config)>(sim_, "vsim_default_config");
    unplug_ = BindIn<decltype(vsim_unplug)>(sim_, "vsim_unplug");
    memory_ = BindIn<decltype(vsim_memory)>(sim_, "vsim_memory");
    transcript_ = BindIn<decltype(vsim_transcript)>(sim_, "vsim_transcript");
    clear_ = BindIn<decltype(vsim_clear_transcript)>(sim_, "vsim_clear_transcript");
    close_ = lib_.Bind<void(HNerilux)>("Nerilux_Close");
  }
  void TearDown() override {
    for (HNerilux h : opened_)
      if (h) close_(h);
    for (int id : added_) unplug_(id);
    unsetenv("VANTREL_SIM");
  }

  template <typename Fn>
  Fn* Bind(const char* name) const {
    return lib_.Bind<Fn>(name);
  }

  // A new simulated camera (its profile changed by `tweak`); returns its id.
  int AddCamera(void (*tweak)(VsimConfig&) = nullptr) {
    VsimConfig c{};
    config_(kUcmos00390kma, &c);
    if (tweak) tweak(c);
    const int id = add_(&c);
    added_.push_back(id);
    return id;
  }
  static std::u16string PathOf(int id) {
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", kUcmos00390kma, id);
    return Wide(text);
  }
  // Opens an identifier text; the camera is closed at the end of the test.
  HNerilux Open(const std::u16string& text) {
    auto* open = Bind<HNerilux(const nx_wchar*)>("Nerilux_Open");
    HNerilux h = open(reinterpret_cast<const nx_wchar*>(text.c_str()));
    opened_.push_back(h);
    return h;
  }
  HNerilux OpenNew(int* id = nullptr) {
    const int added = AddCamera();
    if (id) *id = added;
    return Open(PathOf(added));
  }
  void Close(HNerilux h) {
    for (HNerilux& o : opened_)
      if (o == h) o = nullptr;
    close_(h);
  }

  std::vector<uint8_t> Eeprom(int id, uint32_t address, uint32_t length) const {
    std::vector<uint8_t> bytes(length);
    EXPECT_EQ(1, memory_(id, 0, address, bytes.data(), length, 0));
    return bytes;
  }
  void LoadEeprom(int id, uint32_t address, const std::vector<uint8_t>& bytes) const {
    EXPECT_EQ(1, memory_(id, 0, address, const_cast<uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()), 1));
  }
  std::vector<VsimRecord> Transcript(int id) const {
    std::vector<VsimRecord> r(transcript_(id, nullptr, 0));
    r.resize(transcript_(id, r.data(), static_cast<uint32_t>(r.size())));
    return r;
  }
  // Requests that reached the device after the last Clear.
  size_t RequestCount(int id) const {
    size_t n = 0;
    for (const VsimRecord& r : Transcript(id))
      if (r.kind == VSIM_RECORD_CONTROL && (r.requestType & 0x60) == 0x40) ++n;
    return n;
  }
  void Clear(int id) const { clear_(id); }

  LibraryCopy lib_;
  void* sim_ = nullptr;
  decltype(vsim_add)* add_ = nullptr;
  decltype(vsim_default_config)* config_ = nullptr;
  decltype(vsim_unplug)* unplug_ = nullptr;
  decltype(vsim_memory)* memory_ = nullptr;
  decltype(vsim_transcript)* transcript_ = nullptr;
  decltype(vsim_clear_transcript)* clear_ = nullptr;
  void (*close_)(HNerilux) = nullptr;
  std::vector<int> added_;
  std::vector<HNerilux> opened_;
};

}  // namespace vantrel::test
