/*
 * Drives a lens's aperture and focus motor from one worker thread, using register commands on an
 * IAF sink and the event records handed to OnEvent. Host calls mostly store a request (mode,
 * aperture step, position, region), and the worker acts on it later. StartUp finds the travel ends
 * and the aperture range; ManualLoop then follows the requested step and position. The worker
 * keeps its lens facts in info_ and copies them under infoLock_ to published_, which Info() reads.
 * Event data crosses to the worker under eventLock_.
 */
#include "accessory/af_lens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "base/thread_guard.h"
#include "base/trace.h"
#include "host/clock.h"

namespace vantrel {
namespace {

// Lens registers: commands written, answers read.
enum : uint16_t {
  kStartUp1 = 0x3001,
  kStartUp2 = 0x3002,
  kZeroAtLower = 0x3003,
  kStartUp4 = 0x3004,
  kStartUp5 = 0x3005,
  kStartUp6 = 0x3006,
  kAskIdentity = 0x3007,
  kAskStatus = 0x300A,
  kAskFocal = 0x300B,
  kAskAperture = 0x300C,
  kAskMotor = 0x300D,
  kAskValues = 0x300E,
  kAfterIdentity = 0x300F,
  kApertureWide = 0x3010,
  kApertureNarrow = 0x3011,
  kApertureMove = 0x3012,
  kFocusLower = 0x3013,
  kFocusUpper = 0x3014,
  kFocusMove = 0x3015,
  kLastInit = 0x3016,
  kCommandState = 0x3100,
  kIdentity = 0x3108,
  kFocalMin = 0x3109,
  kFocalMax = 0x310A,
  kStatusByte = 0x310E,
  kFocal = 0x3110,
  kApertureMin = 0x3113,
  kApertureMax = 0x3114,
  kMotor = 0x3116,
  kValue1 = 0x3118,
  kValue2 = 0x3119,
  kLinkKind = 0x311A,
};
constexpr uint16_t kDone = 145;
constexpr uint16_t kUnlimitedLink = 0x6666;
// Counts answered polls 5 ms apart, so a command that never reports done is given up after about
// 25 ms plus the time of the reads.
constexpr int kDoneReads = 5;
// A link that never says done still lets the controller go on after this
// many reads (10 s), so a mode change is heard.
constexpr int kUnlimitedDoneReads = 2000;
// A USB lens that never reports its status is read directly after this long.
constexpr uint32_t kUsbStatusLimitMs = 2000;
// On GigE this runs from the last busy record, not from the start of the wait.
constexpr uint32_t kGigeStatusLimitMs = 100;
constexpr uint8_t kBusyMark = 1;
constexpr uint8_t kMovingBit = 0x04, kAtEndBit = 0x10;
// The one bit ReadLensStatus keeps; while it is set, ManualLoop moves neither aperture nor focus.
constexpr uint8_t kNoMoveBit = 0x80;
// The 17 bytes are the kind (1), the sum (8), the count (4) and the sequence number (4).
constexpr size_t kStatusLength = 6, kStatisticsLength = 17;

// Ascending, and parallel to kFNumbers: index 10 is code 40 and "4". The scans in
// BuildApertureTable rely on that order.
constexpr uint8_t kApertureCodes[30] = {13, 16, 19, 22, 24, 26, 29, 32, 35, 37, 40, 43, 45, 48, 51,
                                        53, 56, 59, 61, 64, 67, 69, 72, 75, 77, 79, 82, 85, 88, 91};
// clang-format off
constexpr const char* kFNumbers[30] = {"1.2", "1.4", "1.6", "1.8", "2",  "2.2", "2.5", "2.8", "3.2", "3.5",
                                       "4",   "4.5", "5",   "5.6", "6.3", "7.1", "8",   "9",   "10",  "11",
                                       "13",  "14",  "16",  "18",  "20", "22",  "25",  "29",  "32",  "36"};
// clang-format on
constexpr int kLastCode = 29;

// Eight codes make one stop: code 40 gives 40 / 8 - 1 = 4, 2^4 = 16, and the root is f/4.
double FNumberOf(uint8_t code) { return std::sqrt(std::pow(2.0, code / 8.0 - 1.0)); }

// The status record sends the motor position high byte first, while the statistics record is low
// byte first.
uint32_t Be16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }
uint64_t Le64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  return v;
}
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

