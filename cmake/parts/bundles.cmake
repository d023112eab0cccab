# qxpack, the bundles packed from assets/bundles/<name>/ into the build's resource tree
# (resources/<name>.qx, the tree a resource host serves), and the built-in resources copied
# from assets/builtin/ to builtin/ beside the binaries.

add_executable(qxpack ${CMAKE_SOURCE_DIR}/tools/qxpack/qxpack.cpp)
target_compile_options(qxpack PRIVATE ${FISH_WARNINGS})
target_link_libraries(qxpack PRIVATE PkgConfig::LIBZIP)

set(FISH_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
set(FISH_BUILTIN_DIR ${CMAKE_BINARY_DIR}/builtin)

set(FISH_BUNDLE_OUTPUTS)
file(GLOB FISH_BUNDLE_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/bundles/*)
foreach(dir IN LISTS FISH_BUNDLE_DIRS)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(name ${dir} NAME)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${dir}/*)
  set(out ${FISH_RESOURCE_DIR}/${name}.qx)
  add_custom_command(OUTPUT ${out}
    COMMAND qxpack ${dir} ${out}
    DEPENDS qxpack ${inputs}
    COMMENT "Packing bundle ${name}.qx"
    VERBATIM)
  list(APPEND FISH_BUNDLE_OUTPUTS ${out})
endforeach()
add_custom_target(bundles ALL DEPENDS ${FISH_BUNDLE_OUTPUTS})

file(GLOB_RECURSE FISH_BUILTIN_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/builtin/*)
set(FISH_BUILTIN_STAMP ${CMAKE_BINARY_DIR}/builtin.stamp)
add_custom_command(OUTPUT ${FISH_BUILTIN_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${FISH_BUILTIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/builtin ${FISH_BUILTIN_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${FISH_BUILTIN_STAMP}
  DEPENDS ${FISH_BUILTIN_FILES}
  COMMENT "Installing the built-in resources"
  VERBATIM)
add_custom_target(builtin_resources ALL DEPENDS ${FISH_BUILTIN_STAMP})

# The client finds its built-in resources beside it; the bundle tests run qxpack.
function(fish_bundles_link_targets)
  if(TARGET fishclient)
    add_dependencies(fishclient builtin_resources bundles)
  endif()
  if(TARGET engine_files_tests)
    add_dependencies(engine_files_tests qxpack bundles)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fish_bundles_link_targets)
