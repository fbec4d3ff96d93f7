# The web build's libraries, built by scripts/web from Debian's source packages, are static only.
#
# SDL_image decodes PNG and JPEG with its own stb code there, yet its CMake package still asks
# for libpng and libjpeg; two empty targets answer for them (nothing of either is linked).
foreach(stand_in PNG::PNG JPEG::JPEG)
  if(NOT TARGET ${stand_in})
    add_library(${stand_in} INTERFACE IMPORTED)
  endif()
endforeach()
# Their packages name the targets with a "-static" suffix; the game's CMake files use the names
# Debian's development packages give, so each is made an alias of the static one.
foreach(library SDL2_image SDL2_mixer SDL2_ttf)
  find_package(${library} REQUIRED)
  if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()
