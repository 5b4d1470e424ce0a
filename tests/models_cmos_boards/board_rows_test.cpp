// The generic board's rule for a sensor's rows, on the board itself: each
// run of checked rows goes as one table and the first failed table ends the
// rows with its result; a lone row goes by itself whatever becomes of it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/hresult.h"
#include "models/board/board.h"

namespace vantrel::test {
namespace {

// A board that records what its channel is asked to write and fails the
// call numbered `failAt` (from 0; tables and lone rows counted together).
class RecordingBoard final : public Board {
 public:
  struct Call {
    bool table;
    std::vector<uint32_t> words;
    bool operator==(const Call& o) const { return table == o.table && words == o.words; }
  };
  int failAt = -1;
  std::vector<Call> calls;

  HRESULT Write(uint16_t reg, uint32_t value) override { return Record({false, {reg, value}}); }
  HRESULT WriteTable(const uint32_t* table, uint32_t words) override {
    return Record({true, std::vector<uint32_t>(table, table + words)});
  }
  HRESULT Read(uint16_t, uint32_t*) override { return E_NOTIMPL; }
  HRESULT PollChip(const ChipPoll32&, uint32_t, const char*) override { return E_NOTIMPL; }
  HRESULT Open() override { return S_OK; }
  const UsbModelConsts& Consts() const override { return consts_; }
  bool Usb3(uint64_t) const override { return false; }
  HRESULT Trigger(uint16_t) override { return S_OK; }
  void SwitchTrigger(uint8_t) override {}
  HRESULT SetHighBitDepth(bool) override { return S_OK; }
  HRESULT SetRealtime(bool) override { return S_OK; }
  void NormalizeRoi(RECT*, uint64_t) override {}
  HRESULT GetFpgaVersion(uint16_t*) override { return E_NOTIMPL; }
  HRESULT GetTemperature(int16_t*) override { return E_NOTIMPL; }
  HRESULT SetTEC(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTECTarget(int32_t) override { return E_NOTIMPL; }
  HRESULT SetFan(int32_t) override { return E_NOTIMPL; }
  HRESULT GetTecVoltage(uint32_t*) override { return E_NOTIMPL; }

 private:
  HRESULT Record(Call c) {
    const bool fail = static_cast<int>(calls.size()) == failAt;
    calls.push_back(std::move(c));
    return fail ? E_FAIL : S_OK;
  }
  UsbModelConsts consts_{};
};

TEST(BoardRows, AFailedTableEndsTheRowsALoneRowDoesNot) {
  // A run of two checked rows, a lone row, then a run of one.
  SensorRows rows;
  rows.Row(0x10, 1);
  rows.Row(0x11, 2);
  rows.Alone(0x20, 3);
  rows.Row(0x30, 4);
  using Call = RecordingBoard::Call;
  const Call first = {true, {0x10, 1, 0x11, 2}}, alone = {false, {0x20, 3}}, last = {true, {0x30, 4}};
  const struct {
    const char* what;
    int failAt;
    HRESULT result;
    std::vector<Call> calls;
  } cases[] = {
      {"every write taken", -1, S_OK, {first, alone, last}},
      {"the first table fails", 0, E_FAIL, {first}},
      {"the lone row fails", 1, S_OK, {first, alone, last}},
      {"the last table fails", 2, E_FAIL, {first, alone, last}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingBoard board;
    board.failAt = c.failAt;
    EXPECT_EQ(c.result, board.WriteRows(rows));
    EXPECT_EQ(c.calls, board.calls);
  }
}

}  // namespace
}  // namespace vantrel::test
