// A PCIe camera through the loaded library, as a host drives it: the
// simulated boards installed beside the library, a board whose camera is
// described, the host's callbacks, and the transport started with the
// camera listed and opened.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "nerilux.h"
#include "pcie/board_fixture.h"
#include "support/sim_library.h"
#include "vantrel_sim.h"

namespace vantrel::pcie::test {

constexpr uint32_t kWidth = 64, kHeight = 48;

// Hot-plug calls and frames, as the library's threads report them.
struct Host {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t hotplugs = 0;
  std::vector<uint32_t> numbers;              // each frame's first word
  std::vector<uint32_t> events;               // the event callback's codes, in order
  uint32_t width = kWidth, height = kHeight;  // the size every frame should have
  bool badSize = false;

  static void OnHotplug(void* ctx) {
    auto* h = static_cast<Host*>(ctx);
    {
      std::lock_guard<std::mutex> lock(h->mutex);
      ++h->hotplugs;
    }
    h->changed.notify_all();
  }
  static void OnFrame(const void* data, const NxFrameInfoV2* info, int32_t, void* ctx) {
    auto* h = static_cast<Host*>(ctx);
    if (!data || !info) return;
    uint32_t number = 0;
    std::memcpy(&number, data, sizeof number);
    {
      std::lock_guard<std::mutex> lock(h->mutex);
      h->numbers.push_back(number);
      h->badSize |= info->width != h->width || info->height != h->height;
    }
    h->changed.notify_all();
  }
  static void OnEvent(uint32_t event, void* ctx) {
    auto* h = static_cast<Host*>(ctx);
    {
      std::lock_guard<std::mutex> lock(h->mutex);
      h->events.push_back(event);
    }
    h->changed.notify_all();
  }
  template <typename Pred>
  bool Wait(Pred pred, int seconds = 30) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(seconds), pred);
  }
};

inline std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }
inline const nx_wchar* W(const std::u16string& s) { return reinterpret_cast<const nx_wchar*>(s.c_str()); }

class PcieLibrary : public ::testing::Test {
 protected:
  // A board whose camera is described as the GenTL tests' camera, with the
  // stream parameter that makes it a PCIe camera.
  void AddBoard() {
    board_ = lib_.Sim<decltype(vsim_add_pcie)>("vsim_add_pcie")(kPath.c_str());
    ASSERT_EQ(board_, 1);
    auto poke = lib_.Sim<decltype(vsim_pcie_poke)>("vsim_pcie_poke");
    auto text = [&](uint64_t address, std::string s, size_t field) {
      s.resize(field, '\0');
      poke(board_, address, s.data(), static_cast<uint32_t>(s.size()));
    };
    text(0x00, "PcieLib 1", 32);
    text(0x30, "SN-PCIE-1", 16);
    text(0x40, "left", 8);
    const uint8_t width[4] = {kWidth, 0, 0, 0}, height[2] = {0, kHeight};
    poke(board_, 0x100, width, 4);
    poke(board_, 0x104, height, 2);
    const std::string zip = Zipped(
        "camera.xml", Description("    <Enumeration Name=\"ClConfiguration\"><Address>0x0404</Address>\n"
                                  "      <EnumEntry Name=\"Base\"><Value>1</Value></EnumEntry></Enumeration>\n"));
    lib_.Sim<decltype(vsim_pcie_description)>("vsim_pcie_description")(board_, kManifest, kFile, zip.data(),
                                                                       static_cast<uint32_t>(zip.size()));
  }
  std::vector<uint8_t> Peek(uint64_t address, uint32_t length) {
    std::vector<uint8_t> out(length);
    lib_.Sim<decltype(vsim_pcie_peek)>("vsim_pcie_peek")(board_, address, out.data(), length);
    return out;
  }
  std::vector<std::array<uint8_t, 28>> Commands() {
    auto commands = lib_.Sim<decltype(vsim_pcie_commands)>("vsim_pcie_commands");
    std::vector<std::array<uint8_t, 28>> all(commands(board_, nullptr, 0));
    commands(board_, reinterpret_cast<uint8_t(*)[28]>(all.data()), static_cast<uint32_t>(all.size()));
    return all;
  }
  std::vector<uint8_t> CommandBytes() {
    std::vector<uint8_t> bytes;
    for (const auto& c : Commands()) bytes.push_back(c[11]);
    return bytes;
  }
  // The transport started and the camera listed, opened.
  HNerilux OpenCamera(Host* host) {
    EXPECT_EQ(lib_.Bind<HRESULT(NxHotplugCallback, void*)>("Nerilux_PciEnable")(Host::OnHotplug, host), 0);
    EXPECT_TRUE(host->Wait([&] { return host->hotplugs > 0; }, 20));
    NxCamDevice list[128] = {};
    if (lib_.Bind<uint32_t(NxCamDevice*)>("Nerilux_EnumV2")(list) != 1) return nullptr;
    return lib_.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open")(list[0].id);
  }
  // The bits per sample of the last mode command.
  uint8_t ModeBits() {
    uint8_t bits = 0;
    for (const auto& c : Commands())
      if (c[11] == 0x00) bits = c[18];
    return bits;
  }

  vantrel::test::SimLibrary lib_;
  int board_ = 0;
};

}  // namespace vantrel::pcie::test
