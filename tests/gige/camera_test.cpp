// The GigE camera object through the library's exports, against a simulated
// camera in a network namespace of the test's own: settings become the
// camera's commands, the region goes out with the stream's start, frames
// arrive with their sequence numbers and time stamps, and the camera's
// EEPROM and flash are read and written within their bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/trace.h"
#include "device/catalogue.h"
#include "gige/engine.h"
#include "gige/gcam.h"
#include "gige/gige_device.h"
#include "gige/manager.h"
#include "nerilux.h"
#include "netns.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

std::atomic<int> g_images{0};
void OnEvent(uint32_t event, void*) {
  if (event == NX_EVENT_IMAGE) ++g_images;
}

class GigeCamera : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The first: software trigger and a hardware region (description flags
    // 0x80008), a 64-byte trailer, 4 KiB of EEPROM and three flash zones,
    // the user zone twice as large as the others. The second: low noise
    // (flag bit 40), HDR gains, the exposure and line delays, humidity
    // sensors, region alignments in its version-2 list, processor offsets,
    // and 8 KiB of EEPROM but no flash, so its defect table lives in the EEPROM.
    // The third: a conversion gain (flag 0x4000000, code 19) and an on-board
    // processor (flag 0x40000).
    skip_ = StartTestCameras(
        &sim_,
        {"10.77.0.2,SN1,Cam,GCMOS01,extra=64,res=320x240,flags=80008,eeprom=4096,flash=65536:65536:131072,"
         "para=63:0:3:0",
         "10.77.0.3,SN2,Cam2,GCMOS02,res=320x240,flags=10000040008,eeprom=8192,para=74:0:65535:0,"
         "para=8272:0:100000:0,para=4132:0:0:0,list2=4:8:2:16:4,isp=7:8:9:10",
         "10.77.0.4,SN3,Cam3,GCMOS03,res=320x240,flags=4040000,para=19:0:1:0"},
        {"10.77.0.2", "10.77.0.3", "10.77.0.4"});
    if (!skip_.empty()) return;
    ASSERT_EQ(0, Nerilux_GigeEnable(nullptr, nullptr));
  }
  static void TearDownTestSuite() {
    delete sim_;
    sim_ = nullptr;
  }
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    ASSERT_TRUE(Eventually([] { return gige::gige_lookup("sn:SN1") != nullptr; }));
    h_ = Nerilux_Open(u"sn:SN1");
    ASSERT_NE(nullptr, h_);
  }
  void TearDown() override {
    if (h_) Nerilux_Close(h_);
  }
  // The last value the camera took for a code (hexadecimal), or value k of it.
  static std::string Reg(const char* code, int camera = 0, int k = 0) {
    const std::string r = sim_->Order("reg " + std::to_string(camera) + " " + code + " " + std::to_string(k));
    return r.substr(r.rfind(' ') + 1);
  }
  static int Commands(int camera) {
    const std::string s = sim_->Order("stat " + std::to_string(camera));
    return std::stoi(s.substr(s.find("commands=") + 9));
  }

  // The connection of a camera, opened, for its device part alone.
  static std::shared_ptr<gige::GCam> Connect(const char* id) {
    std::shared_ptr<gige::GCam> cam;
    EXPECT_TRUE(Eventually([&] { return (cam = gige::gige_lookup(id)) != nullptr; }));
    if (cam && cam->open(false, nullptr) != S_OK) cam.reset();
    return cam;
  }

  static SimCameras* sim_;
  static std::string skip_;
  HNerilux h_ = nullptr;
};
SimCameras* GigeCamera::sim_ = nullptr;
std::string GigeCamera::skip_;

