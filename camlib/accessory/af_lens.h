// AfLens: the controller of an electronically driven lens on a lens-mount
// camera. It identifies the lens, finds the travel of its focus motor, moves
// aperture and focus on request and focuses by contrast, once or
// continuously, on the focus statistics the camera sends as events. Every
// command goes through the camera's register channel (IAF); all work runs on
// one worker thread. Hosts and the event delivery only store into the shared
// fields below, which the worker polls.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "accessory/lens_table.h"
#include "camera/lens_control.h"

namespace vantrel {

namespace lens {
// Modes of the controller.
constexpr uint32_t kInit = 0, kManual = 1, kFocusOnce = 2, kFocusWatch = 3, kJobDone = 4, kIdle = 5;
// Results of an auto-focus run.
constexpr uint32_t kInFocus = 1, kNoContrast = 2, kAtLowBound = 3, kAtHighBound = 4, kRegionChanged = 5, kAborted = 7,
                   kRunning = 8;
constexpr size_t kSampleCapacity = 500;
}  // namespace lens

class AfLens final : public LensControl {
 public:
  AfLens(bool isGigE, IAF* sink);  // starts the worker; throws std::system_error when it cannot
  ~AfLens() override;
  AfLens(const AfLens&) = delete;
  AfLens& operator=(const AfLens&) = delete;

  bool OnEvent(const uint8_t* data, size_t length) override;
  void SetMode(uint32_t mode, bool fixedWorkingDistance, uint32_t nearDistance, uint32_t farDistance) override;
  void SetRegion(const LensRegion& region, bool wholeFrame) override;
  LensRegion Region() const override;
  void SetAperture(int8_t step) override;
  void SetFocusPosition(int32_t offset) override;
  void State(int32_t* mode, int32_t* result, int32_t* apertureReady) const override;
  int32_t WatchState() const override { return monitorState_.load(); }
  LensInfo Info() const override;
  void RestoreRequests(int8_t step, int32_t position) override;

  // What a watcher of the continuous focus reads (tests, traces).
  int32_t MonitorState() const { return monitorState_.load(); }
  uint32_t Runs() const { return runs_.load(); }

  // The worker's steps, public so that their arithmetic can be checked alone.
  struct Steps {
    int32_t small, medium, large, max, first;
  };
  static Steps StepsFor(int32_t lower, int32_t upper, uint16_t lensId);
  // The focus-value change the watch takes for a drift, by reference value.
  static bool Drifted(double value, double reference);
  // The coarse scan's stop threshold by focus count.
  static double CoarseThreshold(double count);
  // The fine step of a lens whose step follows its f-number and position.
  static int32_t FormulaStep(double fNumber, int32_t position);

 private:
  struct Sample {
    uint32_t direction;
    int32_t position;
    double value;
  };

  // Register channel.
  bool Read(uint16_t reg, uint16_t* value);
  void Write(uint16_t reg, uint16_t value);
  void Command(uint16_t reg, uint16_t value);  // write, then the done wait
  void Sleep(uint32_t ms);
  // Waits and moves.
  bool WaitStatus();
  void ReadMotorPosition();
  void ReadApertureRange();
  void ReadFocal();
  void ReadLensStatus();
  bool MoveMotor(bool toEnd, int32_t steps);
  void NoteEnd();
  void WaitSample();
  void DiscardStale();
  // Jobs of the worker.
  void Worker();
  void StartUp();
  int32_t FindEnd(uint16_t reg, uint16_t value);
  void BuildApertureTable();
  void ManualLoop();
  void ApplyLensRow();
  void Publish();
  void HoldPosition();
  void ForgetPositionRequest();
  // Contrast search (af_search.cpp).
  void RunAutoFocus(uint32_t mode);
  bool FixedDistanceTargets();
  void CoarseScan(uint32_t mode);
  void FineSearch(uint32_t mode);
  void StartFine();
  bool PeakTest();
  void EndFine();
  void Settle(uint32_t mode);
  void TakeSample();
  void CheckSweep();
  void MonitorFocus();
  void Reverse() { direction_ ^= 1u; }
  void ClearSweep();
  bool ModeIs(uint32_t mode) const { return mode_.load() == mode; }

  const bool isGigE_;
  IAF* const sink_;
  std::atomic<bool> running_{true};
  std::atomic<uint32_t> mode_{lens::kIdle};
  std::atomic<int32_t> request_{static_cast<int32_t>(lens::kIdle)};
  std::atomic<uint32_t> result_{0};
  std::atomic<uint32_t> roiState_{2};
  std::atomic<uint64_t> roi_{0};
  std::atomic<bool> fixedWorkingDistance_{false};
  std::atomic<uint32_t> nearDistance_{0}, farDistance_{0};
  std::atomic<int32_t> requestedStep_{0};
  std::atomic<int32_t> requestedPosition_{0};
  std::atomic<bool> apertureTableReady_{false};
  std::atomic<int32_t> monitorState_{0};
  std::atomic<uint32_t> runs_{0};

  // Records the event delivery stores and the worker takes.
  mutable std::mutex eventLock_;
  bool statusPresent_ = false;
  std::array<uint8_t, 6> status_{};
  double newValue_ = 0, newCount_ = 0;
  uint32_t newSequence_ = 0;

  // The published lens description.
  mutable std::mutex infoLock_;
  LensInfo published_{};
  bool positionRequested_ = false;  // the host asked for a position since the last mode change

  // Worker-only state.
  LensInfo info_{};
  bool unlimitedLink_;
  uint32_t lastCommand_ = 0x500F;
  bool moving_ = true, atEnd_ = false;
  uint8_t statusByte_ = 0;
  uint32_t usedSequence_ = 0;
  double value_ = 0, count_ = 0, prevCount_ = 0;
  std::map<int32_t, double> samplesByPosition_;
  int32_t lowSeen_ = 0, highSeen_ = 0, searchLow_ = 0, searchHigh_ = 0;
  int32_t position_ = 0;
  uint32_t direction_ = 1, sampleDirection_ = 1;
  uint32_t reversals_ = 0;
  int32_t lastPosition_ = 0;
  uint32_t stallCount_ = 0;
  int32_t coarseDone_ = 0;
  int32_t step_ = 20;
  std::array<Sample, 5> history_{};
  double refValue_ = 0, refCount_ = 0;
  int32_t phase_ = 0;
  std::vector<double> samples_;
  int32_t bestIndex_ = 0, bestPosition_ = 0;
  double bestValue_ = 0;
  double fNumber_ = 1;
  Steps steps_{20, 60, 150, 1500, 20};
  std::vector<uint8_t> apertureCodes_;
  const LensRow* lensRow_ = nullptr;
  uint16_t focusFocal_ = 0;
  const LensFocusEntry* focusEntry_ = nullptr;
  std::thread worker_;
};

// The factory the library installs for the camera object.
std::unique_ptr<LensControl> MakeAfLens(bool isGigE, IAF* sink);

}  // namespace vantrel
