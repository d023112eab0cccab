# The client's per-deployment addresses and ids (package-control address, policy and share
# pages, store page, ad unit, package id) are read at start-up from config/global.json
# beside the program; copy the committed default there.
configure_file(${CMAKE_SOURCE_DIR}/assets/config/global.json ${CMAKE_BINARY_DIR}/config/global.json COPYONLY)
