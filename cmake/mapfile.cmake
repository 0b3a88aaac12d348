# pavora_map_file(TARGET [MAIN_SOURCE file]): after each link, writes TARGET's detailed map file
# (<exe>.map beside it, with the program's file time) for the memory monitor. The build fails
# when the map's invariants break. MAIN_SOURCE names the source whose unit takes the program's name.
find_program(PAVORA_PYTHON python3 REQUIRED)
set(PAVORA_MAPFILE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/mapfile.py)

function(pavora_map_file target)
  cmake_parse_arguments(M "" "MAIN_SOURCE" "" ${ARGN})
  set(main_arg)
  if(M_MAIN_SOURCE)
    get_filename_component(main ${M_MAIN_SOURCE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(main_arg --main-source ${main})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${PAVORA_PYTHON} ${PAVORA_MAPFILE_SCRIPT} --exe $<TARGET_FILE:${target}>
            --nm ${CMAKE_NM} --objdump ${CMAKE_OBJDUMP} --addr2line ${CMAKE_ADDR2LINE}
            --source-dir ${CMAKE_SOURCE_DIR} --exclude ${CMAKE_SOURCE_DIR}/third_party
            --exclude ${CMAKE_BINARY_DIR} ${main_arg}
    COMMENT "Writing the map file of ${target}"
    VERBATIM)
endfunction()
