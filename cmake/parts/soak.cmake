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

# The short soak: three minutes against the fault proxy with a fixed seed (room for a second
# pass after a first one whose step ran into its 120 s bound and recovered), on this build's own
# programs (in ./test the sanitizer build, so a leak or an error of the client fails it too).
# Its files go to a temporary folder, kept and named only when it fails. The sanitizer's
# allocator holds freed memory back (its quarantine), so there the memory check allows 50%
# growth over the three minutes; the release soaks keep the 10%.
if(FISH_BUILD_TESTS)
  add_test(NAME Soak.ShortWithFixedSeed
    COMMAND bash -c "out=$(mktemp -d \"\${TMPDIR:-/tmp}/fishsoak.XXXXXX\") || exit 1; FISH_SOAK_BUILD='${CMAKE_BINARY_DIR}' FISH_SOAK_MEMORY_GROWTH=0.5 FISH_SOAK_OUT=\"$out\" '${CMAKE_SOURCE_DIR}/scripts/soak' 3 7; rc=$?; if [ $rc -eq 0 ]; then rm -rf \"$out\"; else echo \"soak: its files are kept in $out\"; tail -n 40 \"$out/client.log\"; fi; exit $rc")
  set_tests_properties(Soak.ShortWithFixedSeed PROPERTIES TIMEOUT 1200 LABELS soak)
endif()
