# Every libFuzzer target folder fuzz/<name>/ has seeds where scripts/fuzz looks for them,
# fuzz/corpus/<name>/.
#   cmake -DSOURCE=<repository> -P FuzzSeedsCheck.cmake
file(GLOB targets LIST_DIRECTORIES true "${SOURCE}/fuzz/*")
set(checked 0)
foreach(dir ${targets})
  get_filename_component(name "${dir}" NAME)
  if(NOT IS_DIRECTORY "${dir}" OR NOT EXISTS "${dir}/CMakeLists.txt")
    continue()
  endif()
  file(GLOB seeds "${SOURCE}/fuzz/corpus/${name}/*")
  if(NOT seeds)
    message(FATAL_ERROR "fuzz target '${name}' has no seeds in fuzz/corpus/${name}/")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no fuzz targets found under ${SOURCE}/fuzz")
endif()
