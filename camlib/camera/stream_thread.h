// Which camera's streaming thread the calling thread is. Each grab,
// pipeline, callback and event thread marks itself when it starts, so that
// operations which join those threads can refuse to run on them.
#pragma once

#include <cstdint>

namespace vantrel {

struct ICam;

enum class StreamRole : uint8_t { kNone, kGrab, kPipeline, kCallback, kEvent };

void MarkStreamThread(const ICam* cam, StreamRole role);
// kNone unless the calling thread is one of `cam`'s streaming threads.
StreamRole StreamRoleOf(const ICam* cam);

}  // namespace vantrel
