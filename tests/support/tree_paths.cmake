# Compile lines of test programs and benchmarks name the files they load by
# their place in the build tree, resolved when the program runs
# (support/tree_paths.h): an absolute folder in a macro value would make every
# checkout in another folder compile these programs again, as the compiler
# cache rewrites paths in arguments but not in macro values.

# vantrel_tree_path(var target): an expression giving the full path of
# `target`'s file, for a macro value.
function(vantrel_tree_path var target)
  set(${var} "::vantrel::test::InBuildTree(\"$<PATH:RELATIVE_PATH,$<TARGET_FILE:${target}>,${CMAKE_BINARY_DIR}>\")"
    PARENT_SCOPE)
endfunction()

# vantrel_tree_dir(var folder): the same for a folder of the build tree, or
# of the source tree with SOURCE.
function(vantrel_tree_dir var folder)
  if(ARGV2 STREQUAL "SOURCE")
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
    set(${var} "::vantrel::test::InSourceTree(\"${relative}\")" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${folder})
    set(${var} "::vantrel::test::InBuildTree(\"${relative}\")" PARENT_SCOPE)
  endif()
endfunction()

# The trees, named for every test ctest runs.
set(VANTREL_TREE_ENVIRONMENT "VANTREL_TEST_BUILD_DIR=${CMAKE_BINARY_DIR};VANTREL_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
