// The fuzz targets that run on Qt's libraries: how AddressSanitizer records
// their allocations.
//
// AddressSanitizer keeps every distinct allocation and release stack it
// records for the rest of the process. Qt's libraries keep no frame
// pointers, so beyond the frame that called malloc or free the fast
// unwinder reads whatever those registers held: a few hundred of the stacks
// of each input were new, and the store grew by kilobytes an input, its
// look-ups slowing, until a long run ran out of memory. The caller's frame
// is all that is true of them; a finding is replayed with a longer context
// (ASAN_OPTIONS=malloc_context_size=30) to see more, and a report's own
// stack is unwound in full as before.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "malloc_context_size=2";
}
