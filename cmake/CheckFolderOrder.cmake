# Fails when a file includes a header of a folder that comes after its own: the folders build on
# each other in one direction, lowest first, and never reach back up.
#   platform → geometry → units → render → board → io → plans → qt → views → app, cli
# (app and cli are the two programs, side by side at the top; neither includes the other).
set(order platform geometry units render board io plans qt views app)
function(rank_of folder out)
  if(folder STREQUAL "cli")
    list(FIND order app rank)
  else()
    list(FIND order ${folder} rank)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

foreach(folder ${order} cli)
  rank_of(${folder} own)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" target "${line}")
      rank_of(${target} other)
      if(other GREATER_EQUAL 0 AND NOT target STREQUAL folder AND other GREATER_EQUAL own)
        message(FATAL_ERROR "${f} includes ${target}/ (${line}), which comes after ${folder}/ in the folder order")
      endif()
    endforeach()
  endforeach()
endforeach()
