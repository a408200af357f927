# Reads settings/build.json (keys, hosts, packages, channel) into a generated header,
# so no key or host is a literal in the code.
set(TRICKBOX_SETTINGS_FILE ${CMAKE_SOURCE_DIR}/settings/build.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TRICKBOX_SETTINGS_FILE})
file(READ ${TRICKBOX_SETTINGS_FILE} _settings_json)

foreach(_key languageKey configKey storeHost nativeSdkJavaPackage nativeDialogJavaPackage desktopChannel)
  string(JSON _value ERROR_VARIABLE _err GET "${_settings_json}" ${_key})
  if(_err)
    message(FATAL_ERROR "settings/build.json: missing \"${_key}\"")
  endif()
  set(TRICKBOX_SETTING_${_key} "${_value}")
endforeach()

foreach(_key languageKey configKey)
  string(LENGTH "${TRICKBOX_SETTING_${_key}}" _len)
  if(NOT _len EQUAL 16)
    message(FATAL_ERROR "settings/build.json: \"${_key}\" must have 16 characters, has ${_len}")
  endif()
endforeach()

# The committed encrypted assets record a digest of the keys they were made with.
string(SHA256 TRICKBOX_KEYS_DIGEST "${TRICKBOX_SETTING_languageKey}${TRICKBOX_SETTING_configKey}")
set(_stamp ${CMAKE_SOURCE_DIR}/assets/keys.sha256)
if(EXISTS ${_stamp})
  file(STRINGS ${_stamp} _made_with LIMIT_COUNT 1)
  if(NOT _made_with STREQUAL TRICKBOX_KEYS_DIGEST)
    message(FATAL_ERROR "The encrypted assets were made with other keys than settings/build.json holds.\n"
                        "Run scripts/assets.sh to regenerate them.")
  endif()
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
