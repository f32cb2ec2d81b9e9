# The sources under `folder`, leaving out programs' entry points (files named *Main.cpp).
function(orvane_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of every source under `folder`, standing on the libraries that follow. It is linked whole, because
# templates create components by name and nothing else refers to many of them.
function(orvane_library name folder)
  orvane_sources(sources ${folder})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
  if(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE ${ARGN})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  endif()
endfunction()

# A program that finds the content package beside it.
function(orvane_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
  add_dependencies(${name} content)
endfunction()
