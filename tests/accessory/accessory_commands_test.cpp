// The commands of the filter wheel and the auto-focus adapter: which board
// registers each reaches with which values, what they answer, and how their
// stored configuration is taken at open.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "accessory/filter_wheel.h"
#include "accessory/focus_adapter.h"
#include "host/clock.h"

namespace vantrel::test {
namespace {

using Writes = std::vector<std::pair<uint16_t, uint32_t>>;

// A board that keeps what is written and answers reads from its registers.
class RecordingPort : public AccessoryPort {
 public:
  // Logs the write for Take and also keeps the value, so a later ReadFpga of the same register
  // returns it. A register that tests use both as a command and as a reading has to be set again
  // after the write.
  HRESULT WriteFpga(uint16_t reg, uint32_t value) override {
    writes.emplace_back(reg, value);
    regs[reg] = value;
    return failWrite == reg ? E_FAIL : S_OK;
  }
  // A register that was never set or written reads as 0, because the map creates the entry. The
  // count lets a test show that an answer came without asking the board.
  HRESULT ReadFpga(uint16_t reg, uint32_t* value) override {
    ++reads[reg];
    *value = regs[reg];
    return S_OK;
  }
  HRESULT ReadFpgaBytes(uint16_t, uint8_t out[4]) override {
    std::memcpy(out, reported, 4);
    return S_OK;
  }
  bool Legacy() const override { return legacy; }
  // Hands over the log and empties it, so each comparison covers just the writes since the
  // previous Take. Tests call it after Open to drop the setup writes.
  Writes Take() {
    Writes w;
    w.swap(writes);
    return w;
  }

