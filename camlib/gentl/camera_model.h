// A camera's catalogue record made from its GenICam description, and the
// feature-name tables that decide which features any register map keeps.
//
// TLCamXml is the camera-level register map: right after the map is built it
// reads the identity texts and the sensor size through the camera's read
// port and derives the record image from the features present and their
// static limits and defaults. Owners copy the record image into a free
// catalogue slot; the names and resolution table the image refers to are kept
// for the library's lifetime, so the slot outlives this object safely.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "gentl/genicam_access.h"
#include "gentl/genicam_xml.h"

namespace vantrel::gentl {

// The four name tables, built on first use and never changed.
const TLNameTable& CameraNameTable();     // every camera map
const TLNameTable& GrabberNameTable();    // a frame grabber's own description
const TLNameTable& ClGrabberNameTable();  // a Camera Link frame grabber's description
const TLNameTable& InterfaceNameTable();  // a producer's interface description

// Frees the texts the catalogue records of GenTL cameras refer to; only
// the library's unload calls it, when no record is read any more.
void ReleaseRecordTexts();

// Names kept by a binning list: the map's entry names or "Skip".
constexpr size_t kMaxBinningNames = 64;
constexpr size_t kMaxLanes = 8;

class TLCamXml : public TLXml {
 public:
  // Builds the map with the camera table, then reads the identity and sensor
  // size through `read` and fills the record image. status() is S_OK only
  // when all of that succeeded.
  TLCamXml(const std::string& xml, const TLPort& read);

  std::string clsName, modelName, fpgaVersion, hardwareVersion, deviceId, userId, productionDate;
  ResolutionRow resolutions[kMaxResolutions] = {};
  std::vector<uint8_t> pixelFormats;              // pixel-format codes in the order found
  ModelSlot slot = ModelRow();                    // the catalogue record image; no factory
  std::vector<const std::string*> binningValues;  // entry names owned by the map's nodes
  std::vector<const std::string*> binningModes;
  uint32_t multiRoiInc = 64, sequencerInc = 16, ioInc = 4;  // register strides
  // Limits that the record has no field for; the camera operations use them.
  uint16_t sharpenMax = 0;
  uint8_t denoiseMax = 0;
  uint16_t tecVoltageMax = 0;
  uint32_t tecVoltageRange = 0;  // maximum x 65536 | minimum
  uint16_t voltageBiasMin = 0, voltageBiasMax = 0;

 private:
  void init(const TLPort& read);
  bool initmodel();
  void ReadPixelFormats(bool colour);
  void AddFormat(uint8_t code, uint64_t flag);
  void RawStep(unsigned depth);
  bool PackedStep(unsigned depth);  // false for a code already listed
  void Limits();
  void Presence();
  void BinningLists();

  static const std::string kSkip;
};

// Bayer order of two pattern letters (GB 0, RG 1, BG 2, GR 3); -1 for others.
int BayerPattern(char first, char second);
// The 32-bit word of feature-presence bits of a camera map.
uint32_t CapabilityWord(const TLXml& map);
// The low 8 bits of each "Lane" entry value, at most kMaxLanes.
std::vector<uint8_t> LaneList(const TLXml& map);
// The FPGA version text as a camera reports it in 12 characters, reshaped to
// dotted form ("010203040506" -> "1.2.03040506"); other lengths unchanged.
std::string ReshapeFpgaVersion(std::string text);

}  // namespace vantrel::gentl
