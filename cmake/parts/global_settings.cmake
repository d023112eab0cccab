# The client's per-deployment addresses and ids (package-control address, policy and share
# pages, store page, ad unit, package id) are read at start-up from config/global.json
# beside the program; copy the committed default there.
#
# A build with the tests gets the same file without the package-control address: the test
# programs read it too, and a case's start-up must reach only servers the case made. Their
# support names the address instead (a tripwire that fails the case which fetches it,
# tests/support/TestSandbox.h); fishclient of such a build has no update server.
set(FISH_GLOBAL_SETTINGS ${CMAKE_SOURCE_DIR}/assets/config/global.json)
if(FISH_BUILD_TESTS)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FISH_GLOBAL_SETTINGS})
  file(READ ${FISH_GLOBAL_SETTINGS} fish_global_json)
  string(JSON fish_global_json REMOVE "${fish_global_json}" mPackageControlURL)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/config/global.json CONTENT "${fish_global_json}\n" @ONLY)
else()
  configure_file(${FISH_GLOBAL_SETTINGS} ${CMAKE_BINARY_DIR}/config/global.json COPYONLY)
endif()
