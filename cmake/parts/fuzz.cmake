# The parser harnesses of fuzz/: one program per fuzz/fuzz_<name>.cpp.
#  - FISH_FUZZ (clang): each links libFuzzer; scripts/fuzz runs them.
#  - the test build: each links a plain driver instead and CTest feeds it every file of
#    fuzz/corpus/fuzz_<name>/ (the seeds and every past finding) as FuzzCorpus.fuzz_<name>.

file(GLOB FISH_FUZZ_HARNESSES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
set(FISH_FUZZ_SUPPORT ${CMAKE_SOURCE_DIR}/fuzz/FuzzSupport.cpp)
# The test server's table and hall code that fuzz_testserver_table reads with.
file(GLOB FISH_FUZZ_TABLE_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/testserver/TableState*.cpp ${CMAKE_SOURCE_DIR}/testserver/RoomServer*.cpp
     ${CMAKE_SOURCE_DIR}/testserver/HallProtocol.cpp
     # The client's record reader and text decoder the hall's requests are read with, compiled
     # here too so that the standard library's functions they use go without coverage as well.
     ${CMAKE_SOURCE_DIR}/src/net/cmd/ZR_NetCmdBase.cpp ${CMAKE_SOURCE_DIR}/src/engine/TextEncoding.cpp)

function(fish_fuzz_target target source)
  target_compile_options(${target} PRIVATE ${FISH_WARNINGS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_compile_definitions(${target} PRIVATE FUZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE gamebase)
  if(FISH_FUZZ AND source MATCHES "fuzz_testserver_table")
    # The table's harness runs the test server's table and hall code and the records they
    # write, nothing of the client above them: it links the test server's archive with
    # gamebase alone, not the whole joined client that `testserver` brings (every object of the
    # entry layer), so that libFuzzer keeps and scans after every input only the counters of
    # the code it can reach.
    # The table and hall code is compiled again here, with the record writer and the harness's
    # checks left out of the coverage instrumentation (fuzz/coverage/); these objects stand
    # before the archive, whose own copies of them are then never taken.
    target_sources(${target} PRIVATE ${FISH_FUZZ_TABLE_SOURCES})
    add_dependencies(${target} testserver)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE $<TARGET_FILE:testserver> gamebase PkgConfig::CPP_HTTPLIB)
    set(ignore ${CMAKE_SOURCE_DIR}/fuzz/coverage/fuzz_testserver_table.ignore)
    target_compile_options(${target} PRIVATE -fsanitize-coverage-ignorelist=${ignore})
    # An edited list compiles these again; the compiler cache, which does not read the list
    # (it took an object made with an older one), is left out for them.
    set_property(SOURCE ${source} ${FISH_FUZZ_TABLE_SOURCES} APPEND PROPERTY OBJECT_DEPENDS ${ignore})
    # The harness's own steps keep their edges but not their traced compares: it picks what
    # to send from its input, and the fuzzer learns nothing from its loops and bounds checks.
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
  elseif(source MATCHES "fuzz_testserver_")
    target_link_libraries(${target} PRIVATE testserver)
  endif()
endfunction()

if(FISH_BUILD_TESTS AND NOT FISH_FUZZ)
  enable_testing()
endif()
# The web record kit: the readers and writers of every web reply record, compiled once (one
# unit per family of records) for the web harnesses and the seed writer (fuzz/WebRecordKit.h).
if(FISH_FUZZ OR FISH_BUILD_TESTS)
  file(GLOB FISH_FUZZ_WEB_KIT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/kit/*.cpp)
  add_library(fuzz_web_kit STATIC ${FISH_FUZZ_WEB_KIT})
  fish_fuzz_target(fuzz_web_kit fuzz_web_kit)
endif()
foreach(src IN LISTS FISH_FUZZ_HARNESSES)
  get_filename_component(name ${src} NAME_WE)
  if(FISH_FUZZ)
    add_executable(${name} ${src} ${FISH_FUZZ_SUPPORT})
    fish_fuzz_target(${name} ${src})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    list(APPEND FISH_FUZZ_TARGETS ${name})
  elseif(FISH_BUILD_TESTS)
    add_executable(${name}_corpus ${src} ${FISH_FUZZ_SUPPORT} ${CMAKE_SOURCE_DIR}/fuzz/RegressionMain.cpp)
    fish_fuzz_target(${name}_corpus ${src})
    add_test(NAME FuzzCorpus.${name} COMMAND ${name}_corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  if(name MATCHES "^fuzz_web_" AND (FISH_FUZZ OR FISH_BUILD_TESTS))
    if(FISH_FUZZ)
      target_link_libraries(${name} PRIVATE fuzz_web_kit)
    else()
      target_link_libraries(${name}_corpus PRIVATE fuzz_web_kit)
    endif()
  endif()
endforeach()
if(FISH_FUZZ)
  add_custom_target(fuzzers DEPENDS ${FISH_FUZZ_TARGETS})
endif()

# The seed writer: make_fuzz_seeds DIR writes the seeds of every harness into DIR/<name>/
# from the client's own records, the shared settings and the asset sources.
if(FISH_FUZZ OR FISH_BUILD_TESTS)
  # One unit per family of seeds (fuzz/MakeSeeds.h).
  file(GLOB FISH_FUZZ_SEED_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/MakeSeeds*.cpp)
  add_executable(make_fuzz_seeds ${FISH_FUZZ_SEED_SOURCES})
  fish_fuzz_target(make_fuzz_seeds fuzz_testserver_)
  target_link_libraries(make_fuzz_seeds PRIVATE fuzz_web_kit)
endif()
