#pragma once
// The vendor extension unit of the video-class cameras that carry one. Items
// (automatic exposure and its target and rectangle, white-balance mode and
// gains) go to the first unit; raw sensor registers to the second. Each
// request is a UVCIOC_CTRL_QUERY on the capture node, bounded by the length
// the device reports for the control. The model classes (xu_models.h) turn
// gain, exposure and flips into their sensor's registers through the hooks.

#include <cstdint>

#include "nerilux.h"

class VideoDevice;

class OXSCMOSXU {
 public:
  virtual ~OXSCMOSXU() = default;
  virtual HRESULT getRange(int item, int* min, int* max, int* def) = 0;
  virtual HRESULT setValue(int item, int value) = 0;
  virtual void getValue(int item, int* value) = 0;
};

class OXSCMOSXUV4L2 : public OXSCMOSXU {
 public:
  // Items of getRange, setValue and getValue.
  enum Item : int {
    kItemGain = 5,
    kItemExposure = 6,
    kItemAutoExposure = 7,
    kItemExposureTarget = 8,
    kItemAeLeft = 9,
    kItemAeTop = 10,
    kItemAeRight = 11,
    kItemAeBottom = 12,
    kItemWbMode = 13,
    kItemWbRed = 18,
    kItemWbGreen = 19,
    kItemWbBlue = 20,
    kItemVFlip = 21,
    kItemHFlip = 22
  };

  HRESULT getRange(int item, int* min, int* max, int* def) override;
  HRESULT setValue(int item, int value) override;
  void getValue(int item, int* value) override;

  // The device's extension units in descriptor order: the first becomes the
  // item unit, the second the register unit.
  void findXuNodes(VideoDevice* device, const uint8_t* units, int count);
  // Frame geometry of the current resolution and the largest one, with the
  // default automatic-exposure rectangle.
  void setGeometry(int width, int height, int maxWidth, int maxHeight, const int16_t rect[4]);

  HRESULT readReg8(int address, void* out);
  HRESULT readReg16(int address, void* out);
  HRESULT writeReg8(int address, int value);
  HRESULT writeReg16(int address, int value);

 protected:
  virtual HRESULT getModelRange(int, int*, int*, int*) { return NX_E_INVALIDARG; }
  virtual HRESULT setModelValue(int, int) { return NX_E_INVALIDARG; }
  virtual HRESULT getModelValue(int, int*) { return NX_E_INVALIDARG; }

  // The sensor's exposure block (selector 13 of the item unit).
  HRESULT getBlock(void* data, uint16_t size);
  HRESULT setBlock(const void* data, uint16_t size);

 private:
  HRESULT query(int node, uint8_t selector, bool set, void* data, uint16_t size, uint16_t* got);
  HRESULT getItem(uint8_t selector, void* data, uint16_t size, uint16_t* got = nullptr) {
    return query(m_node1, selector, false, data, size, got);
  }
  HRESULT setItem(uint8_t selector, const void* data, uint16_t size) {
    return query(m_node1, selector, true, const_cast<void*>(data), size, nullptr);
  }
  HRESULT selectRegister(uint8_t selector, int address);
  void sendRect();

  VideoDevice* m_device = nullptr;
  int m_node1 = -1;
  int m_node2 = -1;
  int m_width = 0;
  int m_height = 0;
  int m_maxWidth = 0;
  int m_maxHeight = 0;
  int16_t m_rect[4] = {};
};
