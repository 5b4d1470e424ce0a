// Loads like a camera library but exports no prefix.
extern "C" __attribute__((visibility("default"))) int NoPrefixMarker() { return 1; }
