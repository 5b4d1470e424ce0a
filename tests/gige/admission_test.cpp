// Admission of a GigE camera: the adapter rules, the validation table with
// its repairs, and the catalogue record every camera of one model shares.
#include <gtest/gtest.h>

#include "device/catalogue.h"
#include "gige/adapter.h"
#include "gige/desc.h"
#include "gige/manager.h"
#include "gige/record.h"
#include "gige/validate.h"
#include "host/net.h"

namespace vantrel::gige {
namespace {

using gigesim::Record;

// Sends the record through its encoded bytes and the unpacker, so the tests work on a description
// as a camera's answer would give it. A failed unpack is reported without ending the test, and the
// caller then goes on with whatever the unpacker left in d.
GDesc Described(const Record& r) {
  const std::vector<uint8_t> bytes = gigesim::Encode(r);
  GDesc d;
  EXPECT_GT(gige_unpack(bytes.data(), bytes.size(), d), 0);
  return d;
}

// Starts from one adapter that passes and changes a single property per case, so a wrong verdict
// points at one rule.
TEST(GigeAdmission, AdapterRules) {
  host::Interface eth;
  eth.name = "eth0";
  // Addresses keep their first octet in the lowest byte: 0x0100000A is 10.0.0.1.
  eth.addr = 0x0100000A;
  eth.mtu = 1500;
  eth.macLength = 6;
  eth.ethernet = true;
  eth.up = true;
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(host::Interface&);
    bool wifi;
    bool usable;
  };
  // The MTU cases only bracket the limit: 1460 passes and 1400 does not. The wireless pair differs
  // only in the wifi argument, and the last case is refused for its name alone.
  const Case cases[] = {
      {"wired", [](host::Interface&) {}, false, true},
      {"MTU 1460", [](host::Interface& i) { i.mtu = 1460; }, false, true},
      {"MTU 1400", [](host::Interface& i) { i.mtu = 1400; }, false, false},
      {"down", [](host::Interface& i) { i.up = false; }, false, false},
      {"no IPv4 address", [](host::Interface& i) { i.addr = 0; }, false, false},
      {"8-byte address", [](host::Interface& i) { i.macLength = 8; }, false, false},
      {"not Ethernet", [](host::Interface& i) { i.ethernet = false; }, false, false},
      {"wireless, not admitted", [](host::Interface& i) { i.wireless = true; }, false, false},
      {"wireless, admitted", [](host::Interface& i) { i.wireless = true; }, true, true},
      {"virtual maker", [](host::Interface& i) { i.name = "VMware Network Adapter"; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one change from leaking into the next.
    host::Interface i = eth;
    c.change(i);
    EXPECT_EQ(c.usable, usable_adapter(i, c.wifi));
  }
}

// fix_camera both judges a description and repairs it in place. The table checks the verdict only,
// so an admitted case may have been repaired: an erase block of 4096 passes here, and its new
// value is checked further down.
TEST(GigeAdmission, ValidationRefusesAndRepairs) {
  struct Case {
    const char* what;
    void (*change)(Record&);
    bool admitted;
  };
  // clang-format off
  const Case cases[] = {
      {"as written", [](Record&) {}, true},
      {"eight-digit date", [](Record& r) { r.pdate = "20240131"; }, true},
      {"seven-character date", [](Record& r) { r.pdate = "2024013"; }, false},
      {"date with a hyphen", [](Record& r) { r.pdate = "2024-01"; }, false},
      {"no sensor kind", [](Record& r) { r.flags &= ~uint64_t{7}; }, false},
      {"two sensor kinds", [](Record& r) { r.flags |= 1; }, false},
      {"model with a space", [](Record& r) { r.model = "G CMOS"; }, false},
      {"colour camera with the mono code", [](Record& r) { r.bayer = 4; }, false},
      {"mono camera with a colour code", [](Record& r) { r.flags |= uint64_t{1} << 4; }, true},
      {"erase block 0x10001", [](Record& r) { r.flashErase = 0x10001; }, false},
      {"erase block 0x10400", [](Record& r) { r.flashErase = 0x10400; }, true},
      {"erase block 4096", [](Record& r) { r.flashErase = 4096; }, true},
      {"default outside its range", [](Record& r) { r.paras[1].def = 500; }, false},
      {"exposure minimum 0", [](Record& r) { r.paras[0].min = 0; }, false},
      {"no gain", [](Record& r) { r.paras.erase(r.paras.begin() + 1); }, false},
      {"no speed", [](Record& r) { r.paras.pop_back(); }, false},
      {"two flash zones", [](Record& r) { r.flash = {65536, 65536}; }, false},
      {"larger second resolution", [](Record& r) { r.res[1] = {2000, 2000, 30, 2, 2}; }, false},
      {"default resolution beyond the list", [](Record& r) { r.defres = 2; }, false},
      {"I/O lines without their flag", [](Record& r) { r.ioctrol = 2; }, false},
      {"overlapping frame values", [](Record& r) { r.frameinfo = {{0, 8}, {1, 10}}; }, false},
      {"frame values side by side", [](Record& r) { r.frameinfo = {{0, 4}, {1, 12}}; }, true},
      {"frame value without offset is dropped", [](Record& r) { r.frameinfo = {{1, 0}}; }, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record r;
    c.change(r);
    // The change is made to the record before encoding, so the altered value has to survive the
    // unpacker before validation sees it.
    GDesc d = Described(r);
    EXPECT_EQ(c.admitted, fix_camera(d, 0x0200000A, 3));
  }

  // Flag bit 4 marks a mono camera, while the record keeps its default colour code. The two
  // disagree, which is repaired here; a colour camera with the mono code 4 is refused in the table
  // above.
  Record mono;
  mono.flags |= uint64_t{1} << 4;
  mono.flags2 = 1;
  GDesc d = Described(mono);
  // The repaired fields mean something only for an admitted camera, so a refusal ends the test
  // here.
  ASSERT_TRUE(fix_camera(d, 0x0200000A, 3));
  EXPECT_EQ(4, d.bayer) << "a mono camera is forced to the mono code";
  EXPECT_EQ(0u, d.flags2 & 1) << "and loses its curve flag";
  EXPECT_NE(0u, d.flags & (uint64_t{1} << 45)) << "a camera without GigE kind gets the first";

  Record small;
  small.flashErase = 4096;
  d = Described(small);
  ASSERT_TRUE(fix_camera(d, 0x0200000A, 3));
  // The small erase block is raised from 4096 to 65536 rather than refused.
  EXPECT_EQ(65536u, d.flashErase);

  Record fmt;
  fmt.deffmt = 4;  // RAW16, neither flagged nor listed
  d = Described(fmt);
  ASSERT_TRUE(fix_camera(d, 0x0200000A, 3));
  // An unsupported default format falls back to format 0, and the camera is still admitted.
  EXPECT_EQ(0, d.deffmt);
}

// The description goes straight to gige_model without fix_camera, which would refuse a camera with
// no gain. That lets the test see the gain range the catalogue fills in by itself.
TEST(GigeAdmission, OneCatalogueRecordPerModel) {
  Record r;
  // The name must belong to no other test in this process: a model already in the catalogue would
  // reuse its slot, and the count would not grow by one.
  r.model = "GCMOS-ADMISSION-1";
  r.paras.erase(r.paras.begin() + 1);  // no gain parameter
  GDesc d = Described(r);
  // Sizes are compared with this count because the catalogue may already hold other models.
  const size_t before = Catalogue().size();
  const CamModel* first = gige_model(d);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(before + 1, Catalogue().size());
  EXPECT_EQ(first, gige_model(d)) << "a second camera of the model reuses the slot";
  EXPECT_EQ(before + 1, Catalogue().size());

  const ModelSlot* slot = SlotOf(first);
  EXPECT_STREQ("GCMOS-ADMISSION-1", slot->internalName);
  // Both sides become strings because comparing the char16_t pointers would compare addresses, not
  // text.
  EXPECT_EQ(std::u16string(u"GigECam"), std::u16string(first->name));
  // With no gain parameter, minimum, maximum and default all become 100, a range of a single
  // value.
  EXPECT_EQ(100, slot->gainMin);
  EXPECT_EQ(100, slot->gainMax);
  EXPECT_EQ(100, slot->gainDef);
  EXPECT_EQ(2u, first->preview);
  EXPECT_EQ(1280u, first->res[0].width);
  EXPECT_EQ(10000u, slot->expoDef);
  EXPECT_EQ(nullptr, slot->factory);
}

}  // namespace
}  // namespace vantrel::gige

namespace vantrel::gige {
namespace {

// Discovery admits a bounded number of cameras per answering peer (each
// holds sockets), and drops answers too short for their header. The manager
// here lists no adapter, so it sends nothing anywhere.
TEST(GigeAdmission, APeerGetsOnlyAFewCameras) {
  // Set before the manager is built, so the setting is in place whenever it looks for adapters.
  setenv("VANTREL_NET_INTERFACES", "none", 1);
  GMngr manager(nullptr);
  GAdapter loopback;
  loopback.local = {0x0100007Fu, 0};  // 127.0.0.1
  loopback.ifindex = 1;
  loopback.mtu = 1500;
  // Hands the manager an answer directly, as if it had arrived on the loopback adapter. The sid
  // tells cameras apart and the sender tells peers apart, so the two can be varied separately.
  auto answer = [&](const std::string& sid, uint32_t sender) {
    Record r;
    r.sid = sid;
    const std::vector<uint8_t> body = gigesim::Encode(r);
    manager.discovery(body.data(), body.size(), loopback, sender);
  };
  for (int i = 0; i < 6; ++i) answer("peer-a-" + std::to_string(i), 0x0200007Fu);
  std::vector<NxCamDevice> list;
  manager.enumerate(list);
  EXPECT_EQ(4u, list.size()) << "one peer, at most four cameras";
  answer("peer-b-0", 0x0300007Fu);
  // Emptied before each reuse, so the size counts the result of one call only.
  list.clear();
  manager.enumerate(list);
  EXPECT_EQ(5u, list.size()) << "another peer still gets its camera";

  // Two bytes from a peer that holds no camera yet, so the limit per peer cannot be what drops the
  // answer; the count stays at 5.
  const uint8_t shortAnswer[] = {1, 64};
  manager.discovery(shortAnswer, sizeof(shortAnswer), loopback, 0x0400007Fu);
  list.clear();
  manager.enumerate(list);
  EXPECT_EQ(5u, list.size());
}

}  // namespace
}  // namespace vantrel::gige
