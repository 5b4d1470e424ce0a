target_sources(vantrel_core PRIVATE
  host/clock.cpp
  host/cpuid.cpp
  host/debug_output.cpp
  host/power.cpp
  host/registry.cpp
  host/sysinfo.cpp
  host/wtext.cpp
)
