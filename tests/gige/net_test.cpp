// The GigE transport end to end: two simulated cameras in a network
// namespace of their own are discovered, listed beside the USB cameras,
// opened by their address, MAC and serial number; registers and events go
// through the command channel, the keep-alive runs, an address change is
// followed, and a camera that stops answering is reported gone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/trace.h"
#include "gige/manager.h"
#include "nerilux.h"
#include "netns.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using gige::GCam;
using gige::gige_lookup;

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8001011F);

std::atomic<int> g_hotplugs{0};
void Hotplug(void*) { ++g_hotplugs; }

std::vector<NxCamDevice> Listed() {
  NxCamDevice list[128] = {};
  const uint32_t n = DllEnumCamera(list);
  return std::vector<NxCamDevice>(list, list + n);
}

// Events a camera connection delivered, as the host would see them.
struct EventLog {
  std::mutex mutex;
  std::vector<uint32_t> codes;
  GCam::EventCallback sink() {
    return [this](uint32_t code, uint32_t, const void*) {
      std::lock_guard<std::mutex> lock(mutex);
      codes.push_back(code);
    };
  }
  size_t count(uint32_t code) {
    std::lock_guard<std::mutex> lock(mutex);
    size_t n = 0;
    for (uint32_t c : codes) n += c == code;
    return n;
  }
};

// One network and one transport per process: the cameras "Left" (SN1,
// 10.77.0.2) and "Right" (no serial number: its MAC stands in, 10.77.0.3).
class GigeNet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    skip_ = StartTestCameras(&sim_, {"10.77.0.2,SN1,Left,GCMOS01", "10.77.0.3,-,Right,GCMOS01"},
                             {"10.77.0.2", "10.77.0.3"});
    if (!skip_.empty()) return;
    // The first start runs without a callback; the next installs one; then
    // nothing more changes.
    ASSERT_EQ(0, Nerilux_GigeEnable(nullptr, nullptr));
    ASSERT_EQ(0, DllGigeEnable(Hotplug, nullptr));
    ASSERT_EQ(1, Nerilux_GigeEnable(Hotplug, nullptr));
  }
  static void TearDownTestSuite() {
    delete sim_;
    sim_ = nullptr;
  }
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    ASSERT_TRUE(Eventually([] { return Listed().size() == 2; })) << "both cameras are discovered";
  }

  static SimCameras* sim_;
  static std::string skip_;
};
SimCameras* GigeNet::sim_ = nullptr;
std::string GigeNet::skip_;

TEST_F(GigeNet, CamerasAreListedAndOpenByEveryForm) {
  // Listed in the order of their identifiers: the MAC-named camera first.
  const std::vector<NxCamDevice> list = Listed();
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ(std::u16string(u"Right"), std::u16string(list[0].displayname));
  EXPECT_EQ(std::u16string(u"Left"), std::u16string(list[1].displayname));
  EXPECT_EQ(std::u16string(u"~020000000002~2"), std::u16string(list[0].id));
  EXPECT_EQ(std::u16string(u"~SN1~2"), std::u16string(list[1].id));
  ASSERT_NE(nullptr, list[0].model);
  EXPECT_NE(0u, list[0].model->flag & NX_MODEL_FLAG_GIGE1);
  EXPECT_EQ(list[0].model, list[1].model) << "one catalogue record per model";
  EXPECT_EQ(2u, list[0].model->preview);

  const char16_t* forms[] = {u"ip:10.77.0.2", u"sn:SN1", u"mac:020000000002", u"ip:10.77.0.3", list[0].id};
  for (const char16_t* id : forms) {
    SCOPED_TRACE(std::string(id, id + std::char_traits<char16_t>::length(id)));
    HNerilux h = Nerilux_Open(id);
    ASSERT_NE(nullptr, h);
    Nerilux_Close(h);
  }
  EXPECT_EQ(nullptr, Nerilux_Open(u"ip:10.77.0.99"));
  EXPECT_EQ(nullptr, Nerilux_Open(u"sn:NOSUCH"));

  // The first open took the camera's session; a second one of the same camera is refused.
  HNerilux a = Nerilux_Open(u"sn:SN1");
  ASSERT_NE(nullptr, a);
  EXPECT_EQ("stat 0 open=1", sim_->Order("stat 0").substr(0, 13));
  EXPECT_EQ(nullptr, Nerilux_Open(u"ip:10.77.0.2"));
  Nerilux_Close(a);
  EXPECT_EQ("stat 0 open=0", sim_->Order("stat 0").substr(0, 13));
}

