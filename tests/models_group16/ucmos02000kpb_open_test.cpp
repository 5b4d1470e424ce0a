// UCMOS02000KPB's open read a second time from its documentation: 20 ms,
// the set-up step (the board of revision 2 takes no wait of its own), 20
// ms, the bridge's 42 entries (request 0x51, unmasked), then the
// identifier every 50 ms from 3 bytes of 0x301E until 0xB200 shows or more
// than 2000 ms have passed. 'W' a bridge register, 'I' a legacy step, 'Q'
// a register read, 'P' a pause.
#include "support/held_clock.h"
#include "support/sony_bulk_camera.h"

namespace vantrel::test {
namespace ucmos02000kpb_open_test {

using sony::Row;
using sony::Rows;

constexpr uint16_t kPid = 0x1251;

const Rows kBridge = {{'W', 0x2705, 0}, {'W', 0x2706, 3},   {'W', 0x2705, 0},   {'W', 0x2780, 0},  {'W', 0x2781, 48},
                      {'W', 0x2782, 4}, {'W', 0x2784, 0},   {'W', 0x2785, 120}, {'W', 0x2786, 68}, {'W', 0x2790, 176},
                      {'W', 0x28CB, 1}, {'W', 0x2600, 186}, {'W', 0x2003, 191}, {'W', 0x2758, 0},  {'W', 0x275B, 0},
                      {'W', 0x275C, 0}, {'W', 0x275D, 0},   {'W', 0x275E, 0},   {'W', 0x276C, 1},  {'W', 0x276C, 0},
                      {'W', 0x2700, 0}, {'W', 0x2702, 1},   {'W', 0x2740, 0},   {'W', 0x27B4, 17}, {'W', 0x27B0, 253},
                      {'W', 0x276A, 0}, {'W', 0x2728, 1},   {'W', 0x2729, 2},   {'W', 0x2660, 1},  {'W', 0x2660, 0},
                      {'W', 0x276C, 1}, {'W', 0x276C, 0},   {'W', 0x275A, 1},   {'W', 0x2759, 0},  {'W', 0x2604, 3},
                      {'W', 0x2007, 1}, {'W', 0x20F0, 3},   {'W', 0x27EF, 0},   {'W', 0x276C, 1},  {'W', 0x276C, 0},
                      {'W', 0x376C, 1}, {'W', 0x376C, 0}};

// The open's requests on a board whose sensor answers `chip` (0xB2, 0x00
// as the first two bytes: 0x00B2) and that fails the next write of
// `failing` (0: none); `result` the open's.
std::vector<StampedRow> OpenRequests(uint16_t chip, uint16_t failing, HRESULT* result) {
  VsimConfig config{};
  vsim_default_config(kPid, &config);
  config.chipId = chip;
  const int id = vsim_add(&config);
  if (failing) vsim_fault(id, VSIM_FAULT_CONTROL_AT, failing, 1);
  char text[80];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", kPid, id);
  const std::string narrow(text);
  HNerilux handle = Nerilux_Open(std::u16string(narrow.begin(), narrow.end()).c_str());
  BaseImpl* impl = handle ? static_cast<BaseImpl*>(reinterpret_cast<ICam*>(handle)) : nullptr;
  *result = impl ? impl->EnsureOpen() : E_FAIL;
  std::vector<VsimRecord> records(vsim_transcript(id, nullptr, 0));
  records.resize(vsim_transcript(id, records.data(), static_cast<uint32_t>(records.size())));
  if (impl) impl->Delete();
  vsim_unplug(id);
  std::vector<StampedRow> out;
  for (const VsimRecord& r : records) {
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x51) out.push_back({{'W', r.index, r.value}, r.timeUs});
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0x01) out.push_back({{'I', 0, r.value}, r.timeUs});
    if (r.request == 0x0A && (r.requestType & 0x80) && r.length == 3) out.push_back({{'Q', r.index, 0}, r.timeUs});
  }
  return out;
}

// `n` looks at the identifier.
Rows Looks(int n) {
  Rows rows;
  // Row by row: GCC 12 at -O3 takes an insert of a list here for an overflow.
  for (int i = 0; i < n; ++i) {
    rows.push_back({'P', 0, 50});
    rows.push_back({'Q', 0x301E, 0});
  }
  return rows;
}

Rows Join(std::initializer_list<Rows> parts) {
  Rows out;
  for (const Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Rows kHead = {{'P', 0, 20}, {'I', 0, 2}, {'P', 0, 20}};
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001F);

TEST(Ucmos02000kpbOpen, BridgeAndIdentifier) {
  const struct {
    const char* name;
    uint16_t failing;
    HRESULT result;
    Rows rows;
  } kCases[] = {
      {"identifier at the first look", 0, S_OK, Join({kHead, kBridge, Looks(1)})},
      // The open's first failing bridge request ends it: nothing after it.
      {"bridge request fails", 0x2790, kTimeout, Join({kHead, Rows(kBridge.begin(), kBridge.begin() + 9)})},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    HRESULT result = S_OK;
    const std::vector<StampedRow> rows = OpenRequests(0x00B2, c.failing, &result);
    EXPECT_EQ(c.result, result);
    size_t at = 0;
    ExpectRows(rows, c.rows, c.result == S_OK ? &at : nullptr);
  }
}

// An identifier that never shows: a look every 50 ms while no more than
// 2000 ms have passed since the bridge's set-up (each transfer's own time
// counts too, so the 40th look may be the last), then 0x8007001F and
// nothing after the last look, which is more than 2000 ms on. The clock is
// held, so the transfers' real time on a loaded machine does not eat looks
// the timeout still owes.
TEST(Ucmos02000kpbOpen, IdentifierTimesOut) {
  HRESULT result = S_OK;
  std::vector<StampedRow> rows;
  {
    HeldClock held;
    rows = OpenRequests(0x00B3, 0, &result);
  }
  EXPECT_EQ(kTimeout, result);
  ASSERT_GE(rows.size(), 43u + 40u);
  const size_t looks = rows.size() - 43;
  EXPECT_LE(looks, 41u);
  ExpectRows(rows, Join({kHead, kBridge, Looks(static_cast<int>(looks))}));
  EXPECT_GT(rows.back().timeUs - rows[42].timeUs, 2000000u);
}

}  // namespace ucmos02000kpb_open_test
}  // namespace vantrel::test
