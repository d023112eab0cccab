# The hostile-numbers run (scripts/extreme): the client walks every window against a test
# server whose replies carry limit values in every integer field, on this build's own
# programs (in ./test the sanitizer build, so an overflow or a bad access fails it). Six
# seeds at once, three with every field replaced and three with a quarter of them; the
# logs of a failed seed are kept and named.
if(FISH_BUILD_TESTS)
  add_test(NAME Extreme.LimitValuesFixedSeeds
    COMMAND bash -c "base=$(mktemp -d \"\${TMPDIR:-/tmp}/fishextreme.XXXXXX\") || exit 1; pids=(); for run in '1 1' '2 1' '3 1' '4 0.25' '5 0.25' '6 0.25'; do set -- $run; FISH_EXTREME_BUILD='${CMAKE_BINARY_DIR}' FISH_EXTREME_OUT=\"$base/seed-$1\" '${CMAKE_SOURCE_DIR}/scripts/extreme' $1 $2 > \"$base/seed-$1.txt\" 2>&1 & pids+=($!); done; rc=0; for p in \"\${pids[@]}\"; do wait $p || rc=1; done; cat \"$base\"/seed-*.txt; if [ $rc -eq 0 ]; then rm -rf \"$base\"; else echo \"extreme: the runs' files are kept in $base\"; fi; exit $rc")
  set_tests_properties(Extreme.LimitValuesFixedSeeds PROPERTIES TIMEOUT 1200 LABELS extreme)
endif()
