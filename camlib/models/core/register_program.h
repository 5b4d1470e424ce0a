// Register programs of the models: constexpr lists of {register, value}
// rows, walked by one routine with an end policy. Rows name the register they
// reach; a value that spans several 8-bit registers is written with Wide().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "host/clock.h"
#include "host/types.h"
#include "usb/reg_table.h"

namespace vantrel {

// A pause row: `ms` milliseconds on the device clock, nothing sent.
constexpr RegRow Pause(uint16_t ms) { return {static_cast<uint16_t>(kPauseRegister), ms}; }

// Rows that a program has in its place but whose registers and values are
// not known here (a start-up given only in part): the walk never sends them.
// A model with such rows runs only against the simulator.
constexpr uint16_t kUnknownRegister = 0xFFFE;
constexpr RegRow Unknown(uint16_t rows = 1) { return {kUnknownRegister, rows}; }

// The rows a program stands for, the unknown ones counted.
template <size_t N>
constexpr size_t ProgramRows(const RegRow (&rows)[N]) {
  size_t n = 0;
  for (const RegRow& r : rows) n += r.reg == kUnknownRegister ? r.value : 1;
  return n;
}

// A table of rows a description names.
struct RowTable {
  const RegRow* rows;
  uint16_t count;
};
template <size_t N>
constexpr RowTable Rows(const RegRow (&rows)[N]) {
  return {rows, static_cast<uint16_t>(N)};
}

// Two tables as one, `a`'s rows then `b`'s: a program that runs a table
// another description names inside its own rows.
template <size_t A, size_t B>
constexpr std::array<RegRow, A + B> JoinRows(const RegRow (&a)[A], const RegRow (&b)[B]) {
  std::array<RegRow, A + B> out{};
  for (size_t i = 0; i < A; ++i) out[i] = a[i];
  for (size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}
template <size_t A, size_t B>
constexpr std::array<RegRow, A + B> JoinRows(const std::array<RegRow, A>& a, const RegRow (&b)[B]) {
  std::array<RegRow, A + B> out{};
  for (size_t i = 0; i < A; ++i) out[i] = a[i];
  for (size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}
template <size_t N>
constexpr RowTable Rows(const std::array<RegRow, N>& rows) {
  return {rows.data(), static_cast<uint16_t>(N)};
}

// A value spread low byte first over `bytes` (1 to 4) consecutive 8-bit
// registers from `reg`: each register takes one byte, the last one what is
// left of the value masked with `topMask` (the top bits of the field).
struct WideRows {
  RegRow row[4];
  uint8_t count;
};
constexpr WideRows Wide(uint16_t reg, uint32_t value, uint8_t bytes, uint16_t topMask = 0xFF) {
  WideRows w{};
  w.count = bytes < 1 ? 1 : bytes > 4 ? 4 : bytes;
  for (uint8_t i = 0; i < w.count; ++i) {
    const uint32_t part = value >> (8 * i);
    const uint32_t mask = i + 1 == w.count ? topMask : 0xFFu;
    w.row[i] = {static_cast<uint16_t>(reg + i), static_cast<uint16_t>(part & mask)};
  }
  return w;
}

// How many rows a part of a RowList adds: `least` known when the list is
// compiled, `most` its room (a Wide() spans 1 to 4 registers).
template <typename Part>
struct PartRows;
template <>
struct PartRows<RegRow> {
  static constexpr size_t least = 1, most = 1;
};
template <>
struct PartRows<WideRows> {
  static constexpr size_t least = 1, most = 4;
};

// Traces a row that found no room; never in a constant expression, so a
// list built at compile time that overflows does not compile.
void RowListOverflow(size_t room);

// Rows put together at run time (values that depend on the state), at most
// N of them. A list built from its parts takes N from them when none is
// given (`const RowList rows(Bridge(a, 1), Wide(b, v, 2));`) and refuses to
// compile with a smaller N; a row added past N is refused, traced and
// marks the list overflowed.
template <size_t N>
class RowList {
 public:
  template <typename... Parts, std::enable_if_t<(PartRows<Parts>::least + ... + size_t{0}) <= N, int> = 0>
  constexpr explicit RowList(const Parts&... parts) {
    (Add(parts), ...);
  }
  constexpr void Add(const RegRow& row) {
    if (count_ < N) {
      rows_[count_++] = row;
      return;
    }
    overflowed_ = true;
    RowListOverflow(N);
  }
  constexpr void Add(const WideRows& wide) {
    for (uint8_t i = 0; i < wide.count; ++i) Add(wide.row[i]);
  }
  constexpr const RegRow* data() const { return rows_; }
  constexpr uint16_t size() const { return count_; }
  // A row was refused: the list is not the program it was meant to be.
  constexpr bool overflowed() const { return overflowed_; }
  constexpr RegRow* begin() { return rows_; }
  constexpr RegRow* end() { return rows_ + count_; }
  constexpr const RegRow* begin() const { return rows_; }
  constexpr const RegRow* end() const { return rows_ + count_; }

 private:
  RegRow rows_[N]{};
  uint16_t count_ = 0;
  bool overflowed_ = false;
};
template <typename... Parts>
RowList(const Parts&...) -> RowList<(PartRows<Parts>::most + ... + size_t{0})>;

enum class ProgramTarget : uint8_t {
  kBoard,   // the board's registers (CCmos::bWriteFPGA, request 0x0D)
  kSensor,  // the sensor's registers, as the family writes them
};

enum class ProgramEnd : uint8_t {
  kStops,  // ends at the first failing write, whose result the program returns
  kQuiet,  // ends at the first failing write; the caller goes on regardless
  kEach,   // every write and pause runs; failures are ignored
};

struct RegProgram {
  ProgramTarget target;
  ProgramEnd end;
  const RegRow* rows;
  uint16_t count;
};

template <size_t N>
constexpr RegProgram Program(ProgramTarget target, ProgramEnd end, const RegRow (&rows)[N]) {
  static_assert(N > 0 && N < 0x10000, "a program has rows, counted in 16 bits");
  return {target, end, rows, static_cast<uint16_t>(N)};
}
template <size_t N>
constexpr RegProgram Program(ProgramTarget target, ProgramEnd end, const RowList<N>& rows) {
  return {target, end, rows.data(), rows.size()};
}

constexpr RegProgram Program(ProgramTarget target, ProgramEnd end, const RowTable& rows) {
  return {target, end, rows.rows, rows.count};
}

// Programs run one after the other (a model's start-up, its stop).
struct ProgramList {
  const RegProgram* first = nullptr;
  size_t count = 0;

  constexpr ProgramList() = default;
  template <size_t N>
  constexpr ProgramList(const RegProgram (&programs)[N]) : first(programs), count(N) {}
  const RegProgram* begin() const { return first; }
  const RegProgram* end() const { return first + count; }
};

// Walks one program with write(target, reg, value) -> HRESULT, pauses on the
// device clock, unknown rows left out. kStops returns the failing write's
// result (S_OK when all were written); kQuiet and kEach return S_OK.
template <typename Write>
HRESULT RunProgramWith(const RegProgram& p, Write&& write) {
  const bool each = p.end == ProgramEnd::kEach;
  const HRESULT hr = WalkRegRows(
      p.rows, p.count,
      [&](uint16_t reg, uint16_t value) {
        if (reg == kUnknownRegister) return HRESULT{0};
        const HRESULT w = write(p.target, reg, value);
        return each ? 0 : w;
      },
      host::SleepMs);
  return p.end == ProgramEnd::kStops ? hr : 0;
}

}  // namespace vantrel
