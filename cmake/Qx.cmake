# Shared build rules: every library and test of the console is made through these.

set(QX_WIN_DEFINES UNICODE _UNICODE NOMINMAX STRICT WINVER=0x0A00 _WIN32_WINNT=0x0A00 _WIN32_IE=0x0A00)

# The headers every file of a target sees first are precompiled once per target (the test
# executables share one). Through a compiler cache (QX_CCACHE) the precompiled header is
# hashed as an input like any other; the cache is told to accept it (see ./qx).
option(QX_CCACHE "Compile through ccache" OFF)

# qx_common_headers(target header...): the headers every file of the target sees first.
function(qx_common_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(QX_CCACHE)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  endif()
endfunction()

# The headers precompiled for the libraries and programs written on the class library.
set(QX_CLASSLIB_HEADERS ${PROJECT_SOURCE_DIR}/cmake/pch.h ${PROJECT_SOURCE_DIR}/platform/classlib/ClassLib.h)

# Sources are compiled in batches, one object a batch (a unity build): the precompiled headers
# are read and the inline code of the headers is compiled once a batch instead of once a file,
# which was most of a file's compile. A name of a file's own (in an unnamed namespace or static)
# is seen by the files after it in its batch, so it must not be given twice in one target.
# Switched off (QX_UNITY=OFF, `QX_UNITY=OFF ./qx build`), every file is compiled alone, as it
# must also compile: CI builds it so.
option(QX_UNITY "Compile each target's sources in batches" ON)

# Compile options every target of ours shares.
function(qx_target_defaults target)
  if(QX_UNITY)
    # A file's own types are its own even when its batch includes it: the batch is not a
    # header. Said in the generated batch sources alone, so a file compiled alone is warned.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8
      UNITY_BUILD_CODE_BEFORE_INCLUDE "#pragma GCC diagnostic ignored \"-Wsubobject-linkage\"")
  endif()
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_definitions(${target} PUBLIC ${QX_WIN_DEFINES})
  target_compile_options(${target} PRIVATE -Wall -Wextra
    $<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers>)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# qx_library(name [EXCLUDE file...] DEPS lib... [HEADERS header...]): a static library of every
# .cpp in the calling folder and its subfolders; HEADERS are precompiled for it (the platform's
# headers when none are given).
function(qx_library name)
  cmake_parse_arguments(Q "" "" "EXCLUDE;DEPS;HEADERS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(x ${Q_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  qx_target_defaults(${name})
  if(NOT Q_HEADERS)
    set(Q_HEADERS ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  endif()
  qx_common_headers(${name} ${Q_HEADERS})
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
endfunction()

# windres tells the build nothing of what a script includes: every resource script, header, image
# and manifest of the tree counts as an input of each script given here (windres is quick, so a
# coarse list costs little and a changed dialog template is never left out of a build).
function(qx_resource_inputs)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS
    LIST_DIRECTORIES false
    ${PROJECT_SOURCE_DIR}/res/* ${PROJECT_SOURCE_DIR}/app/*.rc ${PROJECT_SOURCE_DIR}/app/*.h
    ${PROJECT_SOURCE_DIR}/views/*.rc ${PROJECT_SOURCE_DIR}/views/*.h ${PROJECT_SOURCE_DIR}/views/*.ico
    ${PROJECT_SOURCE_DIR}/views/*.bmp ${PROJECT_SOURCE_DIR}/kit/*.rc ${PROJECT_SOURCE_DIR}/kit/*.h
    ${PROJECT_SOURCE_DIR}/platform/*.rc ${PROJECT_SOURCE_DIR}/platform/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.rc ${PROJECT_SOURCE_DIR}/tests/*.manifest)
  # Appended: other inputs of a script (the generated language tables) are stated elsewhere.
  set_property(SOURCE ${ARGN} APPEND PROPERTY OBJECT_DEPENDS ${inputs})
endfunction()

# qx_test(name LIBS lib... [RC file.rc] [LOCK resource...]): one test executable of every .cpp in
# the calling folder, run under Wine as one ctest entry. Executables that name the same LOCK
# never run at the same time (`./qx test` runs the others side by side). The locks in use:
#   console_main_window  the suites that make the console's main window, which a console
#                        started meanwhile would find and bring forward;
#   foreground           the suites that activate windows or need the keyboard focus: a window
#                        of another suite activated meanwhile takes the focus, and ends a label
#                        being edited.
function(qx_test name)
  cmake_parse_arguments(Q "" "" "LIBS;RC;LOCK" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${QX_TEST_RC} ${Q_RC})
  qx_resource_inputs(${QX_TEST_RC} ${Q_RC})
  qx_target_defaults(${name})
  target_precompile_headers(${name} REUSE_FROM qx_test_main)
  if(QX_CCACHE)
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
  endif()
  target_link_libraries(${name} PRIVATE ${Q_LIBS} qx_test_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "WINEPREFIX=${QX_WINE_PREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=")
  if(Q_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${Q_LOCK}")
  endif()
endfunction()