// The thread is started last, once the members it uses are constructed and a first snapshot is
// published.
AfLens::AfLens(bool isGigE, IAF* sink) : isGigE_(isGigE), sink_(sink), unlimitedLink_(isGigE) {
  samples_.reserve(lens::kSampleCapacity);
  Publish();
  // A fault ends the lens's jobs; the camera and its stream go on.
  worker_ = std::thread([this] { RunCatching("AfLens", [this] { Worker(); }); });
}

// The sink must outlive this join. Clearing running_ ends the polling loops, but a StartUp under
// way still writes its remaining commands, without waiting for their answers.
AfLens::~AfLens() {
  running_ = false;
  if (worker_.joinable()) worker_.join();
}

std::unique_ptr<LensControl> MakeAfLens(bool isGigE, IAF* sink) {
  // std::thread throws system_error when no thread can be started; the caller then gets null
  // instead of a lens without a worker.
  try {
    return std::make_unique<AfLens>(isGigE, sink);
  } catch (const std::system_error&) {
    LOG_ERROR("%s: worker not started", "AfLens");
    return nullptr;
  }
}

// Event delivery: lens status (kind 3) and focus statistics (kind 4). A
// record shorter than its kind is dropped.
bool AfLens::OnEvent(const uint8_t* data, size_t length) {
  if (!data || length == 0) return false;
  if (data[0] == 3 && length >= kStatusLength) {
    // Only the latest status is kept: a record that arrives before WaitStatus has taken the
    // previous one replaces it.
    std::lock_guard<std::mutex> hold(eventLock_);
    std::copy(data, data + kStatusLength, status_.begin());
    statusPresent_ = true;
    return true;
  }
  if (data[0] != 4 || length < kStatisticsLength) return false;
  const uint64_t sum = Le64(data + 1);
  const uint32_t count = Le32(data + 9);
  // Without samples there is no mean. The sequence number stays as it was, so WaitSample goes on
  // waiting.
  if (count == 0) return false;
  std::lock_guard<std::mutex> hold(eventLock_);
  newValue_ = static_cast<double>(sum) / count;
  newCount_ = count;
  newSequence_ = Le32(data + 13);
  return true;
}

void AfLens::SetMode(uint32_t mode, bool fixedWorkingDistance, uint32_t nearDistance, uint32_t farDistance) {
  fixedWorkingDistance_ = fixedWorkingDistance;
  nearDistance_ = nearDistance;
  farDistance_ = farDistance;
  // Forgotten before request_ is stored, so a position asked for under the old mode cannot pass
  // for one made since the change. The distances are stored first for the same reason: the worker
  // may act as soon as request_ changes.
  ForgetPositionRequest();
  request_ = static_cast<int32_t>(mode);
  mode_ = mode;
}

void AfLens::SetRegion(const LensRegion& region, bool wholeFrame) {
  // All four fields go into one 64-bit atomic, so Region() never mixes two regions. A whole-frame
  // call leaves the last region in place and changes only roiState_.
  if (!wholeFrame)
    roi_ = static_cast<uint64_t>(region.width) | static_cast<uint64_t>(region.height) << 16 |
           static_cast<uint64_t>(region.left) << 32 | static_cast<uint64_t>(region.bottom) << 48;
  roiState_ = wholeFrame ? 1u : 0u;
}

LensRegion AfLens::Region() const {
  const uint64_t r = roi_.load();
  return {static_cast<uint16_t>(r), static_cast<uint16_t>(r >> 16), static_cast<uint16_t>(r >> 32),
          static_cast<uint16_t>(r >> 48)};
}

void AfLens::SetAperture(int8_t step) { requestedStep_ = step; }

void AfLens::SetFocusPosition(int32_t offset) {
  std::lock_guard<std::mutex> hold(infoLock_);
  // The offset counts from the published lower end: with that end at -20, an offset of 100 asks
  // for motor position 80.
  requestedPosition_ = offset + published_.lowerEnd;
  positionRequested_ = true;
}

// Entering the manual mode holds the motor where it stands, unless the host
// already asked for a position since the mode changed.
void AfLens::HoldPosition() {
  // The same lock as in SetFocusPosition, so a host request cannot land between the test and the
  // store and be overwritten.
  std::lock_guard<std::mutex> hold(infoLock_);
  if (!positionRequested_) requestedPosition_ = info_.motorPosition;
}

void AfLens::ForgetPositionRequest() {
  std::lock_guard<std::mutex> hold(infoLock_);
  positionRequested_ = false;
}

