# The renderer and the desktop window (src/render): Cairo and Pango draw the cameras' frame,
# SDL2 shows it. Only the client links it; nothing draws unless a picture or a window is
# asked for. The render tests and the busy table's benchmark (its pictures) link it too.
# ICU turns Zawgyi Burmese into Unicode Burmese for drawing; only the renderer uses it.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
fish_sources(RENDER_SOURCES src/render)
add_library(render STATIC ${RENDER_SOURCES})
target_compile_options(render PRIVATE ${FISH_WARNINGS})
target_link_libraries(render PUBLIC widgets engine PRIVATE PkgConfig::PANGOCAIRO PkgConfig::ICU PkgConfig::SDL2)
target_link_libraries(fishclient PRIVATE render)
function(fish_render_link)
  if(TARGET render_tests)
    target_link_libraries(render_tests PRIVATE render testserver PkgConfig::PANGOCAIRO PkgConfig::ICU PkgConfig::SDL2)
    add_dependencies(render_tests fishtestserver fishclient)
  endif()
  if(TARGET bench_busy_table)
    target_link_libraries(bench_busy_table PRIVATE render)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fish_render_link)