TEST_F(GigeCamera, SettingsReachTheCameraAndFramesArriveWithTheirInformation) {
  ASSERT_EQ("ok", sim_->Order("stream 0 100 0"));
  // Settings made before the stream reach the camera when it starts.
  ASSERT_GE(Nerilux_put_ExpoTime(h_, 12345), 0);
  ASSERT_GE(Nerilux_put_ExpoAGain(h_, 200), 0);
  ASSERT_EQ(S_OK, Nerilux_put_Roi(h_, 32, 16, 128, 96));

  g_images = 0;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(h_, OnEvent, nullptr));
  EXPECT_EQ("0", Reg("8")) << "the start-up hook ends the pause";
  EXPECT_EQ("12345", Reg("b"));
  EXPECT_EQ("200", Reg("c"));
  ASSERT_GE(Nerilux_put_ExpoTime(h_, 23456), 0);
  EXPECT_EQ("23456", Reg("b"));
  ASSERT_GE(Nerilux_put_ExpoAGain(h_, 300), 0);
  EXPECT_EQ("300", Reg("c"));
  ASSERT_TRUE(Eventually([] { return g_images.load() >= 3; })) << g_images.load() << " images";
  const std::string stat = sim_->Order("sstat 0");
  EXPECT_NE(std::string::npos, stat.find("roi=32,")) << stat;
  EXPECT_NE(std::string::npos, stat.find(",128,96 ")) << stat;

  std::vector<uint8_t> image(640 * 480 * 4);
  uint32_t lastSeq = 0;
  for (int pulled = 0; pulled < 3;) {
    NxFrameInfoV4 info{};
    const HRESULT hr = Nerilux_PullImageV4(h_, image.data(), 0, 24, 0, &info);
    if (hr == static_cast<HRESULT>(0x8000000A)) {
      std::this_thread::sleep_for(5ms);
      continue;
    }
    ASSERT_EQ(S_OK, hr);
    EXPECT_EQ(128u, info.width);
    EXPECT_EQ(96u, info.height);
    EXPECT_EQ(NX_FRAMEINFO_FLAG_SEQ | NX_FRAMEINFO_FLAG_TIMESTAMP,
              info.flag & (NX_FRAMEINFO_FLAG_SEQ | NX_FRAMEINFO_FLAG_TIMESTAMP));
    EXPECT_GT(info.seq, lastSeq) << "in order";
    lastSeq = info.seq;
    ++pulled;
  }

  // Trigger mode while streaming goes to the camera at once; a software
  // trigger is a command of its own.
  ASSERT_GE(Nerilux_put_Option(h_, NX_OPTION_TRIGGER, 1), 0);
  EXPECT_EQ("1", Reg("2028"));
  EXPECT_EQ("0", Reg("2075"));
  ASSERT_GE(Nerilux_Trigger(h_, 2), 0);
  EXPECT_TRUE(Eventually([] { return Reg("2029") == "2"; }));
  ASSERT_EQ(S_OK, Nerilux_Stop(h_));
  EXPECT_TRUE(Eventually([] { return sim_->Order("sstat 0").find("streaming=0") != std::string::npos; }));
}

TEST_F(GigeCamera, EepromAndFlashAreReadAndWrittenWithinTheirBounds) {
  std::vector<uint8_t> data(2000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 13 + 1);
  ASSERT_EQ(2000, Nerilux_write_EEPROM(h_, 100, data.data(), 2000)) << "two chunks";
  EXPECT_EQ("eeprom 0 010e1b28", sim_->Order("eeprom 0 100 4"));
  std::vector<uint8_t> back(2000);
  ASSERT_EQ(2000, Nerilux_read_EEPROM(h_, 100, back.data(), 2000));
  EXPECT_EQ(data, back);
  EXPECT_EQ(96, Nerilux_read_EEPROM(h_, 4000, back.data(), 500)) << "shortened to the end";
  EXPECT_EQ(E_INVALIDARG, Nerilux_read_EEPROM(h_, 4096, back.data(), 1));
  EXPECT_EQ(E_INVALIDARG, Nerilux_write_EEPROM(h_, 4000, data.data(), 200));

  // Zones are named in the action's top byte, which the host form of the
  // export sets to the user zone: the library's own form reaches the others.
  constexpr uint32_t kZone1 = 1u << 24;
  std::vector<uint8_t> page(1024, 0x5A);
  EXPECT_EQ(65536, DllRwcFlash(h_, kZone1 | 0, 0, 0, nullptr)) << "zone size";
  EXPECT_EQ(1024, DllRwcFlash(h_, kZone1 | 2, 0, 0, nullptr)) << "page";
  EXPECT_EQ(E_INVALIDARG, DllRwcFlash(h_, kZone1 | 4, 0, 512, back.data())) << "whole pages only";
  EXPECT_EQ(E_INVALIDARG, DllRwcFlash(h_, kZone1 | 4, 65536, 1024, back.data())) << "past the zone";
  EXPECT_EQ(E_INVALIDARG, DllRwcFlash(h_, (7u << 24) | 4, 0, 1024, back.data())) << "no such zone";
  EXPECT_EQ(E_INVALIDARG, DllRwcFlash(h_, kZone1 | 6, 100, 65536, nullptr)) << "erase by whole units";
  ASSERT_EQ(S_OK, DllRwcFlash(h_, kZone1 | 5, 65536 - 1024, 1024, page.data()));
  std::vector<uint8_t> read(1024);
  ASSERT_EQ(1024, DllRwcFlash(h_, kZone1 | 4, 65536 - 1024, 1024, read.data()));
  EXPECT_EQ(page, read);
  ASSERT_EQ(S_OK, DllRwcFlash(h_, kZone1 | 6, 0, 65536, nullptr));
  ASSERT_EQ(1024, DllRwcFlash(h_, kZone1 | 4, 65536 - 1024, 1024, read.data()));
  EXPECT_EQ(std::vector<uint8_t>(1024, 0xFF), read) << "erased";
}

