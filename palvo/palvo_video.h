#pragma once
#include <cstdint>

// Video files written from the application's recording: 24-bit frames with
// rows padded to 4 bytes, bottom row first and blue first, as the camera
// libraries pull them. ".mp4" files hold MPEG-4 video, every other name an
// AVI file with MJPG frames. Frames of odd width or height are stored
// without their last column or row, as the codecs need even sizes. Each
// frame takes the place its time stamp gives it in the file's whole frame
// rate (one of its own at least) and shows until the next one's; the
// encoding runs on a thread of its own.

namespace palvo_video {
// A writer for frames of this size, or null when the size is unusable or the
// file cannot be made (the MPEG-4 codec holds sides below 8192). A frame
// rate below 1 is taken as 25.
void* open(int width, int height, int framesPerSecond, const char* utf8Path);
// Copies the frame into the writer's queue and returns at once; every frame
// reaches the file unless the encoder has fallen so far behind that the
// queue is full, when the frame is left out and counted (the close tells
// how many on the standard error). False when the file has failed.
bool write(void* video, const void* frame, int64_t milliseconds);
// Ends the recording at this moment: the last frame shows until then. When
// more than a moment's encoding is left, the writer's thread finishes the
// file after the return (and the library's unloading waits for it).
void close(void* video);
}  // namespace palvo_video
