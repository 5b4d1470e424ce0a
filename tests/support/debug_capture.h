// Collects the lines that reach the debugger output while it lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/debug_output.h"

namespace vantrel::test {

class DebugCapture {
 public:
  DebugCapture() { host::SetDebugOutputCapture(&DebugCapture::Take, this); }
  ~DebugCapture() { host::SetDebugOutputCapture(nullptr, nullptr); }
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }
  // The message part of each line, without time stamp, thread and newline.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const std::string& line : lines()) {
      const size_t at = line.find("][");
      const size_t end = line.find(']', at + 2);
      out.push_back(line.substr(end + 1, line.size() - end - 2));
    }
    return out;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
  }

 private:
  static void Take(void* self, const char* line) {
    auto* capture = static_cast<DebugCapture*>(self);
    std::lock_guard<std::mutex> lock(capture->mutex_);
    capture->lines_.emplace_back(line);
  }
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace vantrel::test
