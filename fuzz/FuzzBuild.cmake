# Compiler settings of a libFuzzer build (BRISVEL_FUZZ): every module is
# built with coverage feedback and Address/UndefinedBehaviorSanitizer, so
# the fuzzers see and check our code; the Qt and MuPDF system libraries stay
# as they are. scripts/fuzz.sh configures this in build-fuzz.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BRISVEL_FUZZ needs clang with libFuzzer: configure with CC=clang CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
