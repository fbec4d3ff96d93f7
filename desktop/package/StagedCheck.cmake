# Run by cpack once it has staged the package's files, before it packs them: the staged game must
# have every resource it names and must start from the staged tree, with its resources found from
# its own prefix, printing the version the package carries. A failure here stops cpack, so no
# package is made that cannot start.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
set(program "${root}${CPACK_OVINDO_PROGRAM}")
set(data "${root}${CPACK_OVINDO_DATA_DIR}")

file(STRINGS "${CPACK_OVINDO_NAMED_RESOURCES}" named)
set(missing "")
foreach(name ${named})
  if(NOT EXISTS "${data}/${name}")
    list(APPEND missing "${CPACK_OVINDO_DATA_DIR}/${name}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing_lines)
  message(FATAL_ERROR "The staged package lacks these resources:\n  ${missing_lines}")
endif()
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "The staged package lacks the program ${CPACK_OVINDO_PROGRAM}")
endif()

execute_process(COMMAND "${program}" --version RESULT_VARIABLE status OUTPUT_VARIABLE printed
                ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT printed STREQUAL "ovindo ${CPACK_OVINDO_VERSION}")
  message(FATAL_ERROR "The staged ${CPACK_OVINDO_PROGRAM} --version printed '${printed}' (exit ${status}), "
                      "not 'ovindo ${CPACK_OVINDO_VERSION}': the build tree is not a build of this version. ${errors}")
endif()

# The main menu's loading (5 s of game time) reads the atlases and the stored progress, in a data
# folder of its own beside the staged tree.
set(frames_of_loading 330)
set(data_home "${root}.check")
file(REMOVE_RECURSE "${data_home}")
execute_process(COMMAND "${program}" --headless --frames ${frames_of_loading} --data-dir "${data_home}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${data_home}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The staged game does not start (exit ${status}):\n${errors}")
endif()
