#pragma once
// Video files written from the application's recording: 24-bit frames with
// rows padded to 4 bytes, bottom row first and blue first, as the camera
// libraries pull them. ".mp4" files hold MPEG-4 video, every other name an
// AVI file with MJPG frames. Frames of odd width or height are stored
// without their last column or row, as the codecs need even sizes.

namespace palvo_video {
// A writer for frames of this size, or null when the size is unusable or the
// file cannot be made. A frame rate below 1 is taken as 25.
void* open(int width, int height, int framesPerSecond, const char* utf8Path);
bool write(void* video, const void* frame);
void close(void* video);
}  // namespace palvo_video
