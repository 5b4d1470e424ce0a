// The simulated board's faults by request kind, through the transport's
// own senders: the nth request of a kind fails and no other, requests of
// other kinds are not counted, every request to a register fails until the
// fault is disarmed, a list fails by any record or pair it carries, and a
// failed request changes nothing on the board. The transport sends a
// request with data a second time when it fails, so a list (or a read)
// fails only when both of its tries do.
#include <functional>
#include <vector>

#include "models/boards/c2630_requests.h"
#include "usb/venreq.h"
#include "usb_e2e/usb_camera.h"

namespace vantrel::test {
namespace request_kinds_test {

constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr uint16_t kBoardTarget = 0x02BA, kBridgeBase = 0x3000;

using Send = std::function<HRESULT(CSonyCmos& cam, uint16_t reg, uint16_t value)>;

HRESULT Records(CSonyCmos& cam, std::vector<uint16_t> words) {
  return cam.bWriteHwBulk(static_cast<uint32_t>(words.size() * 2), words.data());
}

// A kind, the board it needs, a request of it that writes `value` to the
// register `reg` (a sensor register behind the bridge), a request of
// another kind, and the tries of one request.
struct Kind {
  const char* name;
  int kind;
  void (*board)(VsimConfig&);
  Send send;
  Send other;
  uint16_t regs[3];
  uint32_t tries = 1;
};

HRESULT BoardWrite(CSonyCmos& cam, uint16_t reg, uint16_t value) { return cam.bWriteReg(reg, value); }
HRESULT PairList(CSonyCmos& cam, uint16_t reg, uint16_t value) {
  uint16_t pair[2] = {reg, value};
  return cam.bWriteRegBulk(sizeof pair, pair);
}

const Kind kKinds[] = {
    {"single write", VSIM_KIND_WRITE, [](VsimConfig&) {}, BoardWrite, PairList, {0x2000, 0x2100, 0x2200}},
    {"bulk records",
     VSIM_KIND_RECORDS,
     [](VsimConfig& c) { c.bulkBoardTarget = kBoardTarget; },
     [](CSonyCmos& cam, uint16_t reg, uint16_t value) {
       return Records(cam, {kBoardTarget, reg, value});
     },
     BoardWrite,
     {0x2000, 0x2100, 0x2200},
     2},
    {"bridge page",
     VSIM_KIND_BRIDGE,
     [](VsimConfig& c) { c.bridgeBase = kBridgeBase; },
     [](CSonyCmos& cam, uint16_t reg, uint16_t value) {
       return cam.bWriteSensor8(static_cast<uint16_t>(reg - kBridgeBase), static_cast<uint8_t>(value));
     },
     BoardWrite,
     {0x3012, 0x3105, 0x3220}},
    {"pair list", VSIM_KIND_PAIRS, [](VsimConfig&) {}, PairList, BoardWrite, {0x2000, 0x2100, 0x2200}, 2},
    {"C2630 request",
     VSIM_KIND_2630,
     [](VsimConfig& c) { c.board2630 = 1; },
     [](CSonyCmos& cam, uint16_t reg, uint16_t value) {
       return cam.VenReq({kOut, c2630req::kBridgeWrite, value, reg}, nullptr, 0, nullptr, true);
     },
     BoardWrite,
     {0x2000, 0x2100, 0x2200}},
    {"I2C write",
     VSIM_KIND_I2C,
     [](VsimConfig&) {},
     [](CSonyCmos& cam, uint16_t reg, uint16_t value) { return cam.bWriteSonyI2C(reg, value); },
     BoardWrite,
     {0x2000, 0x2100, 0x2200}},
};

// An open camera of the CMOS family on a board of the kind.
struct Opened {
  SimDevice device;
  UsbCamera<CSonyCmos> cam;

  explicit Opened(const Kind& k)
      : device(0x132A),
        cam(ModelOf(0x132A), (k.board(device.config), device.Add(), device.Id()).c_str(), 4,
            device.config.frameEndpoint) {
    EXPECT_EQ(S_OK, cam.bOpenUSB(true, false));
  }
  uint16_t Register(uint16_t reg) const {
    uint16_t v = 0xDEAD;
    EXPECT_EQ(1, vsim_register(device.id, reg, &v));
    return v;
  }
  // The answers the device gave, in order, to the vendor requests since the open.
  std::vector<uint16_t> Errors() const {
    std::vector<uint16_t> out;
    for (const VsimRecord& r : device.Requests()) out.push_back(r.error);
    return out;
  }
};

TEST(RequestKinds, TheNthRequestOfAKindFailsAndRequestsOfOtherKindsDoNotCount) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    Opened o(k);
    vsim_clear_transcript(o.device.id);
    ASSERT_EQ(1, vsim_fault(o.device.id, VSIM_FAULT_NTH + k.kind, 2, k.tries));
    EXPECT_EQ(S_OK, k.send(o.cam, k.regs[0], 1));
    EXPECT_EQ(S_OK, k.other(o.cam, 0x0E00, 7));
    EXPECT_EQ(kFailed, k.send(o.cam, k.regs[1], 2));
    EXPECT_EQ(S_OK, k.send(o.cam, k.regs[2], 3));
    EXPECT_EQ(1, o.Register(k.regs[0]));
    EXPECT_EQ(0, o.Register(k.regs[1])) << "a failed request reached the register";
    EXPECT_EQ(3, o.Register(k.regs[2]));
    EXPECT_EQ(7, o.Register(0x0E00));
    std::vector<uint16_t> errors = {0, 0, 31, 0};
    if (k.tries == 2) errors.insert(errors.begin() + 2, 31);
    EXPECT_EQ(errors, o.Errors());
  }
}

