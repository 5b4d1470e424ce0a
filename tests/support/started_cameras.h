// The cameras that the group's transcripts check: opened, sized, given a
// pixel format and (unless they stay in video mode) trigger mode, then
// started, so that settings can be checked without a full frame streaming.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::group14 {

// Open, size, `first` (a board version stored, say), the pixel format and,
// unless `video`, trigger mode: what comes before a start at `res`.
inline std::vector<Step> BeforeStart(int64_t res, int64_t format, bool video, const std::vector<Step>& first = {}) {
  std::vector<Step> steps = {Open(), Size(res)};
  steps.insert(steps.end(), first.begin(), first.end());
  steps.push_back(Option(NX_OPTION_PIXEL_FORMAT, format));
  if (!video) steps.push_back(Option(NX_OPTION_TRIGGER, 1));
  return steps;
}

// A camera of `product` so prepared and started at `res`, `after` done,
// then `checks`, read as `reader`.
inline Camera StartedAt(uint16_t product, int64_t res, int64_t format, Reader reader, std::vector<Check> checks,
                        const std::vector<Step>& after = {}, bool video = false, const std::vector<Step>& first = {}) {
  std::vector<Step> setup = BeforeStart(res, format, video, first);
  setup.push_back(Start(res));
  setup.insert(setup.end(), after.begin(), after.end());
  return {product, std::move(setup), std::move(checks), reader};
}

// The start at `res` of a camera so prepared: its writes from the first of
// `rows` to the last.
inline Camera StartUpAt(uint16_t product, int64_t res, int64_t format, Reader reader, Rows rows, bool video = true,
                        const std::vector<Step>& first = {}) {
  return {product,
          BeforeStart(res, format, video, first),
          {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}},
          reader};
}

}  // namespace vantrel::test::cases::group14
