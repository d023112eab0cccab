# tablec: compiles tab-separated table sources into the stored table form.
add_executable(tablec ${CMAKE_SOURCE_DIR}/tools/tablec.cpp)
target_compile_options(tablec PRIVATE ${FISH_WARNINGS})
target_link_libraries(tablec PRIVATE gamebase)
