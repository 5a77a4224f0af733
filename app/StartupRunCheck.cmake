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

# Every error a first run logs in this setup, each as the start of its line. Any other ERROR line fails.
set(expected_errors
    # The test build has no remote configuration address: the fetch fails and the packaged defaults apply.
    "Remote config loading error: canceled = False, faulted = True, timedOut = False"
    "Firebase remote configs error code 1. See next error for exception details."
    "no remote configuration address is configured")
# Semicolons in a message would split the list of matches.
string(REPLACE ";" "," flat "${log}")
string(REGEX MATCHALL "(^|\n)ERROR +[^\n]*" errors "${flat}")
foreach(error IN LISTS errors)
  string(REGEX REPLACE "^\n?ERROR +" "" error "${error}")
  set(known FALSE)
  foreach(allowed IN LISTS expected_errors)
    string(FIND "${error}" "${allowed}" at)
    if(at EQUAL 0)
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    message(FATAL_ERROR "unexpected error logged: '${error}'\n${log}")
  endif()
endforeach()

# The ad layer: its modules are in place, the start signal has a listener, the first adapter starts and
# loads, and its initialisation releases the consent step once, which stores the game's consent flag.
foreach(line IN ITEMS "CorvathAdsCustomInstaller" "AppLovinMaxInstaller"
                      "[CorvathCustomAds] AppLovinMax SDK: Initialize IsInitialized=False"
                      "[CorvathCustomAds] AppLovinMax SDK: Interstitial LoadInterstitialAd."
                      "[CorvathCustomAds] AppLovinMax SDK: Rewarded LoadRewardedAd."
                      "[CorvathCustomAds] AppLovinMax SDK initialized.")
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing: '${line}'\n${log}")
  endif()
endforeach()
string(FIND "${log}" "InitialiseAdMediators fired with no subscribers" unheard)
if(NOT unheard EQUAL -1)
  message(FATAL_ERROR "nobody listens to InitialiseAdMediators:\n${log}")
endif()
string(REGEX MATCHALL "\\[Custom GDPR\\] Call ConsentFlowCompleted\\." consent "${log}")
list(LENGTH consent consent_count)
if(NOT consent_count EQUAL 1)
  message(FATAL_ERROR "ConsentFlowCompleted called ${consent_count} times:\n${log}")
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

file(READ "${DATA_DIR}/preferences.json" preferences)
string(FIND "${preferences}" "\"local:GdprUserConsent\": \"True\"" consented)
if(consented EQUAL -1)
  message(FATAL_ERROR "preferences.json holds no consent:\n${preferences}")
endif()
