# Turns the test list of one test program into ctest entries: one entry per
# test suite ("<folder>.<Suite>", the tests of every instantiation of the suite
# together), run in one process in a random order of its own. A suite named in
# the folder's SHARDS file ("<Suite> <shards>" per line) is split into that many
# entries ("<folder>.<Suite>.<i>of<n>") that ctest runs side by side.
#
# Run by ctest before it runs the tests (the program's test list may change with
# every build), as
#   include(suite_tests.cmake)
#   orva_suite_tests(EXECUTABLE <program> PREFIX <folder> CTEST_FILE <out>
#                    TIMEOUT <seconds per test> SHARDS_FILE <file>
#                    ENVIRONMENT <list>)
# and the entries are read from <out>.

function(orva_quote out value)
  set(eq "=")
  while(value MATCHES "\\]${eq}\\]")
    string(APPEND eq "=")
  endwhile()
  set(${out} "[${eq}[${value}]${eq}]" PARENT_SCOPE)
endfunction()

function(orva_suite_tests)
  cmake_parse_arguments(arg "" "EXECUTABLE;PREFIX;CTEST_FILE;TIMEOUT;SHARDS_FILE" "ENVIRONMENT" ${ARGN})

  execute_process(COMMAND "${arg_EXECUTABLE}" --gtest_list_tests
    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors TIMEOUT 300)
  if(NOT result EQUAL 0)
    # An entry that fails and shows why, instead of tests that silently vanish.
    orva_quote(exe "${arg_EXECUTABLE}")
    file(WRITE "${arg_CTEST_FILE}"
      "add_test(${arg_PREFIX}.LIST_FAILED ${exe} --gtest_list_tests)\n")
    message(WARNING "${arg_EXECUTABLE} --gtest_list_tests failed (${result}): ${errors}")
    return()
  endif()

  # Suite lines stand at the start of a line ("Inst/Suite." with an optional
  # comment), test lines are indented below them.
  set(keys "")
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(key "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ")
      if(key)
        math(EXPR count_${key} "${count_${key}} + 1")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "^([^ #]+)\\.")
      continue()
    endif()
    set(suite "${CMAKE_MATCH_1}")
    # Typed suites end in "/<index>"; an instantiation puts "<name>/" before.
    string(REGEX REPLACE "/[0-9]+$" "" base "${suite}")
    string(REGEX REPLACE "^.*/" "" base "${base}")
    set(key "${base}")
    if(NOT DEFINED count_${key})
      list(APPEND keys "${key}")
      set(count_${key} 0)
      set(filter_${key} "")
    endif()
    if(filter_${key})
      string(APPEND filter_${key} ":")
    endif()
    string(APPEND filter_${key} "${suite}.*")
  endforeach()

  set(shards_of "")
  if(arg_SHARDS_FILE AND EXISTS "${arg_SHARDS_FILE}")
    file(STRINGS "${arg_SHARDS_FILE}" shard_lines REGEX "^[A-Za-z_][A-Za-z0-9_]* +[0-9]+ *$")
    foreach(l IN LISTS shard_lines)
      string(REGEX MATCH "^([A-Za-z0-9_]+) +([0-9]+)" _ "${l}")
      set(shards_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endforeach()
  endif()

  orva_quote(exe "${arg_EXECUTABLE}")
  set(script "")
  foreach(key IN LISTS keys)
    set(n "${count_${key}}")
    if(n EQUAL 0)
      continue()
    endif()
    set(shards 1)
    if(DEFINED shards_${key})
      set(shards "${shards_${key}}")
    endif()
    if(shards GREATER n)
      set(shards "${n}")
    endif()
    if(shards LESS 1)
      set(shards 1)
    endif()
    # Each test has the time-out of a single test (the test program's own
    # watchdog names a test that hangs); the entry as a whole gets the sum.
    math(EXPR per_entry "(${n} + ${shards} - 1) / ${shards}")
    math(EXPR timeout "${arg_TIMEOUT} * ${per_entry}")
    orva_quote(filter "--gtest_filter=${filter_${key}}")
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
      set(env ${arg_ENVIRONMENT} "ORVA_TEST_TIMEOUT=${arg_TIMEOUT}")
      if(shards EQUAL 1)
        set(name "${arg_PREFIX}.${key}")
      else()
        math(EXPR number "${i} + 1")
        set(name "${arg_PREFIX}.${key}.${number}of${shards}")
        list(APPEND env "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${i}")
      endif()
      orva_quote(qname "${name}")
      orva_quote(qenv "${env}")
      # ctest starts the entries it knows as long first: those of the SHARDS
      # file before its measured run times exist (a fresh clone has none), the
      # rest by those times.
      set(cost "")
      if(DEFINED shards_${key})
        set(cost "COST 100")
      endif()
      string(APPEND script
        "add_test(${qname} ${exe} ${filter} --gtest_shuffle)\n"
        "set_tests_properties(${qname} PROPERTIES TIMEOUT ${timeout} ${cost} ENVIRONMENT ${qenv})\n")
    endforeach()
  endforeach()
  file(WRITE "${arg_CTEST_FILE}" "${script}")
endfunction()