// The device part alone, on the connection of the camera.
struct Device final : gige::GDevice {
  using GDevice::GDevice;
  void Destroy() override {}
};

TEST_F(GigeCamera, NamedValuesAndADefectTableKeptWithTheConnection) {
  Nerilux_Close(h_);
  h_ = nullptr;
  std::shared_ptr<gige::GCam> cam = gige::gige_lookup("sn:SN1");
  ASSERT_TRUE(cam);
  ASSERT_EQ(S_OK, cam->open(false, nullptr));
  auto device = std::make_unique<Device>(cam->model(), nullptr, cam);

  uint8_t mac[8] = {};
  EXPECT_EQ(static_cast<HRESULT>(0x800700EA), device->GetNamedInfo("mac", mac, 4));
  EXPECT_EQ(6, device->GetNamedInfo("mac", mac, 6));
  char text[64] = {};
  EXPECT_EQ(S_OK, device->GetNamedInfo("productiondate", text, 0));
  EXPECT_STREQ("20240131", text);
  EXPECT_EQ(4, device->GetNamedInfo("revision", nullptr, 0)) << "the version itself";
  uint32_t size = 0;
  EXPECT_EQ(4, device->GetNamedInfo("eepromsize", &size, 4));
  EXPECT_EQ(4096u, size);
  EXPECT_EQ(E_NOTIMPL, device->GetNamedInfo("nosuch", text, 4));
  const uint8_t vendor[12] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
  EXPECT_EQ(S_OK, device->PutNamedInfo("vendor", vendor, 12));
  EXPECT_EQ("1", Reg("46"));
  EXPECT_EQ(E_INVALIDARG, device->PutNamedInfo("vendor", vendor, 10));
  EXPECT_EQ(S_OK, device->PutNamedInfo("gvsplost", nullptr, 100)) << "no stream: nothing changes";

  // A table of 1500 bytes in flash zone 1: its length first, then its bytes.
  constexpr uint32_t kZone1 = 1u << 24;
  std::vector<uint8_t> table(2048, 0);
  const uint32_t want = 1500;
  std::memcpy(table.data(), &want, 4);
  for (uint32_t i = 4; i < want; ++i) table[i] = static_cast<uint8_t>(i);
  ASSERT_EQ(S_OK, device->RwcFlash(kZone1 | 6, 0, 65536, nullptr));
  ASSERT_EQ(S_OK, device->RwcFlash(kZone1 | 5, 0, 1024, table.data()));
  ASSERT_EQ(S_OK, device->RwcFlash(kZone1 | 5, 1024, 1024, table.data() + 1024));
  EXPECT_EQ(E_NOTIMPL, device->WriteDefect(4, table.data())) << "the table lives in flash";
  std::vector<uint8_t> read;
  ASSERT_EQ(1500, device->ReadDefect(read));
  EXPECT_EQ(std::vector<uint8_t>(table.begin(), table.begin() + want), read);

  // The pipeline side keeps what it read with the connection; the next
  // camera object of the same camera asks the camera nothing.
  device->StoreDefectBlock(read.data(), static_cast<uint32_t>(read.size()));
  device.reset();
  const int before = Commands(0);
  Device again(cam->model(), nullptr, cam);
  std::vector<uint8_t> kept;
  EXPECT_EQ(1500, again.ReadDefect(kept));
  EXPECT_EQ(read, kept);
  EXPECT_EQ(before, Commands(0));
  again.StoreDefectBlock(nullptr, 0);
  cam->close();
}

