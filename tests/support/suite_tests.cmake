# Run by ctest before the tests (a TEST_INCLUDE_FILES script): lists the
# cases of one gtest program and adds one test per batch of at most `batch`
# cases of the same suite, each batch one process. A process per case pays
# the program's and the sanitizer's start-up for every case; a whole program
# in one process grows without bound under ThreadSanitizer. Cases of one
# suite share a process, so a batch also checks that they leave each other
# nothing behind.
#
# vantrel_add_suite_tests(program label batch alone large timeout out environment...)
# writes the add_test calls to `out`. Suites whose name matches the regular
# expression `alone` keep one case per process; tests whose name (program:
# suite) matches `large` need gigabytes, and share a lock so that no two of
# them run at once.
function(vantrel_add_suite_tests program label batch alone large timeout out)
  # The environment, named here: inside the macro below ${ARGN} would be the
  # macro's own (empty) arguments.
  set(environment "${ARGN}")
  execute_process(COMMAND "${program}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT ${timeout})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${listing}")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")

  set(batch_all ${batch})
  set(script "")
  set(suite "")
  set(cases "")
  # Appends the tests of the suite read so far, in batches.
  macro(flush_suite)
    set(batch ${batch_all})
    if(alone AND suite MATCHES "${alone}")
      set(batch 1)
    endif()
    list(LENGTH cases count)
    if(count GREATER 0)
      set(part 0)
      set(index 0)
      set(filter "")
      foreach(case IN LISTS cases)
        string(APPEND filter ":${suite}.${case}")
        math(EXPR index "${index} + 1")
        math(EXPR left "${index} % ${batch}")
        if(left EQUAL 0 OR index EQUAL count)
          math(EXPR part "${part} + 1")
          set(name "${label}:${suite}")
          if(batch EQUAL 1)
            string(APPEND name ".${case}")
          elseif(count GREATER batch)
            string(APPEND name "#${part}")
          endif()
          string(SUBSTRING "${filter}" 1 -1 filter)
          string(APPEND script "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n")
          string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES LABELS ${label} ENVIRONMENT [==[${environment}]==])\n")
          if(large AND "${label}:${suite}" MATCHES "${large}")
            string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES RESOURCE_LOCK large_memory)\n")
          endif()
          set(filter "")
        endif()
      endforeach()
    endif()
    set(cases "")
  endmacro()

  foreach(line IN LISTS lines)
    if(line MATCHES "^Running main\\(\\)" OR line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^  ([^ ]+)")
      # A case; parameterised ones carry "  # GetParam() = ..." after the name.
      list(APPEND cases "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^ ]+)\\.")
      set(next "${CMAKE_MATCH_1}")  # flush_suite's own matches overwrite CMAKE_MATCH_1
      flush_suite()
      set(suite "${next}")
    endif()
  endforeach()
  flush_suite()
  file(WRITE "${out}" "${script}")
endfunction()
