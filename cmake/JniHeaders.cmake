# jni.h for the native SDK bridge, headers only: on a phone the VM is the device's. A phone's
# toolchain has jni.h in its sysroot; elsewhere it comes from the JDK, whose jni_md.h is the
# same for every 64-bit Linux (a cross build may take the build machine's).
include(CheckIncludeFileCXX)
add_library(trickbox_jni INTERFACE)
check_include_file_cxx(jni.h TRICKBOX_COMPILER_HAS_JNI)
if(NOT TRICKBOX_COMPILER_HAS_JNI)
  find_path(TRICKBOX_JNI_INCLUDE jni.h
    PATHS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT TRICKBOX_JNI_INCLUDE OR NOT EXISTS ${TRICKBOX_JNI_INCLUDE}/linux/jni_md.h)
    message(FATAL_ERROR "jni.h not found: install default-jdk-headless or set JAVA_HOME")
  endif()
  target_include_directories(trickbox_jni INTERFACE ${TRICKBOX_JNI_INCLUDE} ${TRICKBOX_JNI_INCLUDE}/linux)
endif()
