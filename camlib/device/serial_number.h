// The camera's serial number, kept in the 32 bytes that follow the defect
// table in the device's defect memory. Two forms are in use: the full one of
// 31 characters (two capital letters, a date and time "yymmddhhmmss", then 17
// digits or capital letters) and a short one of 9 to 30 characters that
// starts with two characters and a date "yymmdd".
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

constexpr size_t kSerialField = 32;    // bytes of the field, terminator included
constexpr int kSerialFullLength = 31;  // the full form; no terminator in the field

// The serial number's length (31, or 9 to 30) or 0 when the text is not a
// serial number. Reads at most 31 characters: the text need not be terminated.
int ValidateSN(const char* text);

// The serial number behind the defect table of a defect-memory image: the
// image must start with a block length L above 8 and the generation byte '2'
// and hold L + 32 bytes. Returns the length as ValidateSN does; when it is
// positive, `out` holds the text and its terminator.
int SerialFromDefectMemory(const uint8_t* image, size_t size, char (&out)[kSerialField]);

}  // namespace vantrel
