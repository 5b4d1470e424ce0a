# Writes a model group's two lists from its model headers, so that a new
# model's header is all the lists need:
#   model_entries.h       the headers that place entries in the group's
#                         catalogue (kCatalogue) and the lists themselves
#                         (VANTREL_MODEL_ENTRIES), for catalogue_rows.cpp;
#   model_sim_profiles.h  the headers that hold simulator profiles
#                         (kSimProfiles) and their lists
#                         (VANTREL_MODEL_SIM_PROFILES), for sim_profiles.cpp.
# A list is named by the namespace it is declared in: the last
# `namespace [vantrel::]groupNN::name {` line above it. The catalogue's order
# is the entries' places, not this one; the headers come in file-name order.
# A file is written only when its text changes.
#
#   cmake -DGROUP=group01 -DSOURCE=<folder of the group> -DOUT=<folder> -P group_lists.cmake
file(GLOB headers RELATIVE ${SOURCE} ${SOURCE}/*.h)
list(SORT headers)

set(entry_includes "")
set(entries "")
set(profile_includes "")
set(profiles "")
foreach(header IN LISTS headers)
  file(STRINGS ${SOURCE}/${header} lines
    REGEX "^namespace (vantrel::)?${GROUP}::[a-z0-9_]+ {|^inline constexpr ((modelrows::)?Placed kCatalogue|SimProfile kSimProfiles)\\[\\]")
  set(space "")
  set(has_entries OFF)
  set(has_profiles OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "^namespace (vantrel::)?(${GROUP}::[a-z0-9_]+) {")
      set(space "vantrel::${CMAKE_MATCH_2}")
    elseif(space STREQUAL "")
      message(FATAL_ERROR "${header}: a list outside a namespace of ${GROUP}")
    elseif(line MATCHES "kCatalogue")
      string(APPEND entries " \\\n    ${space}::kCatalogue,")
      set(has_entries ON)
    else()
      string(APPEND profiles " \\\n    vantrel::SimRowsOf(${space}::kSimProfiles),")
      set(has_profiles ON)
    endif()
  endforeach()
  if(has_entries)
    string(APPEND entry_includes "#include \"models/${GROUP}/${header}\"\n")
  endif()
  if(has_profiles)
    string(APPEND profile_includes "#include \"models/${GROUP}/${header}\"\n")
  endif()
endforeach()
# The lists are macro arguments: no comma after the last.
string(REGEX REPLACE ",$" "" entries "${entries}")
string(REGEX REPLACE ",$" "" profiles "${profiles}")

set(made "// Made by the build from the headers of models/${GROUP}/ (camlib/models/group_lists.cmake).")
function(write_if_changed path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()
write_if_changed(${OUT}/model_entries.h "${made}
#pragma once

${entry_includes}
#define VANTREL_MODEL_ENTRIES${entries}
")
write_if_changed(${OUT}/model_sim_profiles.h "${made}
#pragma once

#include \"device/sim_profile.h\"
${profile_includes}
#define VANTREL_MODEL_SIM_PROFILES${profiles}
")
