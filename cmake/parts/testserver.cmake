# fishtestserver: the local stand-in for the client's servers (testserver/). Its sources but main.cpp form
# the library testserver, which the test server's own tests link as well; the program hosts
# the build's resource tree (resources/ beside it), so it is built after the bundles.

file(GLOB FISH_TESTSERVER_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/testserver/*.cpp ${CMAKE_SOURCE_DIR}/testserver/*.h)
list(FILTER FISH_TESTSERVER_SOURCES EXCLUDE REGEX "/testserver/main\\.cpp$")
add_library(testserver ${FISH_LIBRARY_TYPE} ${FISH_TESTSERVER_SOURCES})
target_compile_options(testserver PRIVATE ${FISH_WARNINGS})
target_include_directories(testserver PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(testserver PUBLIC game)
# The HTTP side is cpp-httplib (Debian libcpp-httplib-dev), a compiled library: its flags
# come from pkg-config so that the header matches the build of the library.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(testserver PRIVATE PkgConfig::CPP_HTTPLIB)
if(FISH_SHARED_LIBS)
  target_link_libraries(testserver INTERFACE "$<LINK_ONLY:PkgConfig::CPP_HTTPLIB>")
endif()

add_executable(fishtestserver ${CMAKE_SOURCE_DIR}/testserver/main.cpp)
target_compile_options(fishtestserver PRIVATE ${FISH_WARNINGS})
target_link_libraries(fishtestserver PRIVATE testserver)

function(fish_testserver_link_targets)
  if(TARGET bundles)
    add_dependencies(fishtestserver bundles)
  endif()
  if(TARGET tables)
    add_dependencies(fishtestserver tables)
  endif()
  # The tests host the build's resource tree and run the program as a child.
  if(TARGET testserver_tests)
    target_link_libraries(testserver_tests PRIVATE testserver)
    add_dependencies(testserver_tests fishtestserver)
  endif()
  # The ground rankings' fills run against the web API in-process.
  if(TARGET grounds_tests)
    target_link_libraries(grounds_tests PRIVATE testserver)
  endif()
  # The pearl exchange window's tests exchange against the web API in-process.
  if(TARGET minigames_tests)
    target_link_libraries(minigames_tests PRIVATE testserver)
  endif()
  # The room server's tests drive its tables and ports in-process.
  if(TARGET testserver_room_tests)
    target_link_libraries(testserver_room_tests PRIVATE testserver)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fish_testserver_link_targets)
