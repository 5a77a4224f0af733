# A first headless run in an empty data folder: the start-up sequence runs every step in order, "Home"
# becomes the active scene, the opening is reported once, and the configuration cache and the preferences
# are written. Run as: cmake -DMORDANE=<binary> -DDATA_DIR=<folder> -P StartupRunCheck.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(COMMAND "${MORDANE}" --headless --seconds 5 --data-dir "${DATA_DIR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mordane exited with ${status}:\n${log}")
endif()

set(expected
    "Active modules ordered by priority: "
    "[StartApp] InitSplashCommand"
    "[StartApp] InitConfigsFetchingCommand"
    "[StartApp] StartProcessingSavesCommand"
    "[StartApp] StartModulesCommand"
    "[StartApp] ApplyFetchedConfigsCommand"
    "[StartApp] WaitAndApplySaveCommand"
    "[StartApp] TryUnblockSavesCommand"
    "[StartApp] SignalWrapper<InitialiseAdMediators>"
    "[StartApp] SwitchToHomeCommand"
    "Active scene: Home"
    "[StartApp] SignalWrapper<PrepareHomeWindow>"
    "[StartApp] SignalWrapper<InitializeHome>"
    "[StartApp] WaitFrameCommand"
    "[StartApp] RemoveSplashCommand"
    "[StartApp] StopAppOpeningTimer"
    "AppOpeningDone after ")
set(rest "${log}")
foreach(line IN LISTS expected)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing or out of order: '${line}'\n${log}")
  endif()
  string(LENGTH "${line}" length)
  math(EXPR next "${at} + ${length}")
  string(SUBSTRING "${rest}" ${next} -1 rest)
endforeach()

string(REGEX MATCHALL "AppOpeningDone after [0-9]+ ms" done "${log}")
list(LENGTH done count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "AppOpeningDone reported ${count} times:\n${log}")
endif()
string(REGEX MATCH "Error occurred while processing command" failed "${log}")
if(failed)
  message(FATAL_ERROR "a start-up step failed:\n${log}")
endif()

foreach(file cache.dat preferences.json)
  if(NOT EXISTS "${DATA_DIR}/${file}")
    message(FATAL_ERROR "${file} was not written to ${DATA_DIR}")
  endif()
endforeach()

# The game's own module is installed and takes the home screen's start.
string(FIND "${log}" "Game.Mordane" mordane)
if(mordane EQUAL -1)
  message(FATAL_ERROR "the game's module Game.Mordane is not listed:\n${log}")
endif()
foreach(signal PrepareHomeWindow InitializeHome)
  string(REGEX MATCH "Signal [A-Za-z:]*::${signal} fired with no subscribers" unheard "${log}")
  if(unheard)
    message(FATAL_ERROR "${signal} has no subscribers:\n${log}")
  endif()
endforeach()
