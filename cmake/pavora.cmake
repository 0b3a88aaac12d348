# pavora_library(NAME SOURCES...): a static library of a subsystem's units, its folder on the
# include path of the library and its users.
function(pavora_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
