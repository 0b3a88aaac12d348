# pavora_library(NAME SOURCES...): a static library of a subsystem's units; an interface
# library while the folder has no sources yet.
function(pavora_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(TARGET ${name} PROPERTY pavora_scope ${scope})
endfunction()
