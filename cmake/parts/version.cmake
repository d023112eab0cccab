# The start-up update's settings (package-control address, application identifier) are read
# at start-up from config/version.json beside the program; copy the committed default there.
configure_file(${CMAKE_SOURCE_DIR}/assets/config/version.json ${CMAKE_BINARY_DIR}/config/version.json COPYONLY)