  Writes writes;
  std::map<uint16_t, uint32_t> regs;
  std::map<uint16_t, int> reads;
  uint8_t reported[4] = {0xFF, 0xFF, 8, 0};
  bool legacy = false;
  int failWrite = -1;
};

std::vector<uint8_t> Bytes(int32_t v) {
  std::vector<uint8_t> b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

// A stored count is used only if the version is at least 1, all four bytes are there and the wheel
// accepts the number: 5 and 8 pass, 6 falls back to the default 7. Only an accepted count is
// written to register 4, and that comes before the other setup writes. A rejected block doesn't
// make Open fail.
TEST(FilterWheel, TakesOnlyCountsItCanHaveFromItsStore) {
  const struct {
    const char* what;
    std::vector<uint8_t> config;
    uint32_t version;
    int32_t slots;
    Writes writes;
  } cases[] = {
      {"none stored", {}, 0, 7, {{6, 0x105}, {1, 1}, {1, 1}}},
      {"five", Bytes(5), 1, 5, {{4, 5}, {6, 0x105}, {1, 1}, {1, 1}}},
      {"eight", Bytes(8), 1, 8, {{4, 8}, {6, 0x105}, {1, 1}, {1, 1}}},
      {"six", Bytes(6), 1, 7, {{6, 0x105}, {1, 1}, {1, 1}}},
      {"too old", Bytes(5), 0, 7, {{6, 0x105}, {1, 1}, {1, 1}}},
      {"too short", {5, 0}, 1, 7, {{6, 0x105}, {1, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPort port;
    FilterWheel wheel(port);
    EXPECT_EQ(S_OK, wheel.Open(c.config.data(), c.config.size(), c.version));
    EXPECT_EQ(c.slots, wheel.GetSlot());
    EXPECT_EQ(c.writes, port.Take());
  }
}

TEST(FilterWheel, MovesToSlotsWithinItsCountAndReportsThemOnceThere) {
  RecordingPort port;
  FilterWheel wheel(port);
  ASSERT_EQ(S_OK, wheel.Open(nullptr, 0, 0));
  port.Take();
  // The rows run on one wheel and build on each other, so their order matters. Open leaves the
  // wheel at slot 0, which is why the move to 0 answers S_FALSE. In 0x103 the low byte 3 is the
  // slot for register 2 and the 0x100 bit sets the direction in register 3; the plain 2 that
  // follows clears the direction again. The direction is written before the slot.
  const struct {
    int32_t value;
    HRESULT hr;
    Writes writes;
  } moves[] = {
      {7, E_INVALIDARG, {}},            // a wheel of 7 has slots 0 to 6
      {0, S_FALSE, {}},                 // already there
      {0x103, S_OK, {{3, 1}, {2, 3}}},  // slot 3, the other way round
      {2, S_OK, {{3, 0}, {2, 2}}},
      {-1, S_OK, {{1, 1}, {1, 1}}},  // reset: back to slot 0
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.value);
    EXPECT_EQ(m.hr, wheel.SetPosition(m.value));
    EXPECT_EQ(m.writes, port.Take());
  }

  ASSERT_EQ(S_OK, wheel.SetPosition(4));
  int32_t slot = 0;
  // Byte 0 is the slot the board reports, and byte 2 has to be 8 unless the board is legacy. With
  // 4 commanded, a valid reading of 2 gives S_OK and -1, since the wheel counts as still moving
  // until the two agree.
  const struct {
    uint8_t reported[3];
    bool legacy;
    HRESULT hr;
    int32_t slot;
  } readings[] = {
      {{0xFF, 0xFF, 8}, false, S_OK, -1},                                 // on its way
      {{2, 0, 8}, false, S_OK, -1},                                       // another slot than the commanded one
      {{4, 0, 8}, false, S_OK, 4},        {{4, 0, 0}, false, E_FAIL, 4},  // not a valid reading
      {{4, 0, 0}, true, S_OK, 4},                                         // legacy boards send no validity byte
  };
  for (const auto& r : readings) {
    std::memcpy(port.reported, r.reported, 3);
    port.legacy = r.legacy;
    EXPECT_EQ(r.hr, wheel.GetPosition(&slot));
    // After a failure the output isn't checked, so the slot given in the E_FAIL row has no effect.
    if (r.hr == S_OK) {
      EXPECT_EQ(r.slot, slot);
    }
  }
}

// SetSlot takes 6, a count that Open does not accept from the store. The new count goes to
// register 4, comes back as four bytes for the caller to store, and at once limits SetPosition:
// with 6 slots the highest is 5, so 6 is refused.
TEST(FilterWheel, StoresAnyCountTheHostSets) {
  RecordingPort port;
  FilterWheel wheel(port);
  ASSERT_EQ(S_OK, wheel.Open(nullptr, 0, 0));
  port.Take();
  std::vector<uint8_t> stored;
  EXPECT_EQ(S_OK, wheel.SetSlot(6, &stored));
  EXPECT_EQ(Bytes(6), stored);
  EXPECT_EQ(6, wheel.GetSlot());
  EXPECT_EQ((Writes{{4, 6}}), port.Take());
  EXPECT_EQ(E_INVALIDARG, wheel.SetPosition(6));
}

// Copies the record exactly as it lies in memory, so the bytes follow its field order and padding.
std::vector<uint8_t> RecordBytes(const FocusAdapterRecord& r) {
  const auto* p = reinterpret_cast<const uint8_t*>(&r);
  return {p, p + sizeof r};
}

TEST(FocusAdapter, BringsItsStoredRecordIntoRange) {
  // Nearly every field starts outside its range. Most are cut to the nearest limit, such as 70000
  // to 65000 and -5 to 0, but fixed goes from 3 to 0, and reserved turns 150 into 1 and, further
  // down, 50 into 100.
  FocusAdapterRecord stored;
  stored.fixed = 3;
  stored.maxPosition = 70000;
  stored.param8 = -5;
  stored.param12 = 2000;
  stored.param16 = 300;
  stored.reserved = 150;
  stored.reverse = 1;
  stored.position = 1234;
  RecordingPort port;
  port.regs[1] = 1234;
  FocusAdapter adapter(port);
  const std::vector<uint8_t> bytes = RecordBytes(stored);
  ASSERT_EQ(S_OK, adapter.Open(bytes.data(), bytes.size(), 2));
  const FocusAdapterRecord& r = adapter.Record();
  EXPECT_EQ(0, r.fixed);
  EXPECT_EQ(65000, r.maxPosition);
  EXPECT_EQ(0, r.param8);
  EXPECT_EQ(1000, r.param12);
  EXPECT_EQ(255, r.param16);
  EXPECT_EQ(1, r.reserved);
  // Register 8 receives the corrected maximum, not the stored 70000. Register 1 and the stored
  // position both hold 1234, so this case doesn't tell which of them supplies the last write.
  EXPECT_EQ((Writes{{5, 80}, {9, 20}, {0xFF01, 0}, {16, 1}, {8, 65000}, {0xFF00, 1234}}), port.Take());
  EXPECT_TRUE(adapter.ChangedRecord().empty()) << "nothing changed since open";

  stored.reserved = 50;
  const std::vector<uint8_t> low = RecordBytes(stored);
  FocusAdapter second(port);
  ASSERT_EQ(S_OK, second.Open(low.data(), low.size(), 2));
  EXPECT_EQ(100, second.Record().reserved);
  FocusAdapter old(port);
  ASSERT_EQ(S_OK, old.Open(low.data(), low.size(), 1));
  EXPECT_EQ(60000, old.Record().maxPosition) << "a version-1 block leaves the defaults";
}

TEST(FocusAdapter, ActionsReachTheBoardAsGiven) {
  const uint32_t none = 0xFFFFFFFF;
  // Every row gets a fresh port and adapter at position 1000, so rows don't affect each other. The
  // first row moves 1000 to 500: direction 1, distance 500, and the write to register 2 comes
  // last. Setting a value that is already in force answers S_FALSE, as with 9 and 100 or 27 and
  // 60000. Actions 253 to 255 take another action's code as their value: 254 with 10 gives 1000,
  // the highest value action 9 accepts, and 255 with 28 gives the default 60000.
  const struct {
    uint32_t action, value;
    HRESULT hr;
    Writes writes;
    uint32_t out;  // none: not asked
  } cases[] = {
      // action value        result        board writes                                         out
      {1, 500, S_OK, {{4, 1}, {3, 500}, {7, 100}, {6, 0}, {2, 1}}, none},  // from 1000 down
      {1, 1000, S_OK, {{2, 0}}, none},                                     // already there
      {1, 60001, E_INVALIDARG, {}, none},
      {2, 0, S_OK, {}, 1000},
      {2, 0, S_OK, {}, none},
      {3, 42, S_OK, {{0xFF00, 42}}, none},
      {3, 60001, E_INVALIDARG, {}, none},
      {5, 7, S_OK, {{16, 1}}, none},
      {7, 0, S_FALSE, {}, none},
      {7, 1, E_INVALIDARG, {}, none},
      {9, 100, S_FALSE, {}, none},
      {9, 1000, S_OK, {}, none},
      {9, 1001, E_INVALIDARG, {}, none},
      {10, 0, S_OK, {}, 100},
      {11, 5001, E_INVALIDARG, {}, none},
      {12, 0, S_OK, {}, 1000},
      {13, 5, S_OK, {}, none},
      {14, 0, S_OK, {}, 0},
      {15, 256, E_INVALIDARG, {}, none},
      {22, 0, S_OK, {}, 0},
      {23, 0, S_OK, {{3, 0}, {2, 0}}, none},
      {27, 60000, S_FALSE, {}, none},
      {27, 50000, S_OK, {{8, 50000}}, none},
      {27, 65001, E_INVALIDARG, {}, none},
      {28, 0, S_OK, {}, 60000},
      {253, 9, S_OK, {}, 0},
      {254, 10, S_OK, {}, 1000},
      {255, 28, S_OK, {}, 60000},
      {254, 20, E_INVALIDARG, {}, none},
      {4, 0, E_INVALIDARG, {}, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action << ", value " << c.value);
    RecordingPort port;
    port.regs[1] = 1000;
    FocusAdapter adapter(port);
    ASSERT_EQ(S_OK, adapter.Open(nullptr, 0, 0));
    port.Take();
    // No row expects -7, so a command that reports success without filling in the output is
    // caught.
    int32_t out = -7;
    EXPECT_EQ(c.hr, adapter.Command(c.action, c.value, c.out == none ? nullptr : &out));
    EXPECT_EQ(c.writes, port.Take());
    if (c.out != none) {
      EXPECT_EQ(static_cast<int32_t>(c.out), out);
    }
  }
}

// The position the board reports is any 32-bit value: the move is the true
// distance from it, whatever its sign and size.
TEST(FocusAdapter, MovesTheWholeDistanceFromAnyPositionTheBoardReports) {
  // The reported value is read as signed. From 0x80000000, which is -2147483648, to 256 is
  // 2147483904 or 0x80000100 steps, more than a signed 32-bit difference can hold. 0xFFFFFFFF is
  // -1, so 60000 lies 60001 steps away.
  const struct {
    uint32_t reported;
    uint32_t target;
    Writes writes;
  } cases[] = {
      {0x80000000u, 256, {{4, 0}, {3, 0x80000100u}, {7, 100}, {6, 0}, {2, 1}}},
      {0x7FFFFFFFu, 0, {{4, 1}, {3, 0x7FFFFFFFu}, {7, 100}, {6, 0}, {2, 1}}},
      {0xFFFFFFFFu, 60000, {{4, 0}, {3, 60001}, {7, 100}, {6, 0}, {2, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "reported " << c.reported << ", target " << c.target);
    RecordingPort port;
    FocusAdapter adapter(port);
    ASSERT_EQ(S_OK, adapter.Open(nullptr, 0, 0));
    // Set after Open, so the move has to read the position afresh and can't rely on what the board
    // said at open.
    port.regs[1] = c.reported;
    port.Take();
    EXPECT_EQ(S_OK, adapter.Command(1, c.target, nullptr));
    EXPECT_EQ(c.writes, port.Take());
  }
}

TEST(FocusAdapter, ReverseFlipsTheDirectionAndChangesAreStoredAtClose) {
  RecordingPort port;
  port.regs[1] = 1000;
  FocusAdapter adapter(port);
  ASSERT_EQ(S_OK, adapter.Open(nullptr, 0, 0));
  ASSERT_EQ(S_OK, adapter.Command(5, 1, nullptr));
  port.Take();
  EXPECT_EQ(S_OK, adapter.Command(1, 1500, nullptr));
  // Going up from 1000 to 1500 would write direction 0; with reverse on it is 1, while the
  // distance stays 500.
  EXPECT_EQ((Writes{{4, 1}, {3, 500}, {7, 100}, {6, 0}, {2, 1}}), port.Take());
  const std::vector<uint8_t> changed = adapter.ChangedRecord();
  ASSERT_EQ(32u, changed.size());
  EXPECT_EQ(1, changed[28]) << "the reverse byte";
}

// Lives outside the test because the clock lambda captures nothing and can reach only a variable
// of this kind.
uint32_t g_ticks = 0;

TEST(FocusAdapter, TemperatureFromEitherSensorIsCachedForTwoSeconds) {
  host::SetDeviceClock(nullptr, [] { return g_ticks; });
  // Source 1 selects the thermistor, 0 the digital sensor. Reading 3900 is 3900 * 10 / 195 = 200
  // kohm, beyond the table, and stops at its cold end of -30.0 degC. 4080 would be 2720 kohm,
  // which counts as no thermistor and falls back to the digital sensor. That one is signed with
  // 256 steps per degree: 0x1900 is 6400 / 256 = 25. The 249 in the first row shows that the
  // fraction of a tenth is dropped, not rounded.
  const struct {
    const char* what;
    uint32_t source, thermistor, digital;
    int32_t tenths;
  } cases[] = {
      {"thermistor just below 25 degC", 1, 2048, 0, 249},  // 10.005 kohm
      {"thermistor colder than the table", 1, 3900, 0, -300},
      {"thermistor hotter than the table", 1, 300, 0, 800},
      {"no thermistor fitted", 1, 4080, 0x1900, 250},  // digital 25.0 degC
      {"digital sensor", 0, 0, 0xFF00, -10},           // -1.0 degC
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPort port;
    FocusAdapter adapter(port);
    ASSERT_EQ(S_OK, adapter.Open(nullptr, 0, 0));
    port.regs[0] = c.source;  // after the open, whose writes share these registers
    port.regs[16] = c.thermistor;
    port.regs[9] = c.digital;
    int32_t t = 0;
    g_ticks = 10000;
    ASSERT_EQ(S_OK, adapter.Command(20, 0, &t));
    EXPECT_EQ(c.tenths, t);
    // From here a fresh reading would give 0, which no row expects as its first temperature, so
    // cached and new answers can't be confused.
    port.regs[0] = 0;
    port.regs[9] = 0x0000;
    const int readsBefore = port.reads[0];
    // At exactly 2000 ticks the cached value still holds; one tick more makes it stale.
    g_ticks += 2000;
    ASSERT_EQ(S_OK, adapter.Command(20, 0, &t));
    EXPECT_EQ(c.tenths, t) << "from the cache";
    EXPECT_EQ(readsBefore, port.reads[0]);
    g_ticks += 1;
    ASSERT_EQ(S_OK, adapter.Command(20, 0, &t));
    EXPECT_EQ(0, t) << "read again";
  }
  // Takes the lambda out again, so later tests don't run on g_ticks.
  host::SetDeviceClock(nullptr, nullptr);
}

TEST(FocusAdapter, ThermistorTableHoldsItsMeasuredPoints) {
  // A reading a gives a * 10 / (4095 - a) kohm.
  const auto readingFor = [](double kohm) { return static_cast<uint32_t>(std::lround(4095 * kohm / (kohm + 10))); };
  // readingFor solves the formula for a: 32.7421 kohm gives 4095 * 32.7421 / 42.7421, rounded to
  // 3137. Rounding to a whole reading moves the temperature slightly, so the checks need a
  // tolerance.
  EXPECT_NEAR(0, FocusAdapter::ThermistorCelsius(readingFor(32.7421)), 0.1);
  EXPECT_NEAR(50, FocusAdapter::ThermistorCelsius(readingFor(3.5893)), 0.2);
  EXPECT_NEAR(25, FocusAdapter::ThermistorCelsius(2048), 0.05);
}

}  // namespace
}  // namespace vantrel::test
