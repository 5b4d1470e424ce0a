target_sources(vantrel_core PRIVATE
  api/trace.cpp
  api/exports_identity.cpp
  api/library.cpp
)