TEST(RequestKinds, EveryRequestToARegisterFailsUntilDisarmed) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    Opened o(k);
    ASSERT_EQ(1, vsim_fault(o.device.id, VSIM_FAULT_TO + k.kind, k.regs[1], VSIM_FAULT_EVERY));
    EXPECT_EQ(S_OK, k.send(o.cam, k.regs[0], 1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kFailed, k.send(o.cam, k.regs[1], 2));
    EXPECT_EQ(S_OK, k.send(o.cam, k.regs[2], 3));
    EXPECT_EQ(0, o.Register(k.regs[1]));
    ASSERT_EQ(1, vsim_fault(o.device.id, VSIM_FAULT_TO + k.kind, k.regs[1], 0));
    EXPECT_EQ(S_OK, k.send(o.cam, k.regs[1], 2));
    EXPECT_EQ(2, o.Register(k.regs[1]));
  }
}

TEST(RequestKinds, AListFailsWholeByAnyRecordOrPairItCarriesAndARecordByItsTarget) {
  const Kind& records = kKinds[1];
  Opened o(records);
  const int id = o.device.id;
  ASSERT_EQ(1, vsim_fault(id, VSIM_FAULT_TO + VSIM_KIND_RECORDS, 0x2100, 4));
  EXPECT_EQ(kFailed, Records(o.cam, {kBoardTarget, 0x2000, 1, kBoardTarget, 0x2100, 2, kBoardTarget, 0x2200, 3}));
  EXPECT_EQ(0, o.Register(0x2000)) << "a failed list wrote its first record";
  // The second list of the two that fail: a pause record does not save it.
  EXPECT_EQ(kFailed, Records(o.cam, {0xFFFF, 0xFFFF, 1, kBoardTarget, 0x2100, 2}));
  EXPECT_EQ(S_OK, Records(o.cam, {kBoardTarget, 0x2100, 2}));
  // Restricted to one target: the same register of another target passes.
  ASSERT_EQ(1, vsim_fault(id, VSIM_FAULT_TO + VSIM_KIND_RECORDS, uint32_t{0x0134} << 16 | 0x2200, 2));
  EXPECT_EQ(S_OK, Records(o.cam, {kBoardTarget, 0x2200, 3}));
  EXPECT_EQ(kFailed, Records(o.cam, {0x0134, 0x2200, 3, kBoardTarget, 0x2000, 1}));
  EXPECT_EQ(3, o.Register(0x2200));
  EXPECT_EQ(0, o.Register(0x2000));

  ASSERT_EQ(1, vsim_fault(id, VSIM_FAULT_TO + VSIM_KIND_PAIRS, 0x2300, 2));
  uint16_t pairs[] = {0x2400, 4, 0x2300, 5};
  EXPECT_EQ(kFailed, o.cam.bWriteRegBulk(sizeof pairs, pairs));
  EXPECT_EQ(0, o.Register(0x2400));
  EXPECT_EQ(S_OK, o.cam.bWriteSonyI2CBulk(sizeof pairs, pairs)) << "the fault was taken";
}

TEST(RequestKinds, KindsOverlapAndEachCountsItsOwn) {
  // A bridge page write is a single write too; an I2C read is an I2C request.
  const Kind& bridge = kKinds[2];
  Opened o(bridge);
  const int id = o.device.id;
  ASSERT_EQ(1, vsim_fault(id, VSIM_FAULT_NTH + VSIM_KIND_WRITE, 2, 1));
  ASSERT_EQ(1, vsim_fault(id, VSIM_FAULT_NTH + VSIM_KIND_BRIDGE, 1, 1));
  EXPECT_EQ(kFailed, bridge.send(o.cam, 0x3012, 1)) << "the first bridge write";
  EXPECT_EQ(kFailed, o.cam.bWriteReg(0x2000, 1)) << "the second single write";
  EXPECT_EQ(S_OK, bridge.send(o.cam, 0x3012, 1));
  EXPECT_EQ(1, o.Register(0x3012));

  ASSERT_EQ(1, vsim_fault(id, VSIM_FAULT_NTH + VSIM_KIND_I2C, 1, 2));
  uint8_t reply[2] = {};
  EXPECT_EQ(kFailed, o.cam.VenReq({kIn, 0x27, 0, 0x0202}, reply, 2, nullptr, true));
  EXPECT_EQ(S_OK, o.cam.VenReq({kIn, 0x27, 0, 0x0202}, reply, 2, nullptr, true));
}

}  // namespace request_kinds_test
}  // namespace vantrel::test
