# The configuration tables: every assets/tables/<TableName>.tsv (text form, header line of
# field names) is compiled by tablec into the stored form, <build>/tables/<TableName>.bytes.
# The stored tables are then
#   - packed with qxpack into the table bundle resources/data/table.qx of the build's resource
#     tree (what a resource host serves into the client's resource folder), one entry per
#     table named "<TableName>.bytes", whose asset name is the table name;
#   - installed as built-in resources under builtin/tables/<TableName>.bytes, where the
#     resource manager looks for a table that no downloaded table bundle holds.

set(FISH_TABLE_STORE ${CMAKE_BINARY_DIR}/tables)
set(FISH_TABLE_PACK_DIR ${CMAKE_BINARY_DIR}/tables-pack)
if(NOT DEFINED FISH_RESOURCE_DIR)
  set(FISH_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
endif()
if(NOT DEFINED FISH_BUILTIN_DIR)
  set(FISH_BUILTIN_DIR ${CMAKE_BINARY_DIR}/builtin)
endif()
set(FISH_TABLE_BUNDLE ${FISH_RESOURCE_DIR}/data/table.qx)
set(FISH_TABLE_BUILTIN_STAMP ${CMAKE_BINARY_DIR}/tables-builtin.stamp)

file(GLOB FISH_TABLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/tables/*.tsv)
list(SORT FISH_TABLE_SOURCES)
set(FISH_STORED_TABLES)
foreach(src IN LISTS FISH_TABLE_SOURCES)
  get_filename_component(table ${src} NAME_WE)
  set(out ${FISH_TABLE_STORE}/${table}.bytes)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FISH_TABLE_STORE}
    COMMAND tablec ${table} ${src} ${out}
    DEPENDS tablec ${src}
    COMMENT "Compiling table ${table}"
    VERBATIM)
  list(APPEND FISH_STORED_TABLES ${out})
endforeach()

# The bundle holds exactly the tables compiled now: packed from a fresh folder.
add_custom_command(OUTPUT ${FISH_TABLE_BUNDLE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${FISH_TABLE_PACK_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FISH_TABLE_PACK_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${FISH_STORED_TABLES} ${FISH_TABLE_PACK_DIR}
  COMMAND qxpack ${FISH_TABLE_PACK_DIR} ${FISH_TABLE_BUNDLE}
  DEPENDS qxpack ${FISH_STORED_TABLES}
  COMMENT "Packing the table bundle data/table.qx"
  VERBATIM)

# The built-in copy runs after the built-in tree is installed (which replaces that tree
# whole), and again whenever it is reinstalled.
set(FISH_TABLE_BUILTIN_DEPENDS ${FISH_STORED_TABLES})
if(DEFINED FISH_BUILTIN_STAMP)
  list(APPEND FISH_TABLE_BUILTIN_DEPENDS ${FISH_BUILTIN_STAMP})
endif()
add_custom_command(OUTPUT ${FISH_TABLE_BUILTIN_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${FISH_BUILTIN_DIR}/tables
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FISH_BUILTIN_DIR}/tables
  COMMAND ${CMAKE_COMMAND} -E copy ${FISH_STORED_TABLES} ${FISH_BUILTIN_DIR}/tables
  COMMAND ${CMAKE_COMMAND} -E touch ${FISH_TABLE_BUILTIN_STAMP}
  DEPENDS ${FISH_TABLE_BUILTIN_DEPENDS}
  COMMENT "Installing the built-in tables"
  VERBATIM)

add_custom_target(tables ALL DEPENDS ${FISH_TABLE_BUNDLE} ${FISH_TABLE_BUILTIN_STAMP})
if(TARGET builtin_resources)
  add_dependencies(tables builtin_resources)
endif()

# The client carries the built-in tables; the resource manager's tests read the built table
# bundle and the built-in tables, and write their own test bundles with libzip.
function(fish_tables_link_targets)
  if(TARGET fishclient)
    add_dependencies(fishclient tables)
  endif()
  if(TARGET core_ui_tests)
    add_dependencies(core_ui_tests tables)
    target_link_libraries(core_ui_tests PRIVATE PkgConfig::LIBZIP)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL fish_tables_link_targets)
