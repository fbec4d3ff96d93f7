# One headless run of the game on a fresh data directory, through the main menu's loading (which
# reads the stored game record 3 s in); the settings it leaves behind must hold the first-start
# grant and the first-run game info.
#   cmake -DOVINDO=<ovindo> -DWORK=<scratch dir> -P FirstRunCheck.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${OVINDO}" --headless --frames 360 --data-dir "${WORK}/data" --dump-settings "${WORK}/settings.txt"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ovindo exited with ${result}")
endif()
file(STRINGS "${WORK}/settings.txt" lines)
foreach(expected
    "FirstInitGame=true" "AntivirusBubbleCount=2"
    "GAMEINFOS_BOXID=0" "GAMEINFOS_STAGE=1" "GAMEINFOS_ISSOUND=1" "GAMEINFOS_ISMUSIC=1")
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${expected} missing from the settings:\n${lines}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
