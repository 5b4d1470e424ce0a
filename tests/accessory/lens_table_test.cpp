// The lens table: names by identifier, as hosts look them up through the
// export, and the focus polynomials that turn a working distance into a
// motor position.
#include <gtest/gtest.h>

#include <string>

#include "accessory/lens_table.h"
#include "nerilux.h"

namespace vantrel::test {
namespace {

TEST(LensTable, NamesByIdentifier) {
  const struct {
    uint16_t id;
    const char* name;
  } cases[] = {
      {50, "Canon EF-S 18-200mm f/3.5-5.6 IS"},
      {241, "Canon EF 50mm f/1.2L USM"},
      {36912, "Canon EF-S 18-135mm f/3.5-5.6 IS USM"},
      {43718, "Canon EF 50mm f/1.4 USM"},
      {1, nullptr},
      {0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const char* name = DllLensName(c.id);
    if (!c.name) {
      EXPECT_EQ(nullptr, name);
      continue;
    }
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(std::string(c.name), name);
  }
}

// A working distance at either end of a lens's range lands where the lens
// was measured to focus.
TEST(LensTable, FocusPolynomialsGiveTheMeasuredPositions) {
  const struct {
    uint16_t id, focal;
    double distance;
    int32_t position;
  } cases[] = {
      {241, 50, 45, 35},   {241, 50, 255, 4129},  {241, 35, 255, 4129},  // the first entry not below the focal length
      {4146, 18, 26, 287}, {4146, 18, 183, 1155},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const LensRow* row = FindLens(LensTable(), c.id);
    ASSERT_NE(nullptr, row);
    const LensFocusEntry* entry = FocusEntryFor(*row, c.focal);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(c.position, FocusPosition(*entry, c.distance));
  }
  EXPECT_EQ(nullptr, FocusEntryFor(*FindLens(LensTable(), 4146), 19)) << "every entry below the focal length";
  EXPECT_EQ(nullptr, FocusEntryFor(*FindLens(LensTable(), 50), 18)) << "a lens without polynomials";
}

}  // namespace
}  // namespace vantrel::test
