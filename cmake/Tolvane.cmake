# One static library per folder, one line per test.

set(TOLVANE_WARNINGS -Wall -Wextra -Wpedantic)

# tolvane_library(NAME DEPS...): the folder's .cpp/.h files become the static library NAME.
function(tolvane_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources MATCHES "\\.cpp")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TOLVANE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# tolvane_test(NAME LIBS...): NAME.cpp is a QtTest case run by ctest.
function(tolvane_test name)
  add_executable(${name} ${name}.cpp)
  target_compile_options(${name} PRIVATE ${TOLVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARGN})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()

# tolvane_bench(NAME LIBS...): NAME.cpp is a benchmark program; never a test.
function(tolvane_bench name)
  add_executable(${name} ${name}.cpp)
  target_compile_options(${name} PRIVATE ${TOLVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# tolvane_plain_program(NAME): a program of plain C++ without Qt, linked whole so that it loads no
# shared library when it starts. Sanitizer builds need the shared runtime.
function(tolvane_plain_program name)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_compile_options(${name} PRIVATE ${TOLVANE_WARNINGS})
  if(NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
    target_link_options(${name} PRIVATE -static)
  endif()
endfunction()
