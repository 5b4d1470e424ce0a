// The option rows of the processing switches and sensor modes, called
// through their family table on a camera object whose model flags and device
// capabilities each case chooses.
#include <cstring>
#include <string>
#include <vector>

#include "camera/options.h"
#include "pl_processing/processing_camera.h"

namespace vantrel::test {
namespace {

namespace f = modelflag;

// Scans the family's rows in order and hands back a pointer to the first match, so the tests reach
// the row's own put and get functions. A code that the table does not hold gives null, which the
// callers below must check before using the row.
const option::Row* FindRow(uint32_t code) {
  const option::Family family = option::ProcessingOptions();
  for (size_t i = 0; i < family.count; ++i)
    if (family.rows[i].code == code) return &family.rows[i];
  return nullptr;
}

// An unknown code gives E_INVALIDARG, the same answer as a refused value, while a row without a
// put function gives E_NOTIMPL, the same as a missing feature.
HRESULT Put(ProcessingCamera& c, uint32_t code, int32_t value) {
  const option::Row* row = FindRow(code);
  if (!row) return E_INVALIDARG;
  return row->put ? row->put(*c.impl, value) : E_NOTIMPL;
}

HRESULT Get(ProcessingCamera& c, uint32_t code, int32_t* value) {
  const option::Row* row = FindRow(code);
  if (!row) return E_INVALIDARG;
  return row->get ? row->get(*c.impl, value) : E_NOTIMPL;
}

// The value starts at 0 because a get may treat what it is passed as a question: for code 126, 0
// asks for the current index. The check does not stop the test, so a failed get is reported under
// its code and the run goes on.
int32_t Read(ProcessingCamera& c, uint32_t code) {
  int32_t v = 0;
  EXPECT_EQ(S_OK, Get(c, code, &v)) << "code " << code;
  return v;
}

void Overclock3(ProcessingCam& d) { d.overclockMax = 3; }
// Three lane values in index order. Option 126 takes the index, so putting 2 selects the last
// entry and the device sees SetLane(1).
void ThreeLanes(ProcessingCam& d) { d.lanes = ByteList{{4, 2, 1}, 3}; }
void VoltageBias300(ModelSlot& s) { s.voltagebias = 300; }
void DefaultCds(ModelSlot& s) { s.defCDS = 42; }

// One option code on a camera that has its feature: a value accepted and how
// it reads back, the device call it makes (empty: none), values refused, and
// whether putting the same value again is S_FALSE.
struct OptionCase {
  uint32_t code;
  uint64_t flags;
  uint32_t caps;
  // Adjusts the model row and is handed to the camera's constructor, whereas the device hook below
  // changes the device of a camera already built.
  void (*row)(ModelSlot&);
  void (*device)(ProcessingCam&);
  int32_t value;
  // Differs from the value put where the option normalises it: code 58 takes 7 and reads back 1,
  // and code 30 takes 0x07000064 and reads back 0x07020064.
  int32_t readBack;
  std::string call;
  std::vector<int32_t> refused;
  bool sameIsFalse;
};

// Built once on first use and never destroyed, so references to it stay valid until the process
// ends. In the row for code 87, the shift binds before the OR: 300 << 16 | 40 is 19660800 + 40 =
// 19660840, the number expected in the device call.
const std::vector<OptionCase>& Cases() {
  // clang-format off
  static const auto* cases = new std::vector<OptionCase>{
      {25, f::kCg, 0, nullptr, nullptr, 1, 1, "SetCG(1)", {2, -1}, true},
      {25, f::kCg | f::kCg3, 0, nullptr, nullptr, 2, 2, "SetCG(2)", {3}, true},
      {30, 0, 0, nullptr, nullptr, 0x07000064, 0x07020064, "", {501, 0x000B0000, -1}, true},
      {53, 0, 0x20, nullptr, nullptr, 50, 50, "SetDenoise(50)", {101, -1}, true},
      {74, 0, 0, nullptr, nullptr, 30, 30, "", {101, -1}, false},
      {75, 0, 0x100, nullptr, nullptr, 1, 1, "SetAntiShutter(1)", {}, false},
      {58, 0, 0x400, nullptr, nullptr, 7, 1, "SetGlobalReset(1)", {}, true},
      {87, f::kCgHdr, 0x4000, nullptr, nullptr, 300 << 16 | 40, 300 << 16 | 40,
       "SetHdrKb(" + std::to_string(300 << 16 | 40) + ")", {5, 25501 << 16}, false},
      {88, f::kCgHdr, 0x4000, nullptr, nullptr, 4094, 4094, "SetHdrThreshold(4094)", {4095}, false},
      {93, 0, 0, nullptr, &Overclock3, 3, 3, "SetOverClock(3)", {4, -1}, true},
      {110, 0, 0x100000, nullptr, nullptr, 100, 100, "SetCDS(100)", {101, -2}, true},
      {122, 0, 0x8000000, nullptr, nullptr, 8, 8, "SetBitRange(8)", {9, -1}, true},
      {126, 0, 0, nullptr, &ThreeLanes, 2, 2, "SetLane(1)", {3, -1}, true},
      {127, 0, 0, &VoltageBias300, nullptr, 300, 300, "SetVoltageBias(300)", {301, -1}, true},
  };
  // clang-format on
  return *cases;
}

// Each case gets a fresh camera, so no value or recorded call carries over from the case before.
// The device hook has to run before the first option call, since the limits and lanes it sets
// decide whether the option exists at all.
std::unique_ptr<ProcessingCamera> CameraFor(const OptionCase& k) {
  auto c = std::make_unique<ProcessingCamera>(k.flags, k.caps, k.row);
  if (k.device) k.device(*c->cam);
  return c;
}

TEST(ProcessingOptions, AcceptedValuesReadBackAndReachTheDevice) {
  for (const OptionCase& k : Cases()) {
    auto c = CameraFor(k);
    EXPECT_EQ(S_OK, Put(*c, k.code, k.value)) << "code " << k.code;
    EXPECT_EQ(k.readBack, Read(*c, k.code)) << "code " << k.code;
    // Taken after the read as well as the put, so a get that called the device would show up as an
    // extra entry.
    const Calls calls = c->cam->Take();
    const Calls expected = k.call.empty() ? Calls{} : Calls{k.call};
    EXPECT_EQ(expected, calls) << "code " << k.code;
    EXPECT_EQ(k.sameIsFalse ? S_FALSE : S_OK, Put(*c, k.code, k.value)) << "code " << k.code << " again";
  }
}

TEST(ProcessingOptions, RefusedValuesChangeNothing) {
  for (const OptionCase& k : Cases()) {
    auto c = CameraFor(k);
    // The starting value comes from the camera itself, so the test holds whatever the option's
    // default is.
    const int32_t before = Read(*c, k.code);
    for (int32_t bad : k.refused) {
      EXPECT_EQ(E_INVALIDARG, Put(*c, k.code, bad)) << "code " << k.code << " value " << bad;
    }
    EXPECT_EQ(before, Read(*c, k.code)) << "code " << k.code;
    EXPECT_TRUE(c->cam->Take().empty()) << "code " << k.code;
  }
}

TEST(ProcessingOptions, MissingFeatureIsNotImplementedForPutAndGet) {
  // The same codes on a camera with none of the flags, capabilities, lanes or
  // limits: each one that needs a feature refuses both ways.
  ProcessingCamera c(0);
  // Codes 30 and 74 are left out because their rows in Cases() work with no flags, capabilities or
  // hooks.
  for (uint32_t code : {25u, 53u, 75u, 58u, 87u, 88u, 93u, 110u, 122u, 126u, 127u}) {
    int32_t v = 0;
    EXPECT_EQ(E_NOTIMPL, Get(c, code, &v)) << "code " << code;
    EXPECT_EQ(E_NOTIMPL, Put(c, code, 1)) << "code " << code;
    EXPECT_EQ(E_NOTIMPL, Put(c, code, 1)) << "code " << code << ": still missing, not S_FALSE";
  }
  EXPECT_EQ(0, c.pl->globalReset) << "nothing kept for a missing feature";
  EXPECT_TRUE(c.cam->Take().empty());

  ProcessingCamera hdrFormatless(0, 0x4000);  // the capability without an HDR model
  EXPECT_EQ(E_NOTIMPL, Put(hdrFormatless, 87, 1 << 16));
  ProcessingCamera hdrCapless(f::kCgHdr);  // an HDR model whose device lacks it
  EXPECT_EQ(E_NOTIMPL, Put(hdrCapless, 88, 100));
}

TEST(ProcessingOptions, GetsCheckTheirPointerAfterTheGuard) {
  for (const OptionCase& k : Cases()) {
    auto c = CameraFor(k);
    EXPECT_EQ(E_POINTER, Get(*c, k.code, nullptr)) << "code " << k.code;
  }
  ProcessingCamera plain(0);
  // Code 53 needs capability 0x20, which this camera lacks, so E_NOTIMPL has to win over
  // E_POINTER.
  EXPECT_EQ(E_NOTIMPL, Get(plain, 53, nullptr)) << "a missing feature answers first";
}

TEST(ProcessingOptions, AllOnesSelectsTheModelDefaults) {
  ProcessingCamera hdr(f::kCgHdr, 0x4000);
  // The first two numbers are the high and low halves of the default for code 87, and the third is
  // the default for code 88.
  hdr.pl->SetDefHdr(200, 30, 1000);
  // Both options first move away from their defaults; otherwise the puts of -1 would have nothing
  // to change and the reads below would prove nothing.
  ASSERT_EQ(S_OK, Put(hdr, 87, 500 << 16 | 9));
  ASSERT_EQ(S_OK, Put(hdr, 88, 3000));
  EXPECT_EQ(S_OK, Put(hdr, 87, -1));
  EXPECT_EQ(S_OK, Put(hdr, 88, -1));
  EXPECT_EQ(200 << 16 | 30, Read(hdr, 87));
  EXPECT_EQ(1000, Read(hdr, 88));

  ProcessingCamera cds(0, 0x100000, DefaultCds);
  ASSERT_EQ(S_OK, Put(cds, 110, 7));
  EXPECT_EQ(S_OK, Put(cds, 110, -1));
  EXPECT_EQ(42, Read(cds, 110));
  // Putting -1 stored 42 and not -1, so an explicit 42 counts as the same value.
  EXPECT_EQ(S_FALSE, Put(cds, 110, 42)) << "the default is now the current value";
}

TEST(ProcessingOptions, LaneGetAnswersWhatTheValueSelects) {
  ProcessingCamera c(0);
  ThreeLanes(*c.cam);
  ASSERT_EQ(S_OK, Put(c, 126, 1));
  // The get reads its argument before overwriting it: a top byte of 0xFF asks for the count, and
  // 0xFE asks for the lane value at the index in the low bits. It has to be set again before each
  // call.
  int32_t v = static_cast<int32_t>(0xFF000000u);
  ASSERT_EQ(S_OK, Get(c, 126, &v));
  EXPECT_EQ(3, v) << "the number of choices, not the current lane";
  v = static_cast<int32_t>(0xFE000002u);
  ASSERT_EQ(S_OK, Get(c, 126, &v));
  // Entry 2 of {4, 2, 1} is 1. The current index checked below is also 1, but it comes from the
  // put of 1 above, and the lane at that index is 2.
  EXPECT_EQ(1, v);
  v = 0;
  ASSERT_EQ(S_OK, Get(c, 126, &v));
  EXPECT_EQ(1, v) << "the current index";
}

TEST(ProcessingOptions, CorrectionControlsShareTheirCodes) {
  for (uint32_t code : {27u, 29u, 103u}) {
    ProcessingCamera c(0);
    EXPECT_EQ(0, Read(c, code)) << "no table";
    EXPECT_EQ(E_UNEXPECTED, Put(c, code, 1)) << code << ": nothing to switch on";
    EXPECT_EQ(S_FALSE, Put(c, code, -1)) << code << ": nothing to delete";
    // With 0xFF in the top byte the low bits carry a frame count; a count of 0 is refused, while 3
    // is accepted just below.
    EXPECT_EQ(E_INVALIDARG, Put(c, code, static_cast<int32_t>(0xFF000000u))) << code;
    EXPECT_EQ(S_OK, Put(c, code, static_cast<int32_t>(0xFF000003u))) << code;
    EXPECT_EQ(0, Read(c, code)) << code << ": the frame count waits for a one-shot";
  }
  ProcessingCamera c(0);
  ASSERT_EQ(S_OK, Put(c, 29, static_cast<int32_t>(0xFF000004u)));
  // The count has to be put first, because the one-shot takes it up when it starts.
  ASSERT_EQ(S_OK, c.pl->OnceDfc());
  // The total sits in the high half and the low half is still 0, so the word is 0x00040000.
  EXPECT_EQ(4 << 16, Read(c, 29)) << "calibrating: 0 of 4 frames";
  EXPECT_EQ(0, Read(c, 27)) << "the other corrections are untouched";
  EXPECT_EQ(0, Read(c, 103));
}

TEST(ProcessingOptions, DeviceFailuresPassThroughWithTheValueKept) {
  ProcessingCamera c(0, 0x20);
  // From here the device setters answer E_FAIL. The setting is still in force after Close, so the
  // S_FALSE further down shows that the closed camera did not ask the device.
  c.cam->result = E_FAIL;
  EXPECT_EQ(E_FAIL, Put(c, 53, 10));
  EXPECT_EQ(10, Read(c, 53));
  c.Close();
  EXPECT_EQ(S_FALSE, Put(c, 53, 20)) << "sent at the next start";
  EXPECT_EQ(20, Read(c, 53));
}

// The camera object's self-trigger slots hand the record to the pipeline
// side and read back the copy it keeps.
TEST(SelfTriggerSlots, RecordRoundTripsOnModelsThatTriggerThemselves) {
  ProcessingCamera c(f::kSelfTrigger);
  SelfTriggerRecord r{};
  r.width = r.height = 16;
  r.expoTime = 10000;
  r.expoGain = 100;
  r.count[0] = r.count[1] = 3;
  r.threshold[1] = 77;
  EXPECT_EQ(S_OK, c.impl->put_SelfTrigger(&r));
  SelfTriggerRecord back{};
  EXPECT_EQ(S_OK, c.impl->get_SelfTrigger(&back));
  // Compares the whole record, so the fields left at zero above must come back as zero too.
  EXPECT_EQ(0, std::memcmp(&r, &back, sizeof r));
  EXPECT_EQ(S_FALSE, c.impl->put_SelfTrigger(&r));
  EXPECT_EQ(E_POINTER, c.impl->put_SelfTrigger(nullptr));
  EXPECT_EQ(E_POINTER, c.impl->get_SelfTrigger(nullptr));

  ProcessingCamera plain(0);
  EXPECT_EQ(E_NOTIMPL, plain.impl->put_SelfTrigger(&r));
  EXPECT_EQ(E_NOTIMPL, plain.impl->get_SelfTrigger(&back));
  EXPECT_EQ(E_NOTIMPL, plain.impl->put_SelfTrigger(nullptr)) << "the missing feature answers first";
  EXPECT_TRUE(plain.cam->Take().empty());
}

}  // namespace
}  // namespace vantrel::test
