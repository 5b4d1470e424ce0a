target_sources(vantrel_core PRIVATE
  host/clock.cpp
  host/debug_output.cpp
  host/wtext.cpp
)