TEST_F(GigeCamera, OperationsTheCameraDoesNotListSendNothing) {
  Nerilux_Close(h_);
  h_ = nullptr;
  std::shared_ptr<gige::GCam> cam = gige::gige_lookup("sn:SN1");
  ASSERT_TRUE(cam);
  ASSERT_EQ(S_OK, cam->open(false, nullptr));
  Device d(cam->model(), nullptr, cam);
  const uint8_t byte = 1;
  int32_t out = 0;
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT result;
    const char* code;  // the register it reaches, or null when nothing is sent
    const char* value;
  } cases[] = {
      {"heat unlisted", [&] { return d.SetHeat(3); }, E_NOTIMPL, nullptr, nullptr},
      {"fan unlisted", [&] { return d.SetFan(3); }, E_NOTIMPL, nullptr, nullptr},
      {"UART unlisted", [&] { return d.WriteUART(&byte, 1); }, E_NOTIMPL, nullptr, nullptr},
      {"overclock above its maximum", [&] { return d.SetOverClock(4); }, E_INVALIDARG, nullptr, nullptr},
      {"I/O read type 23", [&] { return d.IoControl(0, 23, 0, &out); }, E_INVALIDARG, nullptr, nullptr},
      {"I/O write type 60", [&] { return d.IoControl(0, 60, 0, nullptr); }, E_INVALIDARG, nullptr, nullptr},
      {"overclock", [&] { return d.SetOverClock(2); }, S_OK, "3f", "2"},
      {"speed", [&] { return d.SetSpeed(3); }, S_OK, "f", "3"},
      {"reset", [&] { return d.DeviceReset(); }, S_OK, "3", "1"},
      {"lane", [&] { return d.SetLane(0x102); }, S_OK, "5a", "2"},
      {"trigger source", [&] { return d.IoControl(0, 14, 3, nullptr); }, S_OK, "205e", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = Commands(0);
    EXPECT_EQ(c.result, c.call());
    if (!c.code) {
      EXPECT_EQ(before, Commands(0)) << "nothing sent";
      continue;
    }
    EXPECT_EQ(c.value, Reg(c.code));
  }
  // The trigger source set through the I/O lines is restored with an
  // external trigger mode; a software trigger sends the mode and flag only.
  d.triggerMode = 2;
  d.SetTriggerMode();
  EXPECT_EQ("2", Reg("2028"));
  EXPECT_EQ("3", Reg("205e"));
  EXPECT_EQ("0", Reg("2075"));

  RECT r{};
  ASSERT_EQ(S_OK, d.NormalizeRoi(&r));
  EXPECT_EQ(320, r.right) << "an empty region is the whole frame";
  EXPECT_EQ(240, r.bottom);
  r = RECT{10, 10, 12, 12};
  ASSERT_EQ(S_OK, d.NormalizeRoi(&r));
  EXPECT_EQ(26, r.right) << "widened to the smallest region";
  EXPECT_EQ(26, r.bottom);
  cam->close();
}

