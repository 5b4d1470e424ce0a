target_sources(vantrel_core PRIVATE
  api/banner.cpp
  api/cpu_policy.cpp
  api/dllcfg.cpp
  api/exports_identity.cpp
  api/library.cpp
  api/trace.cpp
)