void AfLens::State(int32_t* mode, int32_t* result, int32_t* apertureReady) const {
  if (mode) *mode = static_cast<int32_t>(mode_.load());
  if (result) *result = static_cast<int32_t>(result_.load());
  if (apertureReady) *apertureReady = apertureTableReady_ ? 1 : 0;
}

LensInfo AfLens::Info() const {
  std::lock_guard<std::mutex> hold(infoLock_);
  LensInfo out = published_;
  // The requests are read live rather than from the snapshot, so a host sees its own setting
  // before the worker next publishes.
  out.requestedStep = static_cast<int8_t>(requestedStep_.load());
  out.requestedPosition = requestedPosition_.load();
  return out;
}

void AfLens::RestoreRequests(int8_t step, int32_t position) {
  requestedStep_ = step;
  // The position is an absolute motor position, not an offset as in SetFocusPosition. Marking it
  // as requested keeps HoldPosition from replacing it.
  std::lock_guard<std::mutex> hold(infoLock_);
  requestedPosition_ = position;
  positionRequested_ = true;
}

void AfLens::Publish() {
  // Takes infoLock_ itself, so it must not be called with that lock held.
  std::lock_guard<std::mutex> hold(infoLock_);
  published_ = info_;
}

// Register channel. Failed reads leave the previous value in place.
bool AfLens::Read(uint16_t reg, uint16_t* value) { return sink_ && sink_->ReadRegister(reg, value) >= 0; }

void AfLens::Write(uint16_t reg, uint16_t value) {
  if (sink_) sink_->WriteRegister(reg, value);
}

void AfLens::Sleep(uint32_t ms) { host::SleepMs(ms); }

// Writes, then polls until the lens reports done. Running out of polls looks the same to the
// caller as success, and only reads that were answered count towards the limit.
void AfLens::Command(uint16_t reg, uint16_t value) {
  Write(reg, value);
  const int limit = unlimitedLink_ ? kUnlimitedDoneReads : kDoneReads;
  for (int answered = 0; running_ && answered < limit;) {
    Sleep(5);
    uint16_t state = 0;
    if (!Read(kCommandState, &state)) continue;
    if (state == kDone) return;
    ++answered;
  }
}

// Waits for the next status record and takes position and motion flags from it; false means only
// that the lens is shutting down.
bool AfLens::WaitStatus() {
  uint32_t since = host::TickCountMs();
  const uint32_t limit = isGigE_ ? kGigeStatusLimitMs : kUsbStatusLimitMs;
  for (;;) {
    Sleep(1);
    if (!running_) return false;
    std::array<uint8_t, 6> record{};
    bool present = false;
    {
      std::lock_guard<std::mutex> hold(eventLock_);
      present = statusPresent_;
      record = status_;
      // Cleared under the lock that covered the copy, so a record is used once and a newer one is
      // not lost.
      statusPresent_ = false;
    }
    // A busy record restarts the time limit, so a long move is not taken for a silent lens.
    if (present && isGigE_ && record[3] == kBusyMark) {
      since = host::TickCountMs();
      continue;
    }
    if (present) {
      // The position is signed: bytes FF F6 give -10.
      info_.motorPosition = static_cast<int16_t>(Be16(record.data() + 1));
      moving_ = (record[4] & kMovingBit) != 0;
      atEnd_ = (record[4] & kAtEndBit) != 0;
      Publish();
      return true;
    }
    // The unsigned difference stays right when the tick counter wraps. The fallback refreshes only
    // the position; moving_ and atEnd_ keep the values of the last record.
    if (host::TickCountMs() - since > limit) {
      ReadMotorPosition();
      return true;
    }
  }
}

void AfLens::ReadMotorPosition() {
  Command(kAskMotor, 0xC000);
  // Starts from the known position, so a failed read leaves it unchanged.
  uint16_t v = static_cast<uint16_t>(info_.motorPosition);
  Read(kMotor, &v);
  info_.motorPosition = static_cast<int16_t>(v);
  LOG_DEBUG("%s: %hu", "CL_Get_Focus_Motor_Cur", v);
  Publish();
}

void AfLens::ReadApertureRange() {
  Command(kAskAperture, 0xB000);
  uint16_t v = info_.smallestAperture;
  if (Read(kApertureMin, &v)) info_.smallestAperture = static_cast<uint8_t>(v);
  v = info_.largestAperture;
  if (Read(kApertureMax, &v)) info_.largestAperture = static_cast<uint8_t>(v);
  Publish();
}