TEST_F(GigeNet, ARenamedCameraIsListedUnderItsNewNameAndTwinsByAddress) {
  const int hotplugs = g_hotplugs.load();
  ASSERT_EQ("ok", sim_->Order("name 1 Left"));
  ASSERT_TRUE(Eventually([] {
    const std::vector<NxCamDevice> list = Listed();
    return list.size() == 2 && std::u16string(list[0].displayname).rfind(u"Left", 0) == 0;
  }));
  EXPECT_EQ(hotplugs + 1, g_hotplugs.load()) << "one rename, one call";
  const std::vector<NxCamDevice> list = Listed();
  EXPECT_EQ(std::u16string(u"Left(10.77.0.3)"), std::u16string(list[0].displayname));
  EXPECT_EQ(std::u16string(u"Left(10.77.0.2)"), std::u16string(list[1].displayname));
  HNerilux h = Nerilux_Open(u"name:Left");
  ASSERT_NE(nullptr, h);
  Nerilux_Close(h);

  ASSERT_EQ("ok", sim_->Order("name 1 Right"));
  ASSERT_TRUE(Eventually([] { return std::u16string(Listed()[0].displayname) == u"Right"; }));
}

TEST_F(GigeNet, RegistersEventsAndKeepAliveGoThroughTheChannel) {
  std::shared_ptr<GCam> cam = gige_lookup("sn:SN1");
  ASSERT_TRUE(cam);
  EventLog events;
  ASSERT_EQ(S_OK, cam->open(false, events.sink()));

  ASSERT_EQ(S_OK, cam->putValue(0x1234, 77));
  EXPECT_EQ("reg 0 77", sim_->Order("reg 0 1234"));
  uint32_t value = 0;
  ASSERT_EQ(S_OK, cam->getValue(0x1234, &value));
  EXPECT_EQ(77u, value);
  const uint32_t four[4] = {5, 6, 7, 8};
  ASSERT_EQ(S_OK, cam->putValues(0x1235, four));
  EXPECT_EQ("reg 0 5", sim_->Order("reg 0 1235"));

  // An event sent twice with one sequence is acknowledged twice and delivered once.
  ASSERT_EQ("ok", sim_->Order("event 0 4242 2"));
  ASSERT_TRUE(Eventually([&] { return events.count(0x4242) == 1; }));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(1u, events.count(0x4242));
  EXPECT_NE(std::string::npos, sim_->Order("stat 0").find("acks=2"));

  // The keep-alive goes out about every 500 ms, on both sockets.
  auto keepalives = [] {
    const std::string s = sim_->Order("stat 0");
    return std::stoi(s.substr(s.find("keepalive=") + 10));
  };
  const int before = keepalives();
  std::this_thread::sleep_for(1600ms);
  const int sent = keepalives() - before;
  EXPECT_GE(sent, 4);
  EXPECT_LE(sent, 8);

  cam->close();
  EXPECT_EQ("stat 0 open=0", sim_->Order("stat 0").substr(0, 13));
  EXPECT_EQ(0u, events.count(0x81));
}

TEST_F(GigeNet, RepeatedSettingsCostOneDatagramAndLocalSettingsStayLocal) {
  std::shared_ptr<GCam> cam = gige_lookup("sn:SN1");
  ASSERT_TRUE(cam);
  ASSERT_EQ(S_OK, cam->open(false, nullptr));
  auto commands = [] {
    const std::string s = sim_->Order("stat 0");
    return std::stoi(s.substr(s.find("commands=") + 9));
  };
  // Exposure (a coalesced code) set ten times without waiting while another
  // command waits for its answer: only the last value goes out after it.
  ASSERT_EQ("ok", sim_->Order("hold 0 1"));
  std::thread waiting([&cam] {
    auto cmd = gige::make_gcmd(0x1240);
    EXPECT_EQ(kTimeout, cam->put(cmd, true, 100));  // retried for about half a second, then given up
  });
  std::this_thread::sleep_for(30ms);
  for (uint32_t v = 1; v <= 10; ++v) {
    auto cmd = gige::make_gcmd(0x9);
    cmd->values[0] = v;
    ASSERT_EQ(S_OK, cam->put(cmd, false, 0));
  }
  waiting.join();
  ASSERT_EQ("ok", sim_->Order("hold 0 0"));
  ASSERT_EQ(S_OK, cam->putValue(0x1238, 1));  // answered once the exposure went out
  EXPECT_EQ("reg 0 10", sim_->Order("reg 0 9"));
  EXPECT_EQ("count 0 1", sim_->Order("count 0 9"));
  const std::string retried = sim_->Order("count 0 1240");
  EXPECT_EQ("count 0 4", retried) << "a waited command goes out four times";

  // A 2500-byte block goes as three numbered parts, queued at once.
  const std::vector<uint8_t> block(2500, 0xAB);
  const int parts = commands();
  ASSERT_EQ(S_OK, cam->putData(0x77, block.data(), static_cast<uint32_t>(block.size()), 0));
  ASSERT_EQ(S_OK, cam->putValue(0x1239, 1));  // answered after the parts before it
  EXPECT_EQ(4, commands() - parts);
  EXPECT_EQ("reg 0 2880111362", sim_->Order("reg 0 77")) << "the last part: 2 of 3, then its data";

  // The time-out set on one camera is its own; reading gives the library's setting.
  EXPECT_EQ(S_OK, cam->putValue(gige::kCodeTimeout, 40));
  uint32_t value = 1;
  EXPECT_EQ(S_OK, cam->getValue(gige::kCodeTimeout, &value));
  EXPECT_EQ(0u, value);
  EXPECT_EQ(E_INVALIDARG, cam->getValue(0x1023, &value)) << "a pushed value not pushed yet";

  // What the connection tells of itself.
  char text[16] = {};
  EXPECT_EQ(10, cam->namedinfo("hostip", sizeof(text), text)) << "the text and its NUL";
  EXPECT_STREQ("10.77.0.1", text);
  EXPECT_EQ(static_cast<HRESULT>(0x800700EA), cam->namedinfo("hostip", 9, text)) << "one byte too short";
  EXPECT_EQ(S_OK, cam->namedinfo("packetsize", 4, &value));
  EXPECT_EQ(1408u, value) << "MTU 1500";
  EXPECT_EQ(E_INVALIDARG, cam->namedinfo("nosuch", 4, &value));
  cam->close();
}

