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
# What a file declares is seen by the files after it in its unit, and a name
# that meets another can change a call silently (two file-local helpers of
# one name become overloads). So a file whose text goes on acting past its
# end closes its unit: a using directive or declaration at namespace scope
# (column 0, the project's format), a macro it leaves defined, a pragma that
# changes diagnostics, code generation or target. Within what is left,
# scripts/check_units.py begins a unit at every file that would meet a name
# declared by a file before it in the unit, or by a header only that one
# reads, and the configure fails if it cannot run. A file marked VANTREL_APART
# compiles on its own; one marked VANTREL_UNIT_BEGINS begins a unit, apart
# from the files before it; a file whose compile options differ from its
# neighbours' begins one too. VANTREL_CORE_UNIT_FILES=1 compiles every file on
# its own.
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
# folder and one set of options up to a file that closes it;
# scripts/check_units.py shares it out into units, beginning one wherever a
# file would meet a name of a file before it in the unit (see there), and
# sharing a long stretch evenly among as few units as hold it. Without Python
# the files of a run compile on their own.
function(vantrel_core_units sources_variable)
  set(result "")
  set(runs "")
  set(run_count 0)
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
      vantrel_core_add_run()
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
      vantrel_core_add_run()
    endif()
  endforeach()
  if(run)
    vantrel_core_add_run()
  endif()

  set(folder ${CMAKE_CURRENT_BINARY_DIR}/units)
  file(CONFIGURE OUTPUT ${folder}/runs.list CONTENT "${runs}" @ONLY)
  find_program(VANTREL_PYTHON NAMES python3 python)
  set(unit_lines "")
  if(VANTREL_PYTHON)
    execute_process(COMMAND ${VANTREL_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/check_units.py
      --split ${folder}/runs.list ${folder}/units.list ${VANTREL_CORE_UNIT_FILES}
      RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "scripts/check_units.py could not share the library's files out:\n${errors}")
    endif()
    file(STRINGS ${folder}/units.list unit_lines)
  else()
    message(STATUS "No Python: the library's files compile on their own")
  endif()

  # Each run's placeholder in RESULT becomes its units, in their order.
  foreach(line IN LISTS unit_lines)
    string(REPLACE "|" ";" members "${line}")
    list(POP_FRONT members index)
    list(LENGTH members total)
    if(total EQUAL 1)
      list(APPEND run_${index} ${members})
      continue()
    endif()
    set(text "")
    set(first "")
    foreach(source IN LISTS members)
      file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${source})
      if(NOT first)
        set(first ${relative})
      endif()
      string(APPEND text "#include \"${relative}\"\n")
    endforeach()
    string(REGEX REPLACE "\\.cpp$" "" name ${first})
    string(REPLACE "/" "__" name ${name})
    set(path ${folder}/${name}.cpp)
    # Written only when the text changes, so configuring again rebuilds nothing.
    file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
    list(GET members 0 source)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(options)
      set_source_files_properties(${path} PROPERTIES COMPILE_OPTIONS "${options}")
    endif()
    list(APPEND run_${index} ${path})
  endforeach()
  set(sources "")
  foreach(source IN LISTS result)
    if(source MATCHES "^run:([0-9]+)$")
      set(index ${CMAKE_MATCH_1})
      if(DEFINED run_${index})
        list(APPEND sources ${run_${index}})
      else()
        list(APPEND sources ${run_files_${index}})
      endif()
    else()
      list(APPEND sources ${source})
    endif()
  endforeach()
  set(${sources_variable} ${sources} PARENT_SCOPE)
endfunction()

# Ends the run of vantrel_core_units: a run of one file stays that file, a
# longer one becomes a line of runs.list and a placeholder in the result.
macro(vantrel_core_add_run)
  list(LENGTH run run_length)
  if(run_length EQUAL 1)
    list(APPEND result ${run})
  else()
    string(REPLACE ";" "|" run_line "${run}")
    string(APPEND runs "${run_count}|${run_line}\n")
    list(APPEND result run:${run_count})
    set(run_files_${run_count} ${run})
    math(EXPR run_count "${run_count} + 1")
  endif()
  set(run "")
endmacro()

# The configure shares the files out by what they declare when it runs; a
# file edited since could meet another of its unit. Before TARGET compiles,
# its units are checked again against the files as they are now, which fails
# the build until a configure shares them out anew.
function(vantrel_core_check_units target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/check_units.py)
  if(NOT VANTREL_PYTHON)
    return()
  endif()
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${PROJECT_SOURCE_DIR}/include/*.h)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/units)
  add_custom_command(OUTPUT ${folder}/checked.stamp
    COMMAND ${VANTREL_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/check_units.py ${folder}/units.list
    COMMAND ${CMAKE_COMMAND} -E touch ${folder}/checked.stamp
    DEPENDS ${inputs} ${folder}/units.list ${PROJECT_SOURCE_DIR}/scripts/check_units.py
    COMMENT "Checking that the library's units still hold files that cannot change one another (else configure again)"
    VERBATIM)
  add_custom_target(${target}_units DEPENDS ${folder}/checked.stamp)
  add_dependencies(${target} ${target}_units)
endfunction()
