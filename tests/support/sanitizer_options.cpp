// LeakSanitizer's settings for the library tests, built into each program.
// A library test loads and unloads copies of the library; clang 14's
// LeakSanitizer keeps walking the thread-local blocks of an unloaded copy
// and now and then crashes its tracer at exit ("Tracer caught signal 11").
// So thread-local storage stays out of its roots, which can only add
// reports, never hide a leak; what the dynamic linker keeps for a loaded
// copy is reachable from there alone and is not ours.
extern "C" {

__attribute__((visibility("default"), used)) const char* __lsan_default_options() { return "use_tls=0"; }

__attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:ld-linux-x86-64.so\n";
}

}  // extern "C"