void AfLens::ReadFocal() {
  Command(kAskFocal, 0xA000);
  Read(kFocal, &info_.currentFocal);
  Publish();
}

void AfLens::ReadLensStatus() {
  Command(kAskStatus, 0x9000);
  uint16_t v = statusByte_;
  if (Read(kStatusByte, &v)) statusByte_ = static_cast<uint8_t>(v & kNoMoveBit);
}

void AfLens::DiscardStale() {
  std::lock_guard<std::mutex> hold(eventLock_);
  // Marks the statistics received so far as used, so the next WaitSample waits for a newer record.
  usedSequence_ = newSequence_;
}

// At an end of the travel: remember which end it is.
void AfLens::NoteEnd() {
  ReadMotorPosition();
  const int32_t p = info_.motorPosition;
  // The half of the travel tells which end this is: with ends 0 and 1000, a stop at 980 becomes
  // the new upper end and searchHigh_ becomes 940.
  const int32_t middle = info_.lowerEnd + (info_.upperEnd - info_.lowerEnd) / 2;
  if (p > middle)
    highSeen_ = p;
  else
    lowSeen_ = p;
  searchLow_ = lowSeen_ + 40;
  searchHigh_ = highSeen_ - 40;
  info_.lowerEnd = static_cast<int16_t>(lowSeen_);
  info_.upperEnd = static_cast<int16_t>(highSeen_);
  // The request is pulled back to the end actually reached; otherwise ManualLoop would keep
  // driving towards a position beyond it.
  requestedPosition_ = p;
  Publish();
}

// A nonzero direction_ means towards the upper end, and steps is a magnitude: 300 steps down are
// written as -300, or 0xFED4. Returns whether the motor stands at an end.
bool AfLens::MoveMotor(bool toEnd, int32_t steps) {
  if (toEnd)
    Write(direction_ ? kFocusUpper : kFocusLower, direction_ ? 0x0500 : 0x0600);
  else
    Write(kFocusMove, static_cast<uint16_t>(static_cast<int16_t>(direction_ ? steps : -steps)));
  Sleep(5);
  WaitStatus();
  // Comes after the wait, so statistics that arrived during the move are not taken for the new
  // position.
  DiscardStale();
  if (atEnd_) NoteEnd();
  position_ = info_.motorPosition;
  return atEnd_;
}

void AfLens::WaitSample() {
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(eventLock_);
      // Shutdown also ends the wait, with the old sample still in place, so a caller has to test
      // running_ before trusting the value.
      if (!running_ || newSequence_ != usedSequence_) {
        prevCount_ = count_;
        usedSequence_ = newSequence_;
        value_ = newValue_;
        count_ = newCount_;
        break;
      }
    }
    Sleep(1);
  }
  if (roiState_ != 2) phase_ = 3;
}

void AfLens::Worker() {
  while (running_) {
    switch (request_.load()) {
      case lens::kInit:
        // Marked done before the job runs, so a mode the host sets meanwhile stays in request_ and
        // is picked up afterwards.
        request_ = lens::kJobDone;
        StartUp();
        break;
      case lens::kManual:
        ManualLoop();
        break;
      case lens::kFocusOnce:
        request_ = lens::kJobDone;
        RunAutoFocus(lens::kFocusOnce);
        // A region change ends the run early; focusing starts again once SetRegion has put a
        // region in force (roiState_ 0).
        while (running_ && result_ == lens::kRegionChanged) {
          Sleep(100);
          if (roiState_ == 0) RunAutoFocus(lens::kFocusOnce);
        }
        requestedPosition_ = info_.motorPosition;
        break;
      case lens::kFocusWatch:
        request_ = lens::kJobDone;
        RunAutoFocus(lens::kFocusWatch);
        if (result_ != lens::kAborted) MonitorFocus();
        break;
      case lens::kJobDone: {
        // The one-shot job ended: follow the requested position from here on,
        // unless the host asked for something else meanwhile.
        ForgetPositionRequest();
        int32_t expected = lens::kJobDone;
        // Switches to manual only if request_ still says done; a plain store could wipe out a mode
        // set a moment earlier.
        if (request_.compare_exchange_strong(expected, lens::kManual)) mode_ = lens::kManual;
        break;
      }
      default:
        break;
    }
    Sleep(100);
  }
}

