# Build settings shared by every target: language level, warnings, sanitizer and fuzzing options.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

option(TAVEX_BUILD_TESTS "Build the test executables" ON)
option(TAVEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TAVEX_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(TAVEX_BUILD_BENCH "Build the programs scripts/bench runs (with the tests)" OFF)

add_compile_options(-Wall -Wextra -Wpedantic)
add_compile_definitions(QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

if(TAVEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
