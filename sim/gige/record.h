// The simulated GigE camera's side of the wire: its self-description record
// written field by field, and a plain description of a working camera.
// Written independently of the library's reader, so tests of the reader
// catch its faults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::gigesim {

struct Para {
  uint32_t code;
  int32_t min, max, def;
};

struct Res {
  uint32_t width, height, fps, binning, fifth;
};

struct Record {
  uint8_t version = 4;
  std::string sid, sn, name, pdate = "20240131", model = "GCMOS01200KPA", oem = "GigECam", fwver = "1.0", hwver = "2.0",
                             fpgaver = "3.0", mcuver = "4.0";
  uint8_t mac[6] = {0x02, 0, 0, 0, 0, 1};
  uint64_t flags = (uint64_t{1} << 1) | (uint64_t{1} << 31);  // CMOS, RAW8
  uint32_t flags2 = 0;
  float xpixsz = 3.75f, ypixsz = 3.75f;
  uint8_t ioctrol = 0, bayer = 1, hsize = 0, defres = 0, deffmt = 0;
  uint16_t cmdPort = 59019, streamPort = 59020;
  std::vector<uint32_t> flash;
  uint32_t flashErase = 65536;
  std::vector<Res> res = {{1280, 960, 30, 1, 1}, {640, 480, 60, 2, 2}};
  std::vector<Para> paras = {{11, 1, 1000000, 10000}, {12, 100, 400, 100}, {15, 0, 3, 1}};
  std::vector<std::pair<uint16_t, int16_t>> frameinfo;
  double tsclock = 1.0;
  std::vector<uint8_t> formats = {0}, defFormats = {0};
  std::vector<uint16_t> ispoffset, list2;  // list2: version 2 and later
  uint32_t eeprom = 0;                     // EEPROM bytes; 0: none
  uint32_t extrabytes = 0;                 // trailer bytes behind each frame's image
  uint8_t textCapacity = 64;               // the capacity each text field declares
  bool magic = true;
};

// The record in its wire form (the bytes behind the 4-byte "XWB" header).
std::vector<uint8_t> Encode(const Record& r);
// A whole discovery reply: "X", "W", 0, "B" and the record.
std::vector<uint8_t> Reply(const Record& r);

}  // namespace vantrel::gigesim
