// Frame trailer decoding: frame number and tick counter at fixed distances
// from the end of the frame, and the GPS block of the GPS form. Every field
// lies inside the trailer, whose size the model fixes, so no value read from
// the device moves a read outside the frame.
#include "device/frame_trailer.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

constexpr TrailerForm kTrailerForms[] = {
    {68, 20, 12, false},
    {60, 4, 12, false},
    {84, 36, 28, false, 20, 12},
    {132, 84, 76, true},
};

uint64_t Little(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Digits of the GPS block are byte values, most significant first.
int64_t Digits(const uint8_t* p, int count) {
  int64_t v = 0;
  for (int i = 0; i < count; ++i) v = v * 10 + p[i];
  return v;
}

// Millionths of a degree from degree digits and seven minute digits (two
// integer digits, five decimals); negative for the given hemisphere letter.
int32_t Coordinate(const uint8_t* degrees, int degreeDigits, const uint8_t* minutes, uint8_t hemisphere,
                   char negative) {
  const int64_t v = Digits(degrees, degreeDigits) * 1000000 + Digits(minutes, 7) / 6;
  return static_cast<int32_t>(hemisphere == static_cast<uint8_t>(negative) ? -v : v);
}

// The altitude text in tenths of a metre: the markers say how many of the
// digit bytes b1..b3 carry the value and whether it is negative; b4 is the
// decimal separator and b5 the tenths digit.
int32_t AltitudeTenths(const uint8_t* b) {
  const int32_t tail = 10 * b[3] + b[5];
  const int32_t three = 100 * b[2] + tail;
  const int32_t four = 1000 * b[1] + three;
  if (b[0] == ',' && b[1] == 'M' && b[2] == ',') return tail;
  if (b[0] == 'M' && b[1] == ',') return b[2] == '-' ? -tail : three;
  if (b[0] == ',') return b[1] == '-' ? -three : four;
  if (b[0] == '-') return -four;
  return 10000 * b[0] + four;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Days from 1970-01-01 to the given proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

const TrailerForm* FindTrailerForm(uint32_t trailerBytes) {
  for (const TrailerForm& f : kTrailerForms)
    if (f.bytes == trailerBytes) return &f;
  return nullptr;
}

uint32_t TrailerFreeBytes(uint32_t trailerBytes, const TrailerForm* form) {
  if (!form) return trailerBytes;
  uint32_t back = std::max<uint32_t>({form->seqBack, form->ticksBack, form->lumBack, form->focusBack});
  if (form->gps) back = std::max(back, kGpsBlockBytes);
  return trailerBytes > back ? trailerBytes - back : 0;
}

uint32_t CalcFrameBytes(const FrontBuffer& frame, uint32_t width, uint32_t height) {
  uint64_t p = uint64_t{width} * height;
  if (frame.auxRoiActive)
    p = uint64_t(uint32_t(frame.auxRect.right - frame.auxRect.left)) *
        uint32_t(frame.auxRect.bottom - frame.auxRect.top);
  uint64_t bytes;
  switch (frame.pixelFormat) {
    case pl::kYuv444:
    case pl::kRgb888:
      bytes = 3 * p;
      break;
    case pl::kRaw12Pack:
      bytes = (3 * p / 2 + 15) & ~uint64_t{15};
      break;
    case pl::kRaw10Pack:
      bytes = (10 * p / 8 + 15) & ~uint64_t{15};
      break;
    // The packed-colour formats of 8-bit samples carry two bytes a pixel,
    // as the frame path's buffers hold them.
    case pl::kYuv411:
    case pl::kVuyy:
    case pl::kUyvy:
      bytes = 2 * p;
      break;
    default:
      bytes = SampleBits(frame.pixelFormat) > 8 ? 2 * p : p;
      break;
  }
  bytes += frame.trailerBytes;
  return bytes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(bytes);
}

uint64_t TicksToMicroseconds(uint64_t ticks, double clockMHz) {
  constexpr double kTwo63 = 9223372036854775808.0;
  const double us = static_cast<double>(ticks) / clockMHz;
  if (!(us >= 0)) return 0;
  if (us >= 2 * kTwo63) return UINT64_MAX;
  if (us >= kTwo63) return static_cast<uint64_t>(us - kTwo63) + (uint64_t{1} << 63);
  return static_cast<uint64_t>(us);
}

bool ParseTrailer(const uint8_t* frameEnd, uint32_t trailerBytes, double clockMHz, FrameInfo& info) {
  const TrailerForm* form = FindTrailerForm(trailerBytes);
  if (!form) return false;
  ParseTrailerForm(frameEnd, *form, clockMHz, info);
  return true;
}

void ParseTrailerForm(const uint8_t* frameEnd, const TrailerForm& form, double clockMHz, FrameInfo& info) {
  info.seq = static_cast<uint32_t>(Little(frameEnd - form.seqBack, 4));
  info.timestamp = TicksToMicroseconds(Little(frameEnd - form.ticksBack, 8), clockMHz);
  info.flag |= kInfoSeq | kInfoTimestamp;
  if (form.focusBack) {
    info.lum = static_cast<uint32_t>(Little(frameEnd - form.lumBack, 4));
    info.fv = Little(frameEnd - form.focusBack, 8);
    info.flag |= kInfoFocus;
  }
  if (form.gps && ParseGpsInfo(frameEnd - kGpsBlockBytes, info)) info.flag |= kInfoGps;
}

void ParseSequencedTrailerValues(const uint8_t* t, FrameInfo& info) {
  const auto count = static_cast<int64_t>(Little(t + 8, 8));
  const uint64_t a = Little(t + 120, 4), b = Little(t + 128, 4);
  // Below 2^64 - 2^33 + 2: never -1, so the division cannot overflow.
  const auto divisor = static_cast<int64_t>(a * b);
  info.devWord = static_cast<uint32_t>(Little(t + 88, 4));
  info.expoTime = static_cast<uint32_t>(Little(t + 72, 4));
  info.expoGain = static_cast<uint16_t>(Little(t + 96, 2));
  info.devHalf = static_cast<uint16_t>(Little(t + 104, 2));
  info.devValueA = divisor ? static_cast<uint32_t>(count / divisor) : 0xFFFFFFFFu;
  info.devValueB = static_cast<uint32_t>(Little(t + 64, 4));
  info.flag |= kInfoSeq | kInfoTimestamp | kInfoExpoTime | kInfoExpoGain | kInfoDevHalf | kInfoDevWord;
}

int64_t TimeGm(const UtcTime& t) {
  int64_t year = t.year, month = t.month;
  if (month < 0 || month > 11) {
    year += FloorDiv(month, 12);
    month -= FloorDiv(month, 12) * 12;
  }
  const int64_t days = DaysFromCivil(year, month + 1, 1) + t.day - 1;
  return ((days * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
}

uint64_t UtcFromDigits(const uint8_t d[15]) {
  const UtcTime t{2000 + Digits(d, 2), Digits(d + 2, 2) - 1, Digits(d + 4, 2), d[6], d[7], d[8]};
  const int64_t seconds = TimeGm(t);
  const uint64_t ms = Little(d + 9, 2), us = Little(d + 11, 2), ns = Little(d + 13, 2);
  return ((static_cast<uint64_t>(seconds) * 1000 + ms) * 1000 + us) * 1000 + ns;
}

bool ParseGpsInfo(const uint8_t b[kGpsBlockBytes], FrameInfo& info) {
  if (b[53] == 0) return false;
  info.utcstart = UtcFromDigits(b);
  info.utcend = UtcFromDigits(b + 15);
  constexpr uint8_t kTimesOnly = 21;
  if (b[30] == kTimesOnly && b[31] == kTimesOnly) {
    info.longitude = info.latitude = info.altitude = 0;
    info.satellite = 0;
    return true;
  }
  info.satellite = static_cast<uint16_t>(10 * b[30] + b[31]);
  info.longitude = Coordinate(b + 32, 3, b + 35, b[42], 'W');
  info.latitude = Coordinate(b + 43, 2, b + 45, b[52], 'S');
  info.altitude = AltitudeTenths(b + 54) * 100;
  return true;
}

bool UtcToDateTime(uint64_t ns, UtcDateTime& out) {
  const time_t seconds = static_cast<time_t>(ns / 1000000000u);
  struct tm t {};
  if (!gmtime_r(&seconds, &t)) return false;
  const uint64_t rest = ns % 1000000000u;
  out = UtcDateTime{static_cast<uint16_t>(t.tm_year + 1900), static_cast<uint16_t>(t.tm_mon + 1),
                    static_cast<uint16_t>(t.tm_mday),        static_cast<uint16_t>(t.tm_hour),
                    static_cast<uint16_t>(t.tm_min),         static_cast<uint16_t>(t.tm_sec),
                    static_cast<uint16_t>(rest / 1000000),   static_cast<uint16_t>(rest / 1000 % 1000),
                    static_cast<uint16_t>(rest % 1000)};
  return true;
}

}  // namespace vantrel
