# A first headless run in an empty data folder: the start-up sequence runs every step in order, "Home"
# becomes the active scene, the opening is reported once, and the configuration cache and the preferences
# are written. The runs are on the fixed clock (their seconds are game seconds). Run as:
# cmake -DMORDANE=<binary> -DDATA_DIR=<folder> -P StartupRunCheck.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
execute_process(COMMAND "${MORDANE}" --headless --fixed-fps 60 --seconds 5 --data-dir "${DATA_DIR}"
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
# Fails unless every line after the first argument comes in the log in the order given.
function(expect_in_order text)
  set(rest "${text}")
  foreach(line IN LISTS ARGN)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "missing or out of order: '${line}'\n${text}")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR next "${at} + ${length}")
    string(SUBSTRING "${rest}" ${next} -1 rest)
  endforeach()
endfunction()
expect_in_order("${log}" ${expected})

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
    "no remote configuration address is configured"
    # Nor a version server: the network-time query's connection chain runs the version check, which passes
    # with its red line.
    "<color=red>[GameVersionChecker] Target version is empty.</color>")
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

# The ad layer: its four modules are in place, the start signal has a listener, both adapters start and
# load, and its initialisation releases the consent step once, which stores the game's consent flag.
foreach(line IN ITEMS "CorvathAdsCustomInstaller" "LevelPlayInstaller" "AppLovinMaxInstaller"
                      "Mordane.AdLoadCheckerInstaller" "[ApplovinErrorsListener]: Initialize."
                      "[CorvathCustomAds] LevelPlay try Initialize IsInitialized=False"
                      "[CorvathCustomAds] LevelPlay SDK: Interstitial LoadInterstitialAd."
                      "[CorvathCustomAds] LevelPlay SDK: Rewarded LoadRewardedAd."
                      "[CorvathCustomAds] AppLovinMax SDK: Initialize IsInitialized=False"
                      "[CorvathCustomAds] AppLovinMax SDK: Interstitial LoadInterstitialAd."
                      "[CorvathCustomAds] AppLovinMax SDK: Rewarded LoadRewardedAd."
                      "[CorvathCustomAds] LevelPlay SDK initialized."
                      "[CorvathCustomAds] AppLovinMax SDK initialized.")
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing: '${line}'\n${log}")
  endif()
endforeach()
# The consent step waits for the first network's start, which begins with the start signal; the home
# scene starts the second network's ad-quality monitor.
expect_in_order("${log}" "[StartApp] SignalWrapper<InitialiseAdMediators>"
                "[CorvathCustomAds] AppLovinMax SDK: Initialize IsInitialized=False"
                "[CorvathCustomAds] AppLovinMax SDK initialized." "[Custom GDPR] Call ConsentFlowCompleted.")
expect_in_order("${log}" "[StartApp] SwitchToHomeCommand" "[SimulatedSecondaryAdNetwork] Ad quality monitor started"
                "Active scene: Home")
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

# Two more first runs over ad networks set by the environment: the second network failing to initialise
# leaves the consent step to the first; with no fill the first network's loads are retried every 5 s.
function(run_with_ad_network variable settings out_log)
  set(folder "${DATA_DIR}-${variable}")
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${folder}.json" "${settings}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "${variable}=${folder}.json"
                          "${MORDANE}" --headless --fixed-fps 60 --seconds 9 --data-dir "${folder}"
                  RESULT_VARIABLE run_status OUTPUT_VARIABLE run_out ERROR_VARIABLE run_err)
  if(NOT run_status EQUAL 0)
    message(FATAL_ERROR "mordane with ${variable} exited with ${run_status}:\n${run_out}${run_err}")
  endif()
  set(${out_log} "${run_out}${run_err}" PARENT_SCOPE)
endfunction()

run_with_ad_network(MORDANE_SECONDARY_AD_NETWORK_SETTINGS
                    [[{"initializationDelaySeconds": 0.5, "initializationFailureCode": 508}]] failing)
foreach(line IN ITEMS "[CorvathCustomAds] LevelPlay SDK not initialized." "[Custom GDPR] Call ConsentFlowCompleted.")
  string(FIND "${failing}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "second network failing, missing: '${line}'\n${failing}")
  endif()
endforeach()

run_with_ad_network(MORDANE_PRIMARY_AD_NETWORK_SETTINGS
                    [[{"initializationDelaySeconds": 0.5,
                       "formats": {"Interstitial": {"loadDelaySeconds": 0.1, "fillRate": 0}}}]] nofill)
string(REGEX MATCHALL "AppLovinMax SDK: Interstitial LoadInterstitialAd\\." loads "${nofill}")
list(LENGTH loads load_count)
if(load_count LESS 2)
  message(FATAL_ERROR "with no fill the interstitial was loaded ${load_count} times:\n${nofill}")
endif()
