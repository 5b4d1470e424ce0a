// Producers end to end against the simulated frame grabber: loading and its
// refusals, start-up failures, polling and enumeration, and the descriptions
// a device may or may not be described by.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "base/model_flags.h"
#include "base/trace.h"
#include "gentl/genicam_xml.h"
#include "gentl/producer.h"
#include "gentl/stored_zip.h"
#include "host/module_path.h"
#include "sim_producer.h"

using namespace vantrel;
using namespace vantrel::gentl;
using gentl_test::SimProducer;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kNoPolls = 3600 * 1000;  // tests poll themselves

// A manager over the given producers, started and polled once.
struct Started {
  std::atomic<int> hotplugs{0};
  CtiMngr mngr;
  explicit Started(std::vector<std::string> paths) : mngr([this] { ++hotplugs; }, std::move(paths), kNoPolls) {
    mngr.waitStarted();
  }
  std::vector<NxCamDevice> list() {
    std::vector<NxCamDevice> out;
    for (const auto& m : mngr.modules()) m->enumerate(out);
    return out;
  }
};

// A length as "local:" URLs give it: hexadecimal.
std::string Hex(size_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%zx", n);
  return text;
}

std::string Narrow(const nx_wchar* text) {
  std::string s;
  for (; *text; ++text) s += static_cast<char>(*text);
  return s;
}

using GentlProducer = gentl_test::SimTest;

}  // namespace

TEST_F(GentlProducer, ListsTheCamerasOfTheProducerAndFollowsUnplugging) {
  SimProducer sim;
  Started s({sim.path()});
  ASSERT_EQ(s.mngr.modules().size(), 1u);
  s.mngr.pollOnce();
  auto list = s.list();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(Narrow(list[0].id), "^0^SimCam0");
  EXPECT_EQ(Narrow(list[0].displayname), "SimGrabberCamA");  // plain description
  EXPECT_EQ(Narrow(list[1].id), "^0^SimCam1");
  EXPECT_EQ(Narrow(list[1].displayname), "SimGrabberCamB");  // zipped description
  // The record is read from the description and the camera's registers.
  ASSERT_NE(list[0].model, nullptr);
  const CamModel& model = *reinterpret_cast<const CamModel*>(list[0].model);
  EXPECT_EQ(model.res[0].width, 640u);
  EXPECT_EQ(model.res[0].height, 480u);
  EXPECT_TRUE(model.flag & modelflag::kMono);
  EXPECT_TRUE(model.flag & modelflag::kGrabber);
  EXPECT_EQ(s.hotplugs, 1);
  EXPECT_EQ(sim.openDevices(), 0u) << "the device step closes what it opened";

  s.mngr.pollOnce();  // nothing changed: no call
  EXPECT_EQ(s.hotplugs, 1);
  EXPECT_EQ(sim.calls("IFOpenDevice"), 2u) << "known devices are not described again";

  sim.plug(0x2);
  s.mngr.pollOnce();
  list = s.list();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(Narrow(list[0].id), "^0^SimCam1");
  EXPECT_EQ(s.hotplugs, 2);
}

// The hot-plug function is the host's code: it may poll or enumerate from
// another thread and wait for it, which must not wait on the poll that called.
TEST_F(GentlProducer, TheHotplugFunctionRunsOutsideThePoll) {
  SimProducer sim;
  std::future<void> nested;
  std::atomic<bool> nestedFinished{false};
  CtiMngr* self = nullptr;
  CtiMngr mngr(
      [&] {
        if (nested.valid()) return;
        nested = std::async(std::launch::async, [&] { self->pollOnce(); });
        // Only a poll still holding its lock makes this wait run out.
        nestedFinished = nested.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
      },
      {sim.path()}, kNoPolls);
  self = &mngr;
  mngr.waitStarted();
  mngr.pollOnce();
  ASSERT_TRUE(nested.valid()) << "the first poll finds the cameras";
  nested.wait();
  EXPECT_TRUE(nestedFinished);
}

