// A PCIe camera through the loaded library, as a host drives it: the
// simulated boards installed beside the library, the transport started, the
// camera listed and opened by "|" (a board without a description is neither
// listed nor opened), settings that reach the board's registers, a thousand
// frames in order, a deeper pixel format while streaming, and the close
// that lets the camera open again.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "nerilux.h"
#include "pcie/board_fixture.h"
#include "pcie/library_fixture.h"
#include "pcie/pci_eng.h"
#include "support/sim_library.h"
#include "vantrel_sim.h"

namespace vantrel::pcie {
namespace {

using test::Host;
using test::kHeight;
using test::kId;
using test::kPath;
using test::kWidth;
using test::PcieLibrary;
using test::W;
using test::Wide;

TEST_F(PcieLibrary, ListsOpensSetsStreamsAThousandFramesAndCloses) {
  ASSERT_TRUE(lib_.Load("pcie")) << dlerror();
  ASSERT_TRUE(lib_.HasSim());
  AddBoard();
  // A second board that answers but holds no description: no camera model.
  std::string bare = kPath, bareId = kId;
  bare.replace(bare.find("0008"), 4, "0010");
  bareId.replace(bareId.find("0008"), 4, "0010");
  ASSERT_EQ(lib_.Sim<decltype(vsim_add_pcie)>("vsim_add_pcie")(bare.c_str()), 2);
  Host host;
  ASSERT_EQ(lib_.Bind<HRESULT(NxHotplugCallback, void*)>("Nerilux_PciEnable")(Host::OnHotplug, &host), 0);
  // The transport probes its boards every 3 seconds: the camera comes with the first pass.
  ASSERT_TRUE(host.Wait([&] { return host.hotplugs > 0; }, 20));

  NxCamDevice list[128] = {};
  const uint32_t count = lib_.Bind<uint32_t(NxCamDevice*)>("Nerilux_EnumV2")(list);
  const std::u16string id = u"|" + Wide(kId);
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(list[0].id)), id);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(list[0].displayname)), u"PcieLib 1");

  auto open = lib_.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open");
  auto close = lib_.Bind<void(HNerilux)>("Nerilux_Close");
  auto option = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
  EXPECT_EQ(open(W(u"|" + Wide(bareId))), nullptr) << "a board without a model opens nothing";
  HNerilux h = open(W(id));
  ASSERT_NE(h, nullptr);

  // The pixel format is taken while stopped and reaches the camera when the stream starts.
  ASSERT_GE(option(h, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8), 0);
  ASSERT_GE(option(h, NX_OPTION_RAW, 1), 0);
  ASSERT_GE(lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0), 0);
  auto start = lib_.Bind<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2");
  ASSERT_EQ(start(h, Host::OnFrame, &host), S_OK);
  EXPECT_EQ(Peek(0x21C, 4), (std::vector<uint8_t>{0x09, 0x00, 0x08, 0x01})) << "BayerRG8";

  struct Setting {
    const char* what;
    std::function<HRESULT()> set;
    uint64_t address;
    std::vector<uint8_t> bytes;
  };
  const Setting settings[] = {
      {"gain, big-endian",
       [&] { return lib_.Bind<HRESULT(HNerilux, uint16_t)>("Nerilux_put_ExpoAGain")(h, 300); },
       0x214,
       {0x01, 0x2C}},
      {"low noise", [&] { return option(h, NX_OPTION_LOW_NOISE, 1); }, 0x33C, {0x01}},
      {"TEC on", [&] { return option(h, NX_OPTION_TEC, 1); }, 0x318, {0x01, 0x00, 0x00, 0x00}},
      {"TEC target", [&] { return option(h, NX_OPTION_TECTARGET, -50); }, 0x31C, {0xCE, 0xFF, 0xFF, 0xFF}},
  };
  for (const Setting& s : settings) {
    EXPECT_GE(s.set(), 0) << s.what;
    EXPECT_EQ(Peek(s.address, static_cast<uint32_t>(s.bytes.size())), s.bytes) << s.what;
  }

  auto queue = lib_.Sim<decltype(vsim_pcie_queue_frames)>("vsim_pcie_queue_frames");
  queue(board_, 1000, kWidth * kHeight);
  ASSERT_TRUE(host.Wait([&] { return host.numbers.size() >= 1000; }));
  EXPECT_EQ(ModeBits(), 8);
  // A read that ends early would carry the last frame's bytes at its end:
  // frame 1000 is dropped, frame 1001 comes.
  queue(board_, 1, kWidth * kHeight - 1);
  queue(board_, 1, kWidth * kHeight);
  ASSERT_TRUE(host.Wait([&] { return host.numbers.size() >= 1001; }));

  // A deeper format while streaming: the stream restarts with camera and board agreeing.
  ASSERT_GE(option(h, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), 0);
  EXPECT_EQ(Peek(0x21C, 4), (std::vector<uint8_t>{0x11, 0x00, 0x10, 0x01})) << "BayerRG12";
  EXPECT_EQ(ModeBits(), 12);
  queue(board_, 1, kWidth * kHeight);  // an 8-bit frame's bytes are half a 12-bit frame
  queue(board_, 5, kWidth * kHeight * 2);
  ASSERT_TRUE(host.Wait([&] { return host.numbers.size() >= 1006; }));
  EXPECT_EQ(lib_.Bind<HRESULT(HNerilux)>("Nerilux_Stop")(h), S_OK);
  {
    std::lock_guard<std::mutex> lock(host.mutex);
    ASSERT_EQ(host.numbers.size(), 1006u);
    for (uint32_t i = 0; i < 1006; ++i)
      ASSERT_EQ(host.numbers[i], i < 1000 ? i : i < 1001 ? 1001 : i + 2) << "lost, out of order or short";
    EXPECT_FALSE(host.badSize);
  }
  const std::vector<uint8_t> commands = CommandBytes();
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[commands.size() - 2], kStreamStart);
  EXPECT_EQ(commands.back(), kStreamStop);
  close(h);

  // The close gave the board back: the camera opens again, and its claim
  // succeeds (a board still held would answer busy after 3 seconds).
  h = open(W(u"sn:SN-PCIE-1"));
  ASSERT_NE(h, nullptr);
  int32_t opened = -1;
  EXPECT_EQ(lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option")(h, NX_OPTION_OPEN_RESULT, &opened),
            S_OK);
  EXPECT_EQ(opened, S_OK);
  close(h);
}

