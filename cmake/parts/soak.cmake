# The soak: the fault proxy's tests link the test server; the soak's checker is a program of
# its own (tools/soakcheck.cpp); the short soak runs scripts/soak against the release-style
# programs of this build.
function(fish_soak_link_targets)
  if(TARGET soak_tests)
    target_link_libraries(soak_tests PRIVATE testserver)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fish_soak_link_targets)

add_executable(soakcheck ${CMAKE_SOURCE_DIR}/tools/soakcheck.cpp)
target_compile_options(soakcheck PRIVATE ${FISH_WARNINGS})
target_link_libraries(soakcheck PRIVATE testserver)
