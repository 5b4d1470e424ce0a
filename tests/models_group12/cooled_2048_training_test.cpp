// The link training of the cooled 2048 x 2048 cameras at every start, on
// boards whose link trains at once, after answering busy, at the third
// training, or never: the trainings (each a strobe, the wait and the state
// read in two transfers), the retries from the second failed training on
// (the retry strobe, its wait, a strobe) and, after ten trainings, the start
// failing with 0x8007001F before anything else is written.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace cooled_2048_training_test {

// The board of a model: its product, strobe, state and retry registers,
// the waits after a strobe and a retry, and the sensor row written once
// the state answers (0: none).
struct Board {
  const char* name;
  uint16_t product, strobe, state, retry;
  uint16_t waitMs, retryWaitMs;
  uint16_t afterRegister, afterValue;
  uint16_t apply;
};
constexpr Board kBoards[] = {
    {"earlier board", 0x13C4, 0x7000, 0x7E00, 0x6400, 10, 2, 0, 0, 0x7200},
    {"later board", 0x13D6, 0x1F02, 0x1F01, 0x1F0A, 10, 2, 0x1001, 0x3B32, 0x1F03},
    {"later board at 25 MHz", 0x13D8, 0x1F02, 0x1F01, 0x1F0A, 30, 10, 0, 0, 0x1F03},
    {"two-generation board", 0x12EE, 0x7000, 0x7E00, 0x6400, 10, 2, 0, 0, 0x7200},
};

std::vector<StampedRow> TrainingWrites(const CmosCamera& cam, const Board& b) {
  std::vector<StampedRow> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && (r.request == 0x0B || r.request == 0xDA))
      out.push_back({{'B', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A && (r.requestType & 0x80) && r.index == b.state)
      out.push_back({{'Q', b.state, 0}, r.timeUs});
  }
  return out;
}

TEST(Cooled2048Training, LinkTrainingAtEveryStart) {
  constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001Fu);
  for (const Board& b : kBoards) {
    SCOPED_TRACE(b.name);
    const sony::Row read = {'Q', b.state, 0};
    const sony::Rows train = {{'B', b.strobe, 1}, {'P', 0, b.waitMs}, read, read};
    const sony::Rows retry = {{'B', b.retry, 1}, {'P', 0, b.retryWaitMs}, {'B', b.strobe, 1}};
    // Trained: the sensor row where the board has one, 2 ms, the apply.
    sony::Rows trained;
    if (b.afterRegister) trained.push_back({'B', b.afterRegister, b.afterValue});
    trained.push_back({'P', 0, 2});
    const sony::Rows apply = {{'B', b.apply, 1}};
    sony::Rows never = train;
    for (int attempt = 2; attempt <= 10; ++attempt) never = Join({never, attempt > 2 ? retry : sony::Rows{}, train});
    const struct {
      const char* name;
      uint8_t attempts, busyReads;
      HRESULT result;
      sony::Rows rows;
    } cases[] = {
        {"at once", 1, 0, S_OK, Join({train, trained, apply})},
        // Busy to both transfers of the first read, trained at the second.
        {"busy, then trained", 1, 2, S_OK, Join({train, trained, {read, read}, apply})},
        {"at the third training", 3, 0, S_OK, Join({train, train, retry, train, trained, apply})},
        {"never", VSIM_TRAIN_NEVER, 0, kTimeout, never},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      static uint8_t attempts, busy;
      attempts = c.attempts;
      busy = c.busyReads;
      CmosCamera cam(b.product, [](VsimConfig& v) {
        v.trainAttempts = attempts;
        v.trainBusyReads = busy;
      });
      ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
      ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
      // Every start trains anew, the same way.
      for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        cam.Clear();
        EXPECT_EQ(c.result, cam.Api()->StartCamera(0));
        ExpectFromFirst(TrainingWrites(cam, b), c.rows, c.result < 0);
        cam.Api()->StopCamera();
      }
    }
  }
}

}  // namespace cooled_2048_training_test
}  // namespace vantrel::test