TEST_F(GigeCamera, SettingsAndRegionChecksFollowWhatTheCameraLists) {
  Nerilux_Close(h_);
  h_ = nullptr;
  std::shared_ptr<gige::GCam> plainCam = Connect("sn:SN1"), listedCam = Connect("sn:SN2");
  ASSERT_TRUE(plainCam && listedCam);
  Device plain(plainCam->model(), nullptr, plainCam), listed(listedCam->model(), nullptr, listedCam);
  int16_t humidity = 0, temperature = 0;
  struct Case {
    const char* what;
    std::function<HRESULT(Device&)> call;
    HRESULT plain, listed;  // the first camera lists none of these
    const char* code;       // the register the second camera's value reaches; null: nothing sent
    const char* value0;
    const char* value1;
  } cases[] = {
      {"HDR gains, the first in the high half", [](Device& d) { return d.SetHdrGain(0x00030005); }, E_NOTIMPL, S_OK,
       "4a", "3", "5"},
      {"line post-delay", [](Device& d) { return d.SetLinePostDelay(77); }, E_NOTIMPL, S_OK, "2052", "77", "0"},
      {"exposure post-delay, its sister", [](Device& d) { return d.SetExposurePostDelay(78); }, E_NOTIMPL, S_OK, "2050",
       "78", "0"},
      {"low noise, the pipeline side's state", [](Device& d) { return d.SetLowNoise(1); }, E_NOTIMPL, S_OK, "16", "0",
       "0"},
      {"chamber humidity before the camera pushed it",
       [&](Device& d) { return d.GetChamberHT(&humidity, &temperature); }, E_NOTIMPL, E_INVALIDARG, nullptr, nullptr,
       nullptr},
      {"ambient humidity, listed by neither", [&](Device& d) { return d.GetEnvHT(&humidity, &temperature); }, E_NOTIMPL,
       E_NOTIMPL, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = Commands(0), beforeListed = Commands(1);
    EXPECT_EQ(c.plain, c.call(plain));
    EXPECT_EQ(before, Commands(0)) << "nothing sent";
    EXPECT_EQ(c.listed, c.call(listed));
    if (!c.code) {
      EXPECT_EQ(beforeListed, Commands(1));
      continue;
    }
    EXPECT_EQ(c.value0, Reg(c.code, 1, 0));
    EXPECT_EQ(c.value1, Reg(c.code, 1, 1));
  }

  // A bandwidth share applied at once brings the frame timing after it; one
  // kept for later (the start sends the rate itself) sends the share only.
  // The simulated camera's description has no precise frame rate: its model
  // is given one here.
  CamModel precise = *listedCam->model();
  precise.flag |= uint64_t{1} << 38;
  Device timed(&precise, nullptr, listedCam);
  EXPECT_EQ(E_NOTIMPL, listed.SetBandwidth(50, true));
  for (bool apply : {true, false}) {
    SCOPED_TRACE(apply ? "applied" : "kept");
    const int before = Commands(1);
    EXPECT_EQ(S_OK, timed.SetBandwidth(apply ? 60 : 70, apply));
    EXPECT_EQ(apply ? "60" : "70", Reg("1010", 1));
    EXPECT_EQ(before + (apply ? 2 : 1), Commands(1));
  }

  // Regions read out at once: the second camera states x alignment 8, y
  // alignment 2, width step 16 and height step 4; the first none. The
  // check sends nothing: the regions go out with the start packet.
  struct Regions {
    const char* what;
    std::vector<RECT> rects;
    HRESULT plain, listed;
  } regions[] = {
      {"none", {}, S_OK, S_OK},
      {"side by side on the alignments", {{0, 0, 64, 32}, {128, 0, 192, 32}}, S_OK, S_OK},
      {"one above the other", {{0, 0, 64, 32}, {0, 64, 64, 96}}, S_OK, S_OK},
      {"a left edge off the alignment", {{4, 0, 68, 32}, {128, 0, 192, 32}}, S_OK, E_INVALIDARG},
      {"a width off its step", {{0, 0, 40, 32}, {128, 0, 192, 32}}, S_OK, E_INVALIDARG},
      {"a height off its step", {{0, 0, 64, 30}, {0, 64, 64, 96}}, S_OK, E_INVALIDARG},
      {"overlapping columns", {{0, 0, 64, 32}, {32, 0, 96, 32}}, E_INVALIDARG, E_INVALIDARG},
  };
  const int before = Commands(0) + Commands(1);
  for (const Regions& r : regions) {
    SCOPED_TRACE(r.what);
    const uint32_t n = static_cast<uint32_t>(r.rects.size());
    EXPECT_EQ(r.plain, plain.SetRoiN(r.rects.data(), n));
    EXPECT_EQ(r.listed, listed.SetRoiN(r.rects.data(), n));
  }
  EXPECT_EQ(before, Commands(0) + Commands(1));

  const WordList words = listed.GetWordList();
  EXPECT_EQ((std::vector<uint16_t>{7, 8, 9, 10}), std::vector<uint16_t>(words.value, words.value + words.count));
  EXPECT_EQ(0, plain.GetWordList().count);
  plainCam->close();
  listedCam->close();
}

TEST_F(GigeCamera, LowNoiseHdrGainsTheLinePostDelayAndRegionListsReachTheCameraThroughTheExports) {
  ASSERT_TRUE(Eventually([] { return gige::gige_lookup("sn:SN2") != nullptr; }));
  HNerilux listed = Nerilux_Open(u"sn:SN2");
  ASSERT_NE(nullptr, listed);
  ASSERT_EQ("ok", sim_->Order("stream 1 100 0"));
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(listed, OnEvent, nullptr));
  // The low-noise state lives in the pipeline side; each change sends it.
  EXPECT_GE(Nerilux_put_Option(listed, NX_OPTION_LOW_NOISE, 1), 0);
  EXPECT_EQ("1", Reg("16", 1));
  EXPECT_GE(Nerilux_put_Option(listed, NX_OPTION_LOW_NOISE, 0), 0);
  EXPECT_EQ("0", Reg("16", 1));
  EXPECT_EQ(S_OK, Nerilux_put_Option(listed, NX_OPTION_HDR_GAIN, 0x00070009));
  EXPECT_EQ("7", Reg("4a", 1, 0));
  EXPECT_EQ("9", Reg("4a", 1, 1));
  EXPECT_EQ(S_OK, Nerilux_put_Option(listed, NX_OPTION_LINE_POST_DELAY, 1234));
  EXPECT_EQ("1234", Reg("2052", 1));
  int32_t delay = 0;
  EXPECT_EQ(S_OK, Nerilux_get_Option(listed, NX_OPTION_LINE_POST_DELAY, &delay));
  EXPECT_EQ(1234, delay);
  EXPECT_EQ(E_NOTIMPL, Nerilux_put_Option(h_, NX_OPTION_HDR_GAIN, 0x00070009)) << "the first camera lists none";
  EXPECT_EQ(S_OK, Nerilux_Stop(listed));

  // Regions read out at once: at most the 4 the camera states, on its
  // alignments, carried by the next start packet.
  const uint32_t x[] = {0, 128, 256, 320, 400}, y[] = {0, 0, 0, 0, 0}, w[] = {64, 64, 32, 32, 32},
                 h[] = {32, 32, 32, 32, 32}, off[] = {4, 128, 0, 0, 0};
  EXPECT_EQ(E_INVALIDARG, Nerilux_put_RoiN(listed, x, y, w, h, 5)) << "more than the camera takes";
  EXPECT_EQ(E_INVALIDARG, Nerilux_put_RoiN(listed, off, y, w, h, 2)) << "off the camera's alignment";
  ASSERT_EQ(S_OK, Nerilux_put_RoiN(listed, x, y, w, h, 2));
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(listed, OnEvent, nullptr));
  // The camera may still show the stream before the stop until the new
  // start packet arrives: wait for the start that carries regions.
  EXPECT_TRUE(Eventually([] {
    const std::string s = sim_->Order("sstat 1");
    return s.find("streaming=1") != std::string::npos && s.find("regions=-") == std::string::npos;
  }));
  const std::string stat = sim_->Order("sstat 1");
  // Rows as the sensor counts them, from the bottom of the 240-row frame.
  EXPECT_NE(std::string::npos, stat.find("regions=0,208,64,240;128,208,192,240;")) << stat;
  EXPECT_EQ(S_OK, Nerilux_Stop(listed));
  Nerilux_Close(listed);
}