int32_t AfLens::FindEnd(uint16_t reg, uint16_t value) {
  {
    std::lock_guard<std::mutex> hold(eventLock_);
    // Drops a status left by an earlier command, which could otherwise pass for the answer to this
    // one.
    statusPresent_ = false;
  }
  Write(reg, value);
  for (int i = 0; i < 5 && running_; ++i) {
    WaitStatus();
    if (!moving_ && atEnd_) break;
    // Stopped short of the end, so the command is sent again. After five waits the last known
    // position is returned, end reached or not.
    if (!moving_ && !atEnd_) Write(reg, value);
  }
  return info_.motorPosition;
}

void AfLens::StartUp() {
  uint16_t link = 0;
  // Must precede the first Command, which takes its poll limit from this flag.
  if (!unlimitedLink_ && Read(kLinkKind, &link) && link == kUnlimitedLink) unlimitedLink_ = true;
  Command(kStartUp1, 0x0900);
  Command(kStartUp2, 0x0B00);
  Command(kStartUp4, 0x0D00);
  Command(kStartUp5, 0x0E00);
  Command(kStartUp6, 0x0F00);
  Sleep(1);
  Command(kAskIdentity, 0x800A);
  Read(kIdentity, &info_.id);
  Read(kFocalMin, &info_.shortestFocal);
  Read(kFocalMax, &info_.longestFocal);
  LOG_DEBUG("%s: id = %hu, min = %hu, max = %hu", "CL_Get_ID_Focal_Length_Min_Max", info_.id, info_.shortestFocal,
            info_.longestFocal);
  Sleep(1);
  lastCommand_ = 0x500F;
  Command(kAfterIdentity, static_cast<uint16_t>(lastCommand_));
  Sleep(500);
  const int32_t upper = FindEnd(kFocusUpper, 0x0500);
  const int32_t lower = FindEnd(kFocusLower, 0x0600);
  // Travel is counted from the lower end: ends found at 1200 and -300 give an upper end of 1500
  // and a lower end of 0.
  info_.upperEnd = static_cast<int16_t>(upper - lower);
  Command(kZeroAtLower, 0x0C00);
  info_.lowerEnd = 0;
  Sleep(1);
  ReadApertureRange();
  Command(kApertureWide, 0x1380);
  info_.aperture = info_.smallestAperture;
  Sleep(50);
  info_.aperture = info_.smallestAperture;
  Sleep(1);
  Command(kAskFocal, 0xA000);
  Read(kFocal, &info_.currentFocal);
  Sleep(1);
  Command(kAskValues, 0xC200);
  Read(kValue1, &info_.lensValue[0]);
  Read(kValue2, &info_.lensValue[1]);
  Sleep(1);
  ReadLensStatus();
  Sleep(1);
  Command(kLastInit, 0xF000);
  Sleep(1);
  BuildApertureTable();
  lowSeen_ = info_.lowerEnd;
  highSeen_ = info_.upperEnd;
  searchLow_ = lowSeen_ + 40;
  searchHigh_ = highSeen_ - 40;
  requestedStep_ = 0;
  ReadMotorPosition();
  position_ = info_.motorPosition;
  // The target equals the present position, so nothing moves until a new one is asked for.
  requestedPosition_ = position_;
  fNumber_ = FNumberOf(info_.aperture);
  // Needs the identity and the focal length read above.
  ApplyLensRow();
  Publish();
}

void AfLens::ApplyLensRow() {
  lensRow_ = FindLens(LensTable(), info_.id);
  info_.name = lensRow_ ? lensRow_->name : nullptr;
  focusFocal_ = 0;
  focusEntry_ = nullptr;
  if (!lensRow_) return;
  focusEntry_ = FocusEntryFor(*lensRow_, info_.currentFocal);
  if (focusEntry_) focusFocal_ = info_.currentFocal;
}

