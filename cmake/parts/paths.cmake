# pathc and the fish path file: assets/paths/NormalPathData.tsv (text form) is compiled into
# the build's resource tree as resources/NormalPathData, the file a resource host serves into
# the client's resource folder.

add_executable(pathc ${CMAKE_SOURCE_DIR}/tools/pathc.cpp)
target_compile_options(pathc PRIVATE ${FISH_WARNINGS})

if(NOT DEFINED FISH_RESOURCE_DIR)
  set(FISH_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
endif()
set(FISH_PATH_SOURCE ${CMAKE_SOURCE_DIR}/assets/paths/NormalPathData.tsv)
set(FISH_PATH_FILE ${FISH_RESOURCE_DIR}/NormalPathData)
add_custom_command(OUTPUT ${FISH_PATH_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FISH_RESOURCE_DIR}
  COMMAND pathc ${FISH_PATH_SOURCE} ${FISH_PATH_FILE}
  DEPENDS pathc ${FISH_PATH_SOURCE}
  COMMENT "Compiling the fish paths NormalPathData"
  VERBATIM)
add_custom_target(paths ALL DEPENDS ${FISH_PATH_FILE})

# The test server hosts the file; the fish tests read the built one against the built tables.
function(fish_paths_link_targets)
  if(TARGET fishtestserver)
    add_dependencies(fishtestserver paths)
  endif()
  if(TARGET testserver_tests)
    add_dependencies(testserver_tests paths)
  endif()
  if(TARGET room_fish_tests)
    add_dependencies(room_fish_tests paths)
    if(TARGET tables)
      add_dependencies(room_fish_tests tables)
    endif()
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fish_paths_link_targets)
