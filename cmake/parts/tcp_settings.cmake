# The TCP kit's settings (byte maps and validation key shared with the server) are read at
# start-up from config/tcp.json beside the program; copy the committed default there.
configure_file(${CMAKE_SOURCE_DIR}/assets/config/tcp.json ${CMAKE_BINARY_DIR}/config/tcp.json COPYONLY)
# The test server's lobby content is read from config/testserver/lobby.json beside it.
configure_file(${CMAKE_SOURCE_DIR}/assets/config/testserver/lobby.json
               ${CMAKE_BINARY_DIR}/config/testserver/lobby.json COPYONLY)
