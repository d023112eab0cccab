# The client program's own pieces (src/app but main.cpp) are tested in app_tests, which
# compiles them in beside the tests.
function(fish_app_link_tests)
  if(TARGET app_tests)
    file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
    list(FILTER app_sources EXCLUDE REGEX "/src/app/main\\.cpp$")
    target_sources(app_tests PRIVATE ${app_sources})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fish_app_link_tests)