TEST_F(GigeCamera, TheHostsFlashOperationsReachTheUserZoneOnly) {
  // A host names only the operation; the library's own form names the zone.
  EXPECT_EQ(131072, Nerilux_rwc_Flash(h_, 0, 0, 0, nullptr)) << "the user zone's size";
  EXPECT_EQ(E_INVALIDARG, Nerilux_rwc_Flash(h_, (1u << 24) | 4, 0, 1024, nullptr)) << "a host names no zone";
  std::vector<uint8_t> page(1024);
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(i * 7 + 3);
  ASSERT_EQ(S_OK, Nerilux_rwc_Flash(h_, 6, 0, 65536, nullptr));
  ASSERT_EQ(S_OK, Nerilux_rwc_Flash(h_, 5, 2048, 1024, page.data()));
  EXPECT_EQ("flash 0 030a1118", sim_->Order("flash 0 2 2048 4"));
  EXPECT_EQ("flash 0 ffffffff", sim_->Order("flash 0 0 2048 4")) << "the sensor data are left alone";
  EXPECT_EQ("flash 0 ffffffff", sim_->Order("flash 0 1 2048 4")) << "the defect table is left alone";
  std::vector<uint8_t> back(1024);
  ASSERT_EQ(1024, Nerilux_rwc_Flash(h_, 4, 2048, 1024, back.data()));
  EXPECT_EQ(page, back);
  std::fill(back.begin(), back.end(), 0);
  ASSERT_EQ(1024, DllRwcFlash(h_, (2u << 24) | 4, 2048, 1024, back.data())) << "the same page, zone named";
  EXPECT_EQ(page, back);

  ASSERT_TRUE(Eventually([] { return gige::gige_lookup("sn:SN2") != nullptr; }));
  HNerilux noFlash = Nerilux_Open(u"sn:SN2");
  ASSERT_NE(nullptr, noFlash);
  EXPECT_EQ(E_INVALIDARG, Nerilux_rwc_Flash(noFlash, 0, 0, 0, nullptr)) << "a camera without a user zone";
  EXPECT_EQ(E_INVALIDARG, Nerilux_rwc_Flash(noFlash, 4, 0, 1024, back.data()));
  Nerilux_Close(noFlash);
}

