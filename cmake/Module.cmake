# reportes_module(<target> [LABEL <ctest label>] [DEPS <targets>...] [TEST_DEPS <targets>...])
#
# One static library per source folder, made of every .cpp/.h in that folder, and one test
# executable made of every .cpp in its tests/ folder. Tests carry the folder's label so that
# one module can be run alone with `ctest -L <label>`.
function(reportes_module target)
  cmake_parse_arguments(M "" "LABEL" "DEPS;TEST_DEPS" ${ARGN})
  if(NOT M_LABEL)
    get_filename_component(M_LABEL ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(srcs)
    file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${srcs} ${hdrs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    # A module whose code is still to come: its dependents link and build already.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()

  file(GLOB tsrcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(tsrcs)
    add_executable(${target}_tests ${tsrcs})
    target_link_libraries(${target}_tests PRIVATE ${target} ${M_TEST_DEPS} testmain)
    target_compile_definitions(${target}_tests PRIVATE
      REPORTES_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      REPORTES_BINARY_DIR="${PROJECT_BINARY_DIR}"
      TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    if(TARGET testpch)
      target_precompile_headers(${target}_tests REUSE_FROM testpch)
      reportes_pch_options(${target}_tests)
    endif()
    gtest_discover_tests(${target}_tests
      PROPERTIES LABELS ${M_LABEL} TIMEOUT 300
      DISCOVERY_TIMEOUT 120)
  endif()
endfunction()

# What a target that builds or takes the tests' precompiled header needs: a warning when GCC
# cannot use it (the build would then be as slow as without it), and, under ccache, GCC's mark
# of the precompiled header in the preprocessed text that ccache hashes.
function(reportes_pch_options target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    if(CCACHE_PROGRAM)
      target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
  endif()
endfunction()
