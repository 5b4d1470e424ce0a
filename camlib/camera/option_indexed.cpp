// The high-byte option forms, whose low 24 bits index a list: sequencer
// exposure times and gains, motor positions and timed-trigger times, and the
// device-family codes that set the length of those lists.
#include <new>

#include "camera/option_device.h"
#include "device/date_time.h"
#include "device/pl_base.h"

namespace vantrel {
namespace option {
namespace {

using namespace modelflag;

constexpr uint32_t kMaxSeqIndex = 255;
constexpr int32_t kMaxSequencer = 255;
constexpr uint32_t kMaxMotors = 20;
constexpr int32_t kMinMotorPos = 1, kMaxMotorPos = 702;
constexpr uint16_t kDeviceBaseYear = 2000;

template <typename T>
HRESULT Resize(std::vector<T>& list, size_t size) {
  try {
    list.resize(size);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

bool GainRange(const BaseImpl& cam) {
  const ModelSlot* row = SlotOf(cam);
  return row && row->gainMin < row->gainMax;
}

// The device takes sequencer exposure times itself unless they follow a
// precise frame rate that is not set.
bool SendSequencerTime(BaseImpl& cam) {
  if (!DeviceOpen(cam)) return false;
  return !(HasFlag(cam, kPreciseFrameRate) && cam.pl->preciseRate == 0 && HasCap(cam, devcap::kSeqFollowsRate));
}

// 0x01000000 + i: index 0 is the exposure time itself, 1..n the sequencer's entries.
HRESULT PutSeqExpoTime(BaseImpl& cam, uint32_t i, int32_t value) {
  const auto time = static_cast<uint32_t>(value);
  LOG_DEBUG("%s: sequencer expotime = %u, %u", "putOption", i, time);
  if (!cam.pl) return E_UNEXPECTED;
  PlBase& pl = *cam.pl;
  if (i > kMaxSeqIndex || time < pl.expoMin || time > pl.expoMax) return E_INVALIDARG;
  if (!HasCap(cam, devcap::kSequencer)) return E_NOTIMPL;
  if (i == 0) return pl.SetExpoTime(time);
  if (i > pl.seqExpoTimes.size()) return E_INVALIDARG;
  LOG_DEBUG("%s: %u, %u", "bSetSequencerExpotime", i, time);
  if (SendSequencerTime(cam)) {
    const HRESULT hr = cam.device->SetSequencerExpoTime(i, time);
    if (hr < 0) return hr;
  }
  pl.seqExpoTimes[i - 1] = time;
  return S_OK;
}
HRESULT GetSeqExpoTime(BaseImpl& cam, uint32_t i, int32_t* value) {
  if (!HasCap(cam, devcap::kSequencer)) return E_NOTIMPL;
  if (i > kMaxSeqIndex) return E_INVALIDARG;
  if (!cam.pl) return E_UNEXPECTED;
  if (i == 0) {
    uint32_t time = 0;
    const HRESULT hr = cam.get_ExpoTime(&time);
    return hr < 0 ? hr : Out(value, static_cast<int32_t>(time));
  }
  if (i > cam.pl->seqExpoTimes.size()) return E_INVALIDARG;
  return Out(value, static_cast<int32_t>(cam.pl->seqExpoTimes[i - 1]));
}

// 0x02000000 + i: as the exposure times, for the gain.
HRESULT PutSeqGain(BaseImpl& cam, uint32_t i, int32_t value) {
  const auto gain = static_cast<uint32_t>(value);
  LOG_DEBUG("%s: sequencer expogain = %u, %u", "putOption", i, gain);
  if (!GainRange(cam)) return E_NOTIMPL;
  const ModelSlot* row = SlotOf(cam);
  if (i > kMaxSeqIndex || gain < row->gainMin || gain > row->gainMax) return E_INVALIDARG;
  if (!HasCap(cam, devcap::kSequencer)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  PlBase& pl = *cam.pl;
  if (i == 0) return pl.SetExpoGain(static_cast<uint16_t>(gain));
  if (i > pl.seqGains.size()) return E_INVALIDARG;
  LOG_DEBUG("%s: %u, %u", "bSetSequencerExpogain", i, gain);
  if (DeviceOpen(cam)) {
    const HRESULT hr = cam.device->SetSequencerGain(i, static_cast<uint16_t>(gain));
    if (hr < 0) return hr;
  }
  pl.seqGains[i - 1] = static_cast<uint16_t>(gain);
  return S_OK;
}
HRESULT GetSeqGain(BaseImpl& cam, uint32_t i, int32_t* value) {
  if (!GainRange(cam) || !HasCap(cam, devcap::kSequencer)) return E_NOTIMPL;
  if (i > kMaxSeqIndex) return E_INVALIDARG;
  if (!cam.pl) return E_UNEXPECTED;
  if (i == 0) {
    uint16_t gain = 0;
    const HRESULT hr = cam.get_ExpoAGain(&gain);
    return hr < 0 ? hr : Out(value, gain);
  }
  if (i > cam.pl->seqGains.size()) return E_INVALIDARG;
  return Out(value, cam.pl->seqGains[i - 1]);
}

// 0x10000000 + i: motor i's position, kept once the device took it.
HRESULT PutMotorPos(BaseImpl& cam, uint32_t i, int32_t value) {
  LOG_DEBUG("%s: motor pos = %u, %u", "putOption", i, static_cast<unsigned>(value));
  if (!cam.pl || !cam.device) return E_UNEXPECTED;
  std::vector<int32_t>& positions = cam.pl->motorPositions;
  if (i > kMaxMotors || value < kMinMotorPos || value > kMaxMotorPos || i >= positions.size()) return E_INVALIDARG;
  const HRESULT hr = cam.device->SetMotorPos(i, value);
  if (hr >= 0) positions[i] = value;
  return hr;
}
HRESULT GetMotorPos(BaseImpl& cam, uint32_t i, int32_t* value) {
  if (!cam.pl) return E_UNEXPECTED;
  if (i > kMaxMotors || i >= cam.pl->motorPositions.size()) return E_INVALIDARG;
  return Out(value, cam.pl->motorPositions[i]);
}

// 0x20000000 + i, 0x40000000 + i: the two halves of timed-trigger entry i,
// a UTC time in nanoseconds since 1970 (0: no trigger time). The low half
// comes first and clears the high half; the high half completes the time,
// which then goes to the device.
HRESULT TimedEntry(BaseImpl& cam, uint32_t i, uint32_t cap, uint64_t** entry) {
  if (!HasCap(cam, cap)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  if (i >= cam.pl->timedTriggers.size()) return E_INVALIDARG;
  *entry = &cam.pl->timedTriggers[i];
  return S_OK;
}

HRESULT PutTimedLow(BaseImpl& cam, uint32_t i, int32_t value) {
  LOG_DEBUG("%s: timed trigger low = %u", "putOption", static_cast<unsigned>(value));
  uint64_t* entry = nullptr;
  const HRESULT hr = TimedEntry(cam, i, devcap::kTimedTrigger, &entry);
  if (hr < 0) return hr;
  *entry = static_cast<uint32_t>(value);
  return S_OK;
}
HRESULT GetTimedLow(BaseImpl& cam, uint32_t i, int32_t* value) {
  uint64_t* entry = nullptr;
  const HRESULT hr = TimedEntry(cam, i, devcap::kSeqTimestamp, &entry);
  return hr < 0 ? hr : Out(value, static_cast<int32_t>(static_cast<uint32_t>(*entry)));
}

// The record the device gets: its year counts from 2000. A cleared entry
// goes as the all-zero record, which names no date at all.
HRESULT DeviceRecord(uint32_t i, uint64_t time, DateTime* out) {
  *out = {};
  if (time == 0) {
    LOG_DEBUG("%s: [%u] = 0", "SetTimedTriggerHigh", i);
    return S_OK;
  }
  if (!UtcToDateTime(time, out)) {
    LOG_ERROR("%s: invalidarg, %llu", "SetTimedTriggerHigh", static_cast<unsigned long long>(time));
    return E_INVALIDARG;
  }
  LOG_DEBUG("%s: [%u] = %04hu%02hu%02huT%02hu:%02hu:%02hu.%03hu.%03hu.%03hu", "SetTimedTriggerHigh", i, out->year,
            out->month, out->day, out->hour, out->minute, out->second, out->millisecond, out->microsecond,
            out->nanosecond);
  out->year = static_cast<uint16_t>(out->year - kDeviceBaseYear);
  return S_OK;
}

HRESULT PutTimedHigh(BaseImpl& cam, uint32_t i, int32_t value) {
  LOG_DEBUG("%s: timed trigger high = %u", "putOption", static_cast<unsigned>(value));
  uint64_t* entry = nullptr;
  HRESULT hr = TimedEntry(cam, i, devcap::kTimedTrigger, &entry);
  if (hr < 0) return hr;
  // The high half is replaced, so putting it twice keeps the later value.
  const uint64_t time = (*entry & 0xFFFFFFFFull) | uint64_t{static_cast<uint32_t>(value)} << 32;
  DateTime record{};
  hr = DeviceRecord(i, time, &record);
  if (hr < 0) return hr;
  *entry = time;
  return cam.device->SetTimedTrigger(i, &record);
}
HRESULT GetTimedHigh(BaseImpl& cam, uint32_t i, int32_t* value) {
  uint64_t* entry = nullptr;
  const HRESULT hr = TimedEntry(cam, i, devcap::kSeqTimestamp, &entry);
  return hr < 0 ? hr : Out(value, static_cast<int32_t>(static_cast<uint32_t>(*entry >> 32)));
}

struct IndexedRow {
  uint32_t code;
  HRESULT (*put)(BaseImpl& cam, uint32_t index, int32_t value);
  HRESULT (*get)(BaseImpl& cam, uint32_t index, int32_t* value);
};
constexpr IndexedRow kIndexed[] = {
    {NX_OPTION_SEQUENCER_EXPOTIME, PutSeqExpoTime, GetSeqExpoTime},
    {NX_OPTION_SEQUENCER_EXPOGAIN, PutSeqGain, GetSeqGain},
    {NX_OPTION_MOTOR_POS, PutMotorPos, GetMotorPos},
    {NX_OPTION_TIMED_TRIGGER_LOW, PutTimedLow, GetTimedLow},
    {NX_OPTION_TIMED_TRIGGER_HIGH, PutTimedHigh, GetTimedHigh},
};

const IndexedRow* FindIndexed(uint32_t code) {
  for (const IndexedRow& row : kIndexed)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

HRESULT PutIndexed(BaseImpl& cam, uint32_t code, uint32_t index, int32_t value) {
  const IndexedRow* row = FindIndexed(code);
  return row ? row->put(cam, index, value) : E_INVALIDARG;
}

HRESULT GetIndexed(BaseImpl& cam, uint32_t code, uint32_t index, int32_t* value) {
  const IndexedRow* row = FindIndexed(code);
  return row ? row->get(cam, index, value) : E_INVALIDARG;
}

// 51: the sequencer on or off.
HRESULT PutSequencerOnOff(BaseImpl& cam, int32_t value) {
  TracePut("sequencer onoff", value);
  if (!HasCap(cam, devcap::kSequencer)) return E_NOTIMPL;
  return cam.device->SetSequencerMode(value != 0 ? 1 : 0);
}
HRESULT GetSequencerOnOff(BaseImpl& cam, int32_t* value) {
  if (!HasCap(cam, devcap::kSequencer)) return E_NOTIMPL;
  if (!value) return E_POINTER;
  int32_t mode = 0;
  const HRESULT hr = cam.device->GetSequencerMode(&mode);
  return hr < 0 ? hr : Out(value, mode != 0 ? 1 : 0);
}

// 52: the number of sequencer steps, the plain exposure counting as the first.
HRESULT PutSequencerNumber(BaseImpl& cam, int32_t value) {
  TracePut("sequencer number", value);
  if (value < 1 || value > kMaxSequencer) return E_INVALIDARG;
  if (!HasCap(cam, devcap::kSequencer)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  LOG_DEBUG("%s: %u", "bSetSequencerNumber", static_cast<unsigned>(value));
  cam.pl->seqExpoTimes.resize(static_cast<size_t>(value - 1));
  cam.pl->seqGains.resize(static_cast<size_t>(value - 1));
  return cam.device->SetSequencerNumber(static_cast<uint32_t>(value));
}
HRESULT GetSequencerNumber(BaseImpl& cam, int32_t* value) {
  if (!HasCap(cam, devcap::kSequencer)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, static_cast<int32_t>(cam.pl->seqExpoTimes.size() + 1));
}

// 98: the number of motors; the position list follows once the device took it.
HRESULT PutMotorNumber(BaseImpl& cam, int32_t value) {
  TracePut("motor number", value);
  if (value < 1 || value > static_cast<int32_t>(kMaxMotors)) return E_INVALIDARG;
  if (!cam.pl || !cam.device) return E_UNEXPECTED;
  const HRESULT hr = cam.device->SetMotorNumber(static_cast<uint32_t>(value));
  if (hr >= 0) cam.pl->motorPositions.resize(static_cast<size_t>(value));
  return hr;
}
HRESULT GetMotorNumber(BaseImpl& cam, int32_t* value) {
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, static_cast<int32_t>(cam.pl->motorPositions.size()));
}

// 124: the number of timed-trigger entries.
HRESULT PutTimedTriggerNum(BaseImpl& cam, int32_t value) {
  TracePutU("timed trigger num", value);
  if (!HasCap(cam, devcap::kTimedTrigger)) return E_NOTIMPL;
  if (value < 0) return E_INVALIDARG;
  if (!cam.pl) return E_UNEXPECTED;
  // The device sets the limit: a count it refuses allocates nothing.
  const HRESULT hr = cam.device->OptionHook(NX_OPTION_TIMED_TRIGGER_NUM, value);
  if (hr < 0) return hr;
  const HRESULT resized = Resize(cam.pl->timedTriggers, static_cast<size_t>(value));
  return resized < 0 ? resized : hr;
}
HRESULT GetTimedTriggerNum(BaseImpl& cam, int32_t* value) {
  if (!HasCap(cam, devcap::kSeqTimestamp)) return E_NOTIMPL;
  if (!cam.pl) return E_UNEXPECTED;
  return Out(value, static_cast<int32_t>(cam.pl->timedTriggers.size()));
}

}  // namespace option
}  // namespace vantrel