TEST_F(GigeCamera, ADefectTableInTheEepromIsReadBackAfterReopenWithinItsBounds) {
  Nerilux_Close(h_);
  h_ = nullptr;
  std::shared_ptr<gige::GCam> cam = Connect("sn:SN2");
  ASSERT_TRUE(cam);
  // 3000 bytes, its length first: three chunks each way.
  std::vector<uint8_t> table(3000);
  const uint32_t want = 3000;
  std::memcpy(table.data(), &want, 4);
  for (size_t i = 4; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i * 5);
  auto device = std::make_unique<Device>(cam->model(), nullptr, cam);
  ASSERT_EQ(3000, device->WriteDefect(want, table.data()));
  EXPECT_EQ("eeprom 1 b80b0000", sim_->Order("eeprom 1 0 4")) << "at the EEPROM's start";
  device.reset();
  cam->close();
  ASSERT_EQ(S_OK, cam->open(false, nullptr));

  Device again(cam->model(), nullptr, cam);
  std::vector<uint8_t> read;
  ASSERT_EQ(3000, again.ReadDefect(read));
  EXPECT_EQ(table, read);
  uint8_t head[16] = {};
  ASSERT_EQ(16, again.ReadDefect(16, head)) << "the raw form reads the EEPROM's start";
  EXPECT_EQ(0, std::memcmp(head, table.data(), 16));

  // The length the table states decides what is read, within the EEPROM.
  struct Case {
    const char* what;
    uint32_t stated;
    HRESULT result;
  } cases[] = {
      {"no table", 0, 0},
      {"longer than the EEPROM", 8193, 0},
      {"longer than any table", 0x400001, 0},
      {"the whole EEPROM", 8192, 8192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(4, again.WriteEEPROM(0, reinterpret_cast<const uint8_t*>(&c.stated), 4));
    std::vector<uint8_t> v;
    EXPECT_EQ(c.result, again.ReadDefect(v));
    EXPECT_EQ(static_cast<size_t>(std::max<HRESULT>(c.result, 0)), v.size());
  }
  std::vector<uint8_t> big(8193);
  EXPECT_EQ(E_INVALIDARG, again.WriteDefect(8193, big.data())) << "beyond the EEPROM: nothing written";
  EXPECT_EQ(0, again.WriteDefect(0, big.data()));
  cam->close();
}

// A conversion gain and the statistics rectangles set while the camera is
// stopped are only stored; the start sends them.
TEST_F(GigeCamera, TheStartSendsTheConversionGainAndRectanglesSetBeforeIt) {
  ASSERT_TRUE(Eventually([] { return gige::gige_lookup("sn:SN3") != nullptr; }));
  HNerilux h = Nerilux_Open(u"sn:SN3");
  ASSERT_NE(nullptr, h);
  EXPECT_EQ(S_FALSE, Nerilux_put_Option(h, NX_OPTION_CG, 1)) << "stored while stopped";
  int32_t cg = 0;
  EXPECT_EQ(S_OK, Nerilux_get_Option(h, NX_OPTION_CG, &cg));
  EXPECT_EQ(1, cg);
  const NxRect ae{32, 16, 96, 80}, awb{160, 120, 320, 240};
  ASSERT_GE(Nerilux_put_AEAuxRect(h, &ae), 0);
  ASSERT_GE(Nerilux_put_AWBAuxRect(h, &awb), 0);
  EXPECT_EQ("0", Reg("13", 2)) << "nothing sent before the start";
  ASSERT_EQ("ok", sim_->Order("stream 2 100 0"));
  g_images = 0;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(h, OnEvent, nullptr));
  ASSERT_TRUE(Eventually([] { return g_images.load() >= 3; })) << g_images.load() << " images";
  EXPECT_EQ("1", Reg("13", 2)) << "the conversion gain";
  // The processor's form: left, width, distance of the bottom edge from the
  // frame's bottom, height.
  EXPECT_EQ((std::vector<std::string>{"32", "64", "160", "64"}),
            (std::vector<std::string>{Reg("2d", 2), Reg("2d", 2, 1), Reg("2d", 2, 2), Reg("2d", 2, 3)}))
      << "the exposure rectangle";
  EXPECT_EQ((std::vector<std::string>{"160", "160", "0", "120"}),
            (std::vector<std::string>{Reg("2c", 2), Reg("2c", 2, 1), Reg("2c", 2, 2), Reg("2c", 2, 3)}))
      << "the white-balance rectangle";
  EXPECT_EQ(S_OK, Nerilux_put_Option(h, NX_OPTION_CG, 0)) << "sent at once while streaming";
  EXPECT_EQ("0", Reg("13", 2));
  Nerilux_Stop(h);
  Nerilux_Close(h);
}

// Where the host processes the image (software mode, or raw mode when the
// processor is automatic), the camera's processor gets an identity tone
// table, one byte per level at 8 bits as the camera takes it: every level
// passes unchanged.
TEST_F(GigeCamera, ASoftwareOrRawStartSendsAnIdentityToneTableOfOneBytePerLevel) {
  ASSERT_TRUE(Eventually([] { return gige::gige_lookup("sn:SN3") != nullptr; }));
  HNerilux h = Nerilux_Open(u"sn:SN3");
  ASSERT_NE(nullptr, h);
  ASSERT_EQ("ok", sim_->Order("stream 2 100 0"));
  std::string identity;
  char hex[3];
  for (int level = 0; level < 256; ++level) {
    std::snprintf(hex, sizeof hex, "%02x", level);
    identity += hex;
  }
  struct Case {
    const char* what;
    int option, value;
  } cases[] = {
      {"software mode", NX_OPTION_ISP, -1},
      {"raw mode", NX_OPTION_RAW, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GE(Nerilux_put_Option(h, c.option, c.value), 0);
    const std::string before = sim_->Order("count 2 39");
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(h, OnEvent, nullptr));
    EXPECT_NE(before, sim_->Order("count 2 39")) << "a tone table went out";
    EXPECT_EQ("data 2 " + identity, sim_->Order("data 2 39"));
    ASSERT_EQ(S_OK, Nerilux_Stop(h));
    ASSERT_GE(Nerilux_put_Option(h, c.option, 0), 0);  // back to the automatic processor
  }
  Nerilux_Close(h);
}

