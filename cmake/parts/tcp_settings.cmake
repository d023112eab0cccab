# The TCP kit's settings (byte maps and validation key shared with the server) are read at
# start-up from config/tcp.json beside the program; copy the committed default there.
configure_file(${CMAKE_SOURCE_DIR}/assets/config/tcp.json ${CMAKE_BINARY_DIR}/config/tcp.json COPYONLY)
