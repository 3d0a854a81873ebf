# Copies a source folder into the build's program folder whenever its files change.
function(orva_copy_tree target src dst)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${src}/*")
  set(outputs "")
  foreach(f ${files})
    file(RELATIVE_PATH rel "${src}" "${f}")
    set(out "${dst}/${rel}")
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${f}" "${out}"
      DEPENDS "${f}" VERBATIM)
    list(APPEND outputs "${out}")
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