TEST_F(GentlProducer, AnInterfaceWithAnOpenCameraKeepsItsDevices) {
  SimProducer sim;
  Started s({sim.path()});
  s.mngr.pollOnce();
  auto module = s.mngr.modules()[0];
  auto cam = module->find("^0^SimCam0");
  ASSERT_NE(cam, nullptr);
  ASSERT_TRUE(cam->iface()->scan_sem.take(0));  // as an open camera does
  sim.plug(0x1);
  s.mngr.pollOnce();
  EXPECT_EQ(s.list().size(), 2u);
  EXPECT_FALSE(cam->iface()->scan_sem.take(10)) << "one open camera per interface";
  module->release(cam->id());
  EXPECT_EQ(cam->iface()->scan_sem.count(), 1u);
  s.mngr.pollOnce();
  EXPECT_EQ(s.list().size(), 1u);
}

TEST_F(GentlProducer, CameraLinkInterfacesAreListedOnce) {
  SimProducer sim;
  sim.interfaces(1, "CL");
  sim.plug(0x1);
  Started s({sim.path()});
  s.mngr.pollOnce();
  sim.plug(0x3);
  s.mngr.pollOnce();
  EXPECT_EQ(s.list().size(), 1u);
}

TEST_F(GentlProducer, RefusedAndFailingProducers) {
  struct Row {
    const char* what;
    const char* fileName;
    mode_t mode;
    uid_t owner;  // -1: the test's own
    const char* failing;
    uint32_t successes;
    uint32_t interfaces;
    uint64_t ifCloses;  // interfaces closed again by the clean-up
  } rows[] = {
      {"world-writable file", "MvFGProducerCXP.cti", 0757, uid_t(-1), nullptr, 0, 1, 0},
      {"foreign owner", "MvFGProducerCXP.cti", 0755, 65534, nullptr, 0, 1, 0},
      {"initialisation fails", "MvFGProducerCXP.cti", 0755, uid_t(-1), "GCInitLib", 0, 1, 0},
      {"no interface", "MvFGProducerCXP.cti", 0755, uid_t(-1), nullptr, 0, 0, 0},
      {"second interface fails to open", "MvFGProducerCXP.cti", 0755, uid_t(-1), "TLOpenInterface", 1, 2, 1},
      {"kept open by its kind", "coaxlink.cti", 0755, uid_t(-1), "TLOpenInterface", 1, 2, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SimProducer sim(r.fileName, r.mode);
    if (r.owner != uid_t(-1)) {
      if (geteuid() != 0) {
        std::cout << "skipped row \"" << r.what << "\": changing a file's owner needs root\n";
        continue;
      }
      ASSERT_EQ(chown(sim.path().c_str(), r.owner, r.owner), 0);
    }
    sim.interfaces(r.interfaces, nullptr);
    if (r.failing) sim.fail(r.failing, GC_ERR_ERROR, r.successes);
    Started s({sim.path()});
    EXPECT_TRUE(s.mngr.modules().empty());
    EXPECT_EQ(sim.calls("IFClose"), r.ifCloses);
  }
}

TEST_F(GentlProducer, OnlyIdentifiersAHostCanOpenAreListed) {
  SimProducer sim;
  const std::string longest(63 - 3, 'L'), tooLong(64 - 3, 'T');  // "^0^" and the device's own
  sim.rename(0, longest.c_str());
  sim.rename(1, tooLong.c_str());
  Started s({sim.path()});
  s.mngr.pollOnce();
  const auto list = s.list();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(Narrow(list[0].id), "^0^" + longest);
  EXPECT_NE(s.mngr.modules()[0]->find("^0^" + tooLong), nullptr) << "still known to the producer's map";
}

TEST_F(GentlProducer, TwoProducersNumberTheirCameras) {
  SimProducer a, b;
  b.plug(0x2);
  Started s({a.path(), "/nonexistent/MvFGProducerCML.cti", b.path()});
  s.mngr.pollOnce();
  const auto list = s.list();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(Narrow(list[2].id), "^1^SimCam1");
  EXPECT_EQ(list[1].model, list[2].model) << "one catalogue record per model";
  auto modules = s.mngr.modules();
  EXPECT_NE(modules[1]->find("^1^SimCam1"), nullptr);
  EXPECT_EQ(modules[1]->find("^1^SimCam0"), nullptr);
}

// What one camera's port says about its description, and whether it is
// described by it (listed) or left as a placeholder.
TEST_F(GentlProducer, DescriptionsByUrl) {
  gentl_test::InstallModelNameReader();  // the URL decides, not the text
  const std::string xml = "<RegisterDescription ModelName=\"UrlCam\"/>";
  const std::string zip2 = vsim::gentl::StoredZip({{"a.xml", xml}, {"b.xml", "<other/>"}});
  const std::string bomb = vsim::gentl::StoredZip({{"a.xml", xml}}, 0x7FFFFFFF);
  struct Row {
    const char* what;
    std::string url;  // "@" stands for the producer's folder
    std::string bytes;
    bool listed;
  } rows[] = {
      {"plain, upper-case scheme", "LOCAL:cam.xml;2000;" + Hex(xml.size()), xml, true},
      {"zipped, two files", "local:cam.zip;2000;" + Hex(zip2.size()), zip2, true},
      {"file in the producer's folder", "file://@/cam.xml", "", true},
      {"file named relative to the folder", "file:cam.xml", "", true},
      {"three parts", "local:cam.xml;2000", xml, false},
      {"length 0", "local:cam.xml;2000;0", xml, false},
      {"address not hexadecimal", "local:cam.xml;2k00;10", xml, false},
      {"length beyond the cap", "local:cam.xml;2000;7FFFFFFF", xml, false},
      {"length beyond the register space", "local:cam.xml;2000;1FFFF", xml, false},
      {"zip bomb", "local:cam.zip;2000;" + Hex(bomb.size()), bomb, false},
      {"malformed zip", "local:cam.zip;2000;40", std::string(64, 'Z'), false},
      {"file outside the folder", "file:///etc/hostname", "", false},
      {"file above the folder", "file:../outside.xml", "", false},
      {"upper-case file scheme", "FILE:cam.xml", "", false},
      {"web address", "http://example.com/cam.xml", "", false},
      {"description not understood", "local:cam.xml;2000;6", "<junk>", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SimProducer sim;
    sim.plug(0x1);
    std::ofstream(sim.folder() / "cam.xml") << xml;
    std::ofstream(sim.folder().parent_path() / "outside.xml") << xml;
    std::string url = r.url;
    if (auto at = url.find('@'); at != std::string::npos) url.replace(at, 1, sim.folder().string());
    sim.describe(0, url.c_str(), 0x2000, r.bytes.data(), r.bytes.size());
    Started s({sim.path()});
    s.mngr.pollOnce();
    const auto list = s.list();
    EXPECT_EQ(list.size(), r.listed ? 1u : 0u);
    if (r.listed && !list.empty()) {
      EXPECT_EQ(Narrow(list[0].displayname), "UrlCam");
      const auto cam = s.mngr.modules()[0]->find("^0^SimCam0");
      EXPECT_EQ(cam->description().url, url);
      EXPECT_EQ(cam->description().text, xml) << "exactly the description's bytes";
    }
    // A device not described is tried again by every poll.
    if (!r.listed) {
      s.mngr.pollOnce();
      EXPECT_EQ(sim.calls("IFOpenDevice"), 2u);
      EXPECT_EQ(s.hotplugs, 2) << "each poll sweeps the placeholder";
    }
    EXPECT_EQ(sim.openDevices(), 0u);
  }
}

// With the dump flag a "local:" description is also written beside the
// library under its own name; a name that would leave that folder is not.
TEST_F(GentlProducer, DumpedDescriptionsStayInTheLibrarysFolder) {
  const fs::path beside = fs::path(vantrel::host::BesideModule("x")).parent_path();
  ASSERT_FALSE(beside.empty());
  gentl_test::InstallModelNameReader();
  const std::string xml = "<RegisterDescription ModelName=\"DumpCam\"/>";
  const std::string size = Hex(xml.size());
  struct Row {
    const char* name;
    fs::path written;  // empty: nothing written
  } rows[] = {
      {"gentl_dump_test.xml", beside / "gentl_dump_test.xml"},
      {"../gentl_dump_escape.xml", fs::path()},
  };
  const uint32_t flags = vantrel::g_logFlags.load();
  vantrel::g_logFlags.store(flags | vantrel::kLogGentlDump);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SimProducer sim;
    sim.plug(0x1);
    const std::string url = std::string("local:") + r.name + ";2000;" + size;
    sim.describe(0, url.c_str(), 0x2000, xml.data(), xml.size());
    Started s({sim.path()});
    s.mngr.pollOnce();
    EXPECT_EQ(s.list().size(), 1u) << "the description is read either way";
    if (!r.written.empty()) {
      std::string text;
      read_file(r.written.string(), text);
      EXPECT_EQ(text, xml);
      fs::remove(r.written);
    }
    EXPECT_FALSE(fs::exists(beside.parent_path() / "gentl_dump_escape.xml"));
  }
  vantrel::g_logFlags.store(flags);
}

TEST_F(GentlProducer, TheManagerThreadPollsOnItsOwn) {
  SimProducer sim;
  std::atomic<int> hotplugs{0};
  CtiMngr mngr([&] { ++hotplugs; }, {sim.path()}, 10);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (hotplugs == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(hotplugs, 1) << "the first poll finds both cameras";
  std::vector<NxCamDevice> list;
  mngr.modules()[0]->enumerate(list);
  EXPECT_EQ(list.size(), 2u);
}

// The process's consumer starts once: an empty list starts nothing, and
// every later call changes nothing.
TEST_F(GentlProducer, TheConsumerStartsOnce) {
  static bool ran = false;
  if (ran) GTEST_SKIP() << "the consumer starts once per process";
  ran = true;
  SimProducer sim;
  const std::vector<std::string> empty{""}, one{sim.path()};
  EXPECT_EQ(cticam_init(&empty, nullptr), S_OK);
  EXPECT_EQ(cticam_manager(), nullptr);
  EXPECT_EQ(cticam_init(&one, nullptr), 1);
  EXPECT_EQ(cticam_manager(), nullptr);
  EXPECT_EQ(cticam_lookup("^0^SimCam0"), nullptr);
  std::vector<NxCamDevice> list;
  cticam_enum(list);
  EXPECT_TRUE(list.empty());
}

// What the producer's kind adds to the device step and its start-up: the
// grabber's own map, the Camera Link interface switched to GenCP; and every
// CoaXPress camera found at CXP-3 on one lane raised to CXP-12.
TEST_F(GentlProducer, GrabberStepsByProducerKind) {
  constexpr uint64_t kConnection = 0x10C;
  constexpr uint32_t kCxp12X1 = 0x00010058;
  constexpr uint32_t kInterface = 2, kGenCp = 2;
  struct Row {
    const char* file;
    bool grabberMap;    // with the grabber's PixelFormat (the grabber map of ITK producers)
    bool clGrabberMap;  // built, with the Camera Link names
    bool linkGenCp;
  } rows[] = {
      // file                    grabber  cl     GenCP
      {"MvFGProducerCXP.cti", false, false, false},
      {"ItkSimGrabber.cti", true, false, false},
      {"cameralink_gentl.cti", false, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    SimProducer sim(r.file);
    sim.plug(0x1);
    Started s({sim.path()});
    s.mngr.pollOnce();
    auto cam = s.mngr.modules().at(0)->find("^0^SimCam0");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->grabber() != nullptr, r.grabberMap || r.clGrabberMap);
    if (cam->grabber()) {
      EXPECT_EQ(cam->grabber()->has("PixelFormat"), r.grabberMap) << "the Camera Link kind keeps its own names";
    }
    EXPECT_EQ(sim.peek(0, kConnection), kCxp12X1);
    EXPECT_EQ(sim.peek(kInterface, 0), r.linkGenCp ? kGenCp : 0u);
  }
}
