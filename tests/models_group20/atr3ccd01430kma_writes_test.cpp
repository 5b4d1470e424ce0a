// ATR3CCD01430KMA's pulse outputs, read from its documentation apart from
// the model's code: two outputs of a frequency in Hz (I/O codes 25 read, 26
// set) and a duty in per mille (27 read, 28 set), 2 Hz at 500 until set.
// Each setting writes the output's period in 100 MHz counts (0x2A01 + i =
// 100,000,000 / f, f kept to 1..100,000 Hz) and its high time (0x2B01 + i
// = duty / 1000 x period). Every register is 32 bits wide, written in two
// requests: 'H' its high half, then 'W' its low half.
#include "host/types.h"
#include "support/ccd32_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3ccd01430kma_writes_test {

using namespace ccd32rows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x101C, kUsb2 = 0x1030;
const char kSuite[] = "Atr3Ccd01430KmaWrites";

Rows Pulse(uint16_t output, uint32_t period, uint32_t high) {
  return F({{static_cast<uint16_t>(0x2A01 + output), period}, {static_cast<uint16_t>(0x2B01 + output), high}});
}

const bool kAdded = AddCases({
    {kSuite,
     "PulseOutputs",
     {Ccd(kUsb3, Started(),
          {{"defaults", {IoRead(0, 25, 2), IoRead(1, 25, 2), IoRead(0, 27, 500), IoRead(1, 27, 500)}, {}},
           // 50 Hz at the stored 500: period 2,000,000, high 1,000,000.
           {"frequency", {IoSet(0, 26, 50), IoRead(0, 25, 50)}, Pulse(0, 2000000, 1000000)},
           // Output 1 at its 2 Hz: period 50,000,000, 250 per mille high.
           {"duty", {IoSet(1, 28, 250), IoRead(1, 27, 250)}, Pulse(1, 50000000, 12500000)},
           // 0 Hz is sent as 1 Hz, 200,000 Hz as 100,000 Hz.
           {"frequency 0", {IoSet(1, 26, 0)}, Pulse(1, 100000000, 25000000)},
           {"frequency 200000", {IoSet(1, 26, 200000)}, Pulse(1, 1000, 250)},
           // A duty above 1000 per mille keeps the output high for the
           // whole period, never longer.
           {"duty 1500", {IoSet(0, 28, 1500)}, Pulse(0, 2000000, 2000000)},
           {"duty -1", {IoSet(0, 28, -1)}, Pulse(0, 2000000, 2000000)},
           // Only two outputs; other codes are not the camera's.
           {"output 2",
            {Returns(E_INVALIDARG, IoRead(2, 25, 0)), Returns(E_INVALIDARG, IoSet(2, 26, 5)),
             Returns(E_INVALIDARG, IoRead(3, 27, 0)), Returns(E_INVALIDARG, IoSet(2, 28, 5))},
            {}},
           {"other codes", {Returns(E_NOTIMPL, IoSet(0, 24, 0)), Returns(E_NOTIMPL, IoRead(0, 23, 0))}, {}}}),
      // A setting's high-time write that fails does not fail the setting.
      Ccd(kUsb2, Started(),
          {{"write failed", {FailWrites(0x2B01, 1), IoSet(0, 26, 50)}, F({{0x2A01, 2000000}}), Match::Leading}})}},
});

}  // namespace atr3ccd01430kma_writes_test
}  // namespace vantrel::test::cases
