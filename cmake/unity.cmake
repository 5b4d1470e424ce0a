# The library's files compile in units of up to VANTREL_CORE_UNIT_FILES files
# of one folder: most of a small file's compile is reading the headers it
# shares with its neighbours (the families, the boards, the register programs),
# which a unit reads once. The files keep the order the glob gives them, unit
# after unit, so their objects' initialisers run in the order they did when
# each file was a unit of its own.
#
# A unit names its files relative to the library's folder, which is on the
# include path (CMake's own unity build writes absolute paths), so a clone in
# another folder hits the compiler cache an earlier one filled; a unit is
# written only when its list changes, so configuring again rebuilds nothing.
#
# What a file declares is seen by the files after it in its unit. A clash of
# names stops the compile; what reaches the next file silently does not, so a
# file whose text goes on acting past its end closes its unit: a using
# directive or declaration at namespace scope (column 0, the project's
# format), a macro it leaves defined, a pragma that changes diagnostics, code
# generation or target. A file marked VANTREL_APART compiles on its own; one
# marked VANTREL_UNIT_BEGINS begins a unit, apart from the files before it;
# a file whose compile options differ from its neighbours' begins one too.
# VANTREL_CORE_UNIT_FILES=1 compiles every file on its own.
if(NOT DEFINED VANTREL_CORE_UNIT_FILES)
  # Most runs end at a file that closes them long before this (two units in
  # three hold two to five files); 16 shares the few long runs out in two.
  set(VANTREL_CORE_UNIT_FILES 16)
endif()

# Whether SOURCE's text acts on what follows it: the result in VARIABLE.
function(vantrel_unit_closer source variable)
  file(STRINGS ${source} lines REGEX
    "^(using [^=]*;|#[ \t]*(define|undef)[ \t]|#[ \t]*pragma[ \t]+(clang|GCC)[ \t]+(diagnostic|target|optimize|push_options|pop_options))")
  set(defined "")
  set(closes OFF)
  set(pushed 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^using ")
      set(closes ON)
    elseif(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z0-9_]+)")
      list(APPEND defined ${CMAKE_MATCH_1})
    elseif(line MATCHES "^#[ \t]*undef[ \t]+([A-Za-z0-9_]+)")
      list(REMOVE_ITEM defined ${CMAKE_MATCH_1})
    elseif(line MATCHES "diagnostic[ \t]+push")
      math(EXPR pushed "${pushed} + 1")
    elseif(line MATCHES "diagnostic[ \t]+pop")
      math(EXPR pushed "${pushed} - 1")
    elseif(pushed EQUAL 0)
      set(closes ON)
    endif()
  endforeach()
  if(defined)
    set(closes ON)
  endif()
  set(${variable} ${closes} PARENT_SCOPE)
endfunction()

# Replaces the .cpp files in the list SOURCES_VARIABLE names (absolute paths
# under this folder) by the units that hold them. A run is the files of one
# folder and one set of options up to a file that closes it; it is shared out
# evenly among as few units as hold it.
function(vantrel_core_units sources_variable)
  set(result "")
  set(run "")
  set(run_folder "")
  set(run_options "")
  foreach(source IN LISTS ${sources_variable})
    get_filename_component(folder ${source} DIRECTORY)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    get_source_file_property(apart ${source} VANTREL_APART)
    get_source_file_property(begins ${source} VANTREL_UNIT_BEGINS)
    if(VANTREL_CORE_UNIT_FILES LESS_EQUAL 1)
      set(apart ON)
    endif()
    if(run AND (apart OR begins OR NOT folder STREQUAL run_folder OR NOT options STREQUAL run_options))
      vantrel_core_write_units("${run}" "${run_options}" units)
      list(APPEND result ${units})
      set(run "")
    endif()
    if(apart)
      list(APPEND result ${source})
      continue()
    endif()
    list(APPEND run ${source})
    set(run_folder ${folder})
    set(run_options "${options}")
    vantrel_unit_closer(${source} closes)
    if(closes)
      vantrel_core_write_units("${run}" "${run_options}" units)
      list(APPEND result ${units})
      set(run "")
    endif()
  endforeach()
  if(run)
    vantrel_core_write_units("${run}" "${run_options}" units)
    list(APPEND result ${units})
  endif()
  set(${sources_variable} ${result} PARENT_SCOPE)
endfunction()

# Writes the units of RUN (units/ in the build folder), each named after its
# first file; the list of their paths (or the one file of a run of one) in
# VARIABLE.
function(vantrel_core_write_units run options variable)
  list(LENGTH run total)
  if(total EQUAL 1)
    set(${variable} ${run} PARENT_SCOPE)
    return()
  endif()
  math(EXPR unit_count "(${total} + ${VANTREL_CORE_UNIT_FILES} - 1) / ${VANTREL_CORE_UNIT_FILES}")
  set(units "")
  set(text "")
  set(position 0)
  set(index 0)
  set(first "")
  foreach(source IN LISTS run)
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    if(NOT first)
      set(first ${relative})
    endif()
    string(APPEND text "#include \"${relative}\"\n")
    math(EXPR position "${position} + 1")
    # Unit k ends at file ceil(total x (k + 1) / unit_count).
    math(EXPR end "(${total} * (${index} + 1) + ${unit_count} - 1) / ${unit_count}")
    if(position EQUAL end)
      string(REGEX REPLACE "\\.cpp$" "" name ${first})
      string(REPLACE "/" "__" name ${name})
      set(path ${CMAKE_CURRENT_BINARY_DIR}/units/${name}.cpp)
      # Written only when the text changes, so configuring again rebuilds nothing.
      file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
      if(options)
        set_source_files_properties(${path} PROPERTIES COMPILE_OPTIONS "${options}")
      endif()
      list(APPEND units ${path})
      math(EXPR index "${index} + 1")
      set(text "")
      set(first "")
    endif()
  endforeach()
  set(${variable} ${units} PARENT_SCOPE)
endfunction()