TEST_F(GigeNet, ACameraThatStopsAnsweringIsReportedGone) {
  std::shared_ptr<GCam> cam = gige_lookup("ip:10.77.0.3");
  ASSERT_TRUE(cam);
  EventLog events;
  ASSERT_EQ(S_OK, cam->open(false, events.sink()));
  ASSERT_EQ("ok", sim_->Order("mute 1 1"));

  // Bounded retries: a command to a silent camera ends in a time-out, soon.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(kTimeout, cam->putValue(0x1234, 1));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);

  // The open camera hears its removal once.
  ASSERT_TRUE(Eventually([&] { return events.count(0x81) == 1; }));
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(1u, events.count(0x81));
  cam->close();

  // Closed and silent, it leaves the list and the host is told.
  const int hotplugs = g_hotplugs.load();
  ASSERT_TRUE(Eventually([] { return Listed().size() == 1; }));
  EXPECT_GT(g_hotplugs.load(), hotplugs);
  EXPECT_FALSE(gige_lookup("ip:10.77.0.3"));

  ASSERT_EQ("ok", sim_->Order("mute 1 0"));
  ASSERT_TRUE(Eventually([] { return Listed().size() == 2; })) << "it is found again when it answers";
}

TEST_F(GigeNet, AddressChangesAreFollowed) {
  // The camera moves to another address.
  ASSERT_EQ(0, sim_->InCameraNet({"addr", "add", "10.77.0.9/24", "dev", "vb"}));
  ASSERT_EQ("ok", sim_->Order("ip 0 10.77.0.9"));
  ASSERT_TRUE(Eventually([] { return gige_lookup("ip:10.77.0.9") != nullptr; }));
  EXPECT_FALSE(gige_lookup("ip:10.77.0.2"));
  std::shared_ptr<GCam> moved = gige_lookup("sn:SN1");
  ASSERT_TRUE(moved);
  ASSERT_EQ(S_OK, moved->open(false, nullptr));
  EXPECT_EQ(S_OK, moved->putValue(0x1236, 9));
  moved->close();

  // The host gives the camera its address through an identity command.
  ASSERT_EQ(0, sim_->InCameraNet({"addr", "add", "10.77.0.20/24", "dev", "vb"}));
  uint8_t record[49] = {};
  record[4] = 10, record[3] = 77, record[2] = 0, record[1] = 20;  // 10.77.0.20 as a host-order value
  EXPECT_EQ(E_INVALIDARG, gige::gige_write_id("sn:SN1", "ip", 48, record));
  ASSERT_EQ(S_OK, gige::gige_write_id("sn:SN1", "ip", 49, record));
  ASSERT_TRUE(Eventually([] { return gige_lookup("ip:10.77.0.20") != nullptr; }));
  uint8_t mac[10] = {};
  EXPECT_EQ(6, gige::gige_read_id("ip:10.77.0.20", "mac", sizeof(mac), mac));
  EXPECT_EQ(0x02, mac[0]);
  EXPECT_EQ(0x01, mac[5]);
  EXPECT_EQ(E_INVALIDARG, gige::gige_read_id("ip:10.77.0.20", "mac", 5, mac));
  uint8_t read[49] = {};
  ASSERT_EQ(49, gige::gige_read_id("ip:10.77.0.20", "ip", sizeof(read), read));
  EXPECT_EQ(0, std::memcmp(record + 1, read + 1, 4));

  // The adapter itself is given another address: it is listed afresh and
  // the cameras are reached through it.
  const std::string ip = IpTool();
  ASSERT_EQ(0, test::Run({ip, "addr", "flush", "dev", "va"}));
  ASSERT_EQ(0, test::Run({ip, "addr", "add", "10.77.0.50/24", "dev", "va"}));
  ASSERT_TRUE(Eventually([] {
    std::shared_ptr<GCam> c = gige_lookup("sn:SN1");
    return c && c->adapter().addrText == "10.77.0.50";
  }));
  std::shared_ptr<GCam> again = gige_lookup("sn:SN1");
  ASSERT_EQ(S_OK, again->open(false, nullptr));
  EXPECT_EQ(S_OK, again->putValue(0x1237, 10));
  again->close();
}

}  // namespace
}  // namespace vantrel::test