// A region reaches the board as its width and height, and its frames arrive
// at that size; a read shorter than the region's frame is dropped. A region
// wider than it is high and one narrower than it is high tell the width
// from the height, in the board's registers and in the frame the engine
// expects.
TEST_F(PcieLibrary, ARegionStreamsFramesOfItsOwnSize) {
  struct Case {
    const char* what;
    uint8_t width, height;
    uint32_t shortBytes;  // the bytes of the reads that must be dropped
  };
  const Case cases[] = {
      {"wider than high", 32, 16, 0},
      {"narrower than high", 16, 32, 0},
      {"wider than high, half-frame reads", 32, 16, 32 * 16 / 2},
      {"narrower than high, half-frame reads", 16, 32, 16 * 32 / 2},
  };
  ASSERT_TRUE(lib_.Load("pcie")) << dlerror();
  ASSERT_TRUE(lib_.HasSim());
  AddBoard();
  Host host;
  HNerilux h = OpenCamera(&host);
  ASSERT_NE(h, nullptr);
  auto option = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
  ASSERT_GE(option(h, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8), 0);
  ASSERT_GE(option(h, NX_OPTION_RAW, 1), 0);
  ASSERT_GE(lib_.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0), 0);
  auto roi = lib_.Bind<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi");
  auto start = lib_.Bind<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2");
  auto stop = lib_.Bind<HRESULT(HNerilux)>("Nerilux_Stop");
  auto queue = lib_.Sim<decltype(vsim_pcie_queue_frames)>("vsim_pcie_queue_frames");
  uint32_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::lock_guard<std::mutex> lock(host.mutex);
      host.numbers.clear();
      host.width = c.width;
      host.height = c.height;
      host.badSize = false;
    }
    ASSERT_EQ(roi(h, 16, 8, c.width, c.height), S_OK);
    ASSERT_EQ(start(h, Host::OnFrame, &host), S_OK);
    EXPECT_EQ(Peek(0x200, 4), (std::vector<uint8_t>{c.width, 0, 0, 0})) << "Width";
    EXPECT_EQ(Peek(0x204, 4), (std::vector<uint8_t>{c.height, 0, 0, 0})) << "Height";
    EXPECT_EQ(Peek(0x208, 4), (std::vector<uint8_t>{16, 0, 0, 0})) << "OffsetX";
    // The image is upside down: the region's rows count from the bottom.
    const uint8_t offsetY = static_cast<uint8_t>(kHeight - 8 - c.height);
    EXPECT_EQ(Peek(0x20C, 4), (std::vector<uint8_t>{offsetY, 0, 0, 0})) << "OffsetY";
    const uint32_t whole = uint32_t{c.width} * c.height;
    // The short reads come first, then one whole frame: once that one has
    // arrived every read before it has been judged.
    const uint32_t dropped = c.shortBytes ? 5 : 0;
    if (dropped) queue(board_, dropped, c.shortBytes);
    queue(board_, 5, whole);
    // The board numbers every frame it sends in its first word.
    std::vector<uint32_t> expected;
    for (uint32_t i = 0; i < 5; ++i) expected.push_back(sent + dropped + i);
    sent += dropped + 5;
    EXPECT_TRUE(host.Wait([&] { return host.numbers.size() >= 5 && host.numbers.back() == expected.back(); }));
    EXPECT_EQ(stop(h), S_OK);
    std::lock_guard<std::mutex> lock(host.mutex);
    EXPECT_EQ(host.numbers, expected) << "lost, or short reads taken as frames";
    EXPECT_FALSE(host.badSize);
  }
  lib_.Bind<void(HNerilux)>("Nerilux_Close")(h);
}

}  // namespace
}  // namespace vantrel::pcie
