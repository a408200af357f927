# Warnings and sanitizers shared by every target of the project.
add_library(trickbox_options INTERFACE)
target_compile_options(trickbox_options INTERFACE -Wall -Wextra -Wpedantic)
if(TRICKBOX_WERROR)
  target_compile_options(trickbox_options INTERFACE -Werror)
endif()
if(TRICKBOX_SANITIZE)
  target_compile_options(trickbox_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(trickbox_options INTERFACE -fsanitize=address,undefined)
endif()
if(TRICKBOX_FUZZ)
  # Coverage for libFuzzer everywhere; the fuzzer's own main is linked into the harnesses only.
  # clang 14's function-type check fails to assemble some C++20 coroutine code together with the
  # coverage counters ("Cannot represent a difference across sections"), so it stays off.
  target_compile_options(trickbox_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(trickbox_options INTERFACE -fsanitize=address,undefined)
endif()
