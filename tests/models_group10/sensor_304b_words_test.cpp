// The word list of the 0x304B sensor's boards: the colour board's (the
// board of ITCMOS12290KPB) answers the six words its documentation gives,
// the monochrome board's (ITCMOS12290KMB) none, the transport's answer.
#include <gtest/gtest.h>

#include <vector>

#include "support/cmos_camera.h"

namespace vantrel::test::cases {
namespace sensor_304b_words_test {

struct WordsCase {
  const char* model;
  uint16_t product;
  std::vector<uint16_t> words;
};

const WordsCase kCases[] = {
    {"ITCMOS12290KPB", 0x14CE, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0x0000}},
    {"ITCMOS12290KMB", 0x14CC, {}},
};

TEST(Sensor304bWords, EachBoardAnswersItsOwnList) {
  for (const WordsCase& c : kCases) {
    SCOPED_TRACE(c.model);
    CmosCamera cam(c.product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    const WordList list = cam.Dev().GetWordList();
    ASSERT_EQ(c.words.size(), list.count);
    if (c.words.empty()) {
      EXPECT_EQ(nullptr, list.value);
    } else {
      ASSERT_NE(nullptr, list.value);
      for (size_t i = 0; i < c.words.size(); ++i) EXPECT_EQ(c.words[i], list.value[i]) << i;
    }
  }
}

}  // namespace sensor_304b_words_test
}  // namespace vantrel::test::cases