void AfLens::BuildApertureTable() {
  // Lowered for the whole rebuild and raised as the last step, so State() does not report a
  // half-built table as ready.
  apertureTableReady_ = false;
  ReadApertureRange();
  const uint8_t smallest = info_.smallestAperture, largest = info_.largestAperture;
  int start = 0;
  // Picks the last code not above the smallest aperture, and below it the first code not under the
  // largest. A range of 30 to 80 runs from code 29 (index 6) to 82 (index 26): 21 steps, starting
  // at "2.5".
  for (int i = kLastCode; i >= 0; --i)
    if (kApertureCodes[i] <= smallest) {
      start = i;
      break;
    }
  if (start == kLastCode) start = 0;
  int end = kLastCode;
  if (largest > kApertureCodes[0])
    for (int i = 0; i <= kLastCode; ++i)
      if (kApertureCodes[i] >= largest) {
        end = i;
        break;
      }
  // Keeps at least one entry, which front() and back() below depend on.
  if (end < start) end = start;
  apertureCodes_.assign(kApertureCodes + start, kApertureCodes + end + 1);
  const auto count = static_cast<int32_t>(apertureCodes_.size());
  info_.stepCount = static_cast<uint32_t>(count);
  info_.fNumbers = kFNumbers + start;
  // The same index may mean another aperture in the new table, so the step is found again from the
  // current one. A value between two codes takes the upper: 30 between 29 and 32 gets the step of
  // 32. Step 0 stays wide open.
  if (requestedStep_ != 0) {
    for (int32_t j = 0; j < count; ++j)
      if (apertureCodes_[j] == info_.aperture ||
          (j > 0 && apertureCodes_[j - 1] < info_.aperture && info_.aperture < apertureCodes_[j])) {
        requestedStep_ = j;
        break;
      }
  }
  // The outer entries become the lens's own limits, 30 and 80 in place of 29 and 82, so the end
  // steps stay within its range.
  apertureCodes_.front() = smallest;
  apertureCodes_.back() = largest;
  if (info_.aperture < smallest) {
    Command(kApertureWide, 0x1380);
    info_.aperture = smallest;
    Sleep(50);
    requestedStep_ = 0;
  } else if (info_.aperture > largest) {
    Command(kApertureNarrow, 0x137F);
    info_.aperture = largest;
    Sleep(50);
    requestedStep_ = count - 1;
  }
  Publish();
  apertureTableReady_ = true;
}

void AfLens::ManualLoop() {
  ReadMotorPosition();
  ReadApertureRange();
  // Follows the motor read above, so the position held is a fresh one.
  HoldPosition();
  if (!running_) return;
  const uint8_t smallestAtStart = info_.smallestAperture;
  while (running_ && ModeIs(lens::kManual)) {
    const bool blocked = (statusByte_ & kNoMoveBit) != 0;
    const int32_t k = requestedStep_;
    const auto steps = static_cast<int32_t>(apertureCodes_.size());
    if (k > 0 && k < steps && !blocked && apertureCodes_[k] != info_.aperture) {
      // The lens takes a relative move: from code 40 to 24 it is sent -16, as 0xFFF0.
      const int change = apertureCodes_[k] - info_.aperture;
      Command(kApertureMove, static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(change))));
      info_.aperture =
          static_cast<uint8_t>(std::clamp<int>(info_.aperture + change, info_.smallestAperture, info_.largestAperture));
      Publish();
      Sleep(50);
    } else if (k == 0 && steps > 1 && info_.aperture >= apertureCodes_[1] && !blocked) {
      // Step 0 uses the full-open command instead of a relative move, and only while the aperture
      // is at or past the second entry, so it is not repeated on every pass.
      Command(kApertureWide, 0x1380);
      info_.aperture = info_.smallestAperture;
      Publish();
      Sleep(50);
    }
    const int32_t target = requestedPosition_;
    const int32_t d = target - info_.motorPosition;
    bool driven = false;
    // Targets at an end use the drive-to-end command, whose end report lets NoteEnd correct the
    // limits. With ends 0 and 1500, targets 0, 1 and 1500 go this way, while 1499 is a relative
    // move.
    if (d < 0 && target <= info_.lowerEnd + 1 && !blocked) {
      direction_ = 0;
      MoveMotor(true, 0);
      driven = true;
    } else if (d > 0 && target > info_.upperEnd - 1 && !blocked) {
      direction_ = 1;
      MoveMotor(true, 0);
      driven = true;
    } else if (d == 0 || blocked) {
      // Idle passes refresh the status, focal length and aperture range. A blocked lens comes here
      // too, which is how this loop notices that it may move again.
      ReadLensStatus();
      ReadFocal();
      ReadApertureRange();
    } else {
      direction_ = d > 0 ? 1 : 0;
      MoveMotor(false, std::abs(d));
    }
    if (!driven) ReadMotorPosition();
    Sleep(5);
    if (info_.smallestAperture != smallestAtStart) BuildApertureTable();
  }
}

}  // namespace vantrel
