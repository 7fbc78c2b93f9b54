# cmake -DROOT=<source dir> -DORDER=<file> -DSTAMP=<file> -P CheckLayerOrder.cmake
#
# ORDER lists the layer directories bottom-up, one per line (engine/math ...
# game/scenes, game). A source may include only headers of its own layer or
# of a layer listed before it; a file belongs to the longest directory in the
# list that holds it ("game" itself holds only the files directly in game/).
file(STRINGS "${ORDER}" layers)

function(layer_of path out)
  set(best -1)
  set(bestLength 0)
  set(index 0)
  get_filename_component(dir "${path}" DIRECTORY)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}" length)
    if(dir STREQUAL layer OR (NOT layer STREQUAL "game" AND dir MATCHES "^${layer}/"))
      if(length GREATER bestLength)
        set(best ${index})
        set(bestLength ${length})
      endif()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp"
     "${ROOT}/game/*.h" "${ROOT}/game/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  if(own LESS 0)
    string(APPEND faults "  ${source}: its directory is in no layer; add it to the order in CMakeLists.txt\n")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(engine|game)/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
    layer_of("${header}" theirs)
    if(theirs GREATER own)
      list(GET layers ${own} ownName)
      list(GET layers ${theirs} theirName)
      string(APPEND faults "  ${source} (${ownName}) includes ${header} (${theirName}, higher)\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layer order (a layer may include only itself and the layers below it):\n${faults}")
endif()
file(TOUCH "${STAMP}")
