# The include layering of src/ (scripts/check-layers, docs/architecture.md) as two tests: the
# check of the tree itself, and the check's own cases on fixture trees.
find_package(Python3 COMPONENTS Interpreter)
function(fish_layers_tests)
  if(FISH_BUILD_TESTS AND Python3_Interpreter_FOUND)
    add_test(NAME layers_check
             COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/check-layers ${CMAKE_SOURCE_DIR}/src)
    add_test(NAME layers_check_fixtures
             COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/layers/check_layers_test.py ${CMAKE_SOURCE_DIR})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fish_layers_tests)
