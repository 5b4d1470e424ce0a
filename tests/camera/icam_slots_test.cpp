// Hosts may call the camera handle's slots by number, so every operation of
// the ICam list must sit at the slot the list gives it in the real table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>

#include "camera/icam.h"

namespace vantrel {
namespace {

// Under the Itanium C++ ABI a pointer to a virtual member function holds one
// plus the byte offset of the function's entry in the table, and no
// adjustment for an operation of the primary table. -1 for anything else.
template <typename Fn>
long TablePosition(Fn fn) {
  struct {
    uintptr_t ptr;
    ptrdiff_t adj;
  } rep;
  static_assert(sizeof(Fn) == sizeof(rep), "a member-function pointer is two words");
  std::memcpy(&rep, &fn, sizeof rep);
  if (!(rep.ptr & 1) || rep.adj != 0) return -1;
  return static_cast<long>((rep.ptr - 1) / sizeof(void*));
}

struct Slot {
  const char* name;
  long number;    // as the list gives it
  long position;  // in the table
};

TEST(ICamSlots, EveryOperationSitsAtItsNumberedSlot) {
#define NERILUX_ICAM_POSITION(slot, R, name, params) {#name, slot, TablePosition(&ICam::name)},
  // clang-format off
  const Slot slots[] = {
      {"QueryInterface", 0, TablePosition(&ICam::QueryInterface)},
      {"AddRef", 1, TablePosition(&ICam::AddRef)},
      {"Release", 2, TablePosition(&ICam::Release)},
      NERILUX_ICAM_SLOTS(NERILUX_ICAM_POSITION)};
  // clang-format on
#undef NERILUX_ICAM_POSITION
  ASSERT_EQ(std::size(slots), static_cast<size_t>(kICamSlots));
  for (const Slot& s : slots) EXPECT_EQ(s.position, s.number) << s.name;
}

}  // namespace
}  // namespace vantrel