// A text above 1024 bytes goes to the camera as numbered parts queued back
// to back; a part the camera refuses is the call's result, and the parts
// after it go out as before.
TEST_F(GigeCamera, ASplitSendReportsAPartTheCameraRefused) {
  const std::string text(3000, 'A');
  ASSERT_EQ(S_OK, DllWritePtr(h_, "oem", static_cast<uint32_t>(text.size()), text.data()));
  EXPECT_EQ("2", Reg("3a")) << "the last of three parts";
  EXPECT_EQ("3", Reg("3a", 0, 1));
  ASSERT_EQ("ok", sim_->Order("refuse 0 3a 1"));
  const int before = Commands(0);
  EXPECT_EQ(E_FAIL, DllWritePtr(h_, "oem", static_cast<uint32_t>(text.size()), text.data()));
  ASSERT_TRUE(Eventually([&] { return Commands(0) - before == 3; })) << "every part went out once";
  EXPECT_EQ("2", Reg("3a"));
  ASSERT_EQ("ok", sim_->Order("refuse 0 3a -1"));
  EXPECT_EQ(S_OK, DllWritePtr(h_, "productdate", static_cast<uint32_t>(text.size()), text.data()));
  EXPECT_EQ("2", Reg("3b"));
  // Parts the camera never answers are given up, and so is the call.
  ASSERT_EQ("ok", sim_->Order("hold 0 1"));
  EXPECT_EQ(static_cast<HRESULT>(0x8001011F), DllWritePtr(h_, "oem", static_cast<uint32_t>(text.size()), text.data()));
  ASSERT_EQ("ok", sim_->Order("hold 0 0"));
}

// Every start of the stream counts the camera's acknowledgements afresh,
// also one that keeps the engine already running: a stream whose
// acknowledgements stopped just before a start gets the whole check time
// from that start before it is reported gone.
TEST_F(GigeCamera, EveryStartCountsTheAcknowledgementsAfresh) {
  Nerilux_Close(h_);
  h_ = nullptr;
  std::shared_ptr<gige::GCam> cam = gige::gige_lookup("sn:SN1");
  ASSERT_TRUE(cam);
  std::atomic<int64_t> goneAt{0};
  const auto origin = std::chrono::steady_clock::now();
  auto since = [origin] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin).count();
  };
  ASSERT_EQ(S_OK, cam->open(false, [&](uint32_t code, uint32_t, const void*) {
    if (code == 0x81 && goneAt.load() == 0) goneAt = since();
  }));
  ASSERT_EQ("ok", sim_->Order("stream 0 100 0"));
  Device d(cam->model(), nullptr, cam);
  ASSERT_EQ(S_OK, d.StartEngine(nullptr, 1));
  const std::shared_ptr<gige::GEng> engine = cam->engine();
  ASSERT_TRUE(engine);
  ASSERT_TRUE(Eventually([&] { return engine->stats().ack.load() > 0; }));
  engine->setLoss(10000);  // every datagram lost on arrival: no acknowledgement counts
  std::this_thread::sleep_for(1000ms);
  ASSERT_EQ(0, goneAt.load()) << "within the check time of the last acknowledgement";

  const int64_t restarted = since();
  ASSERT_EQ(S_OK, d.StartEngine(nullptr, 1));
  EXPECT_EQ(engine, cam->engine()) << "the running engine is kept";
  ASSERT_TRUE(Eventually([&] { return goneAt.load() != 0; }, 10s));
  // Counted afresh, the first check after the start sees a count other than
  // the start's 0 and the next one the count unchanged: two check times.
  // With the count kept from before, at most one and a half.
  EXPECT_GT(goneAt.load() - restarted, static_cast<int64_t>(gige::GCam::kStreamCheckMs) * 7 / 4);
  EXPECT_EQ(S_OK, d.StartEngine(nullptr, 0));
  cam->close();
}

}  // namespace
}  // namespace vantrel::test
