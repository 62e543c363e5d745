# The project's compile and link flags, as interface libraries that every
# target the project compiles links privately:
#   target_link_libraries(<target> PRIVATE vornu_warnings vornu_sanitizers)

# The project's warnings. They are errors only where someone asks for it
# with CMAKE_COMPILE_WARNING_AS_ERROR, as the project's test command does, so
# that a new compiler's new warning never stops anyone else's build.
add_library(vornu_warnings INTERFACE)
target_compile_options(vornu_warnings INTERFACE -Wall -Wextra -Wpedantic)
# g++ from version 12 on wrongly warns that std::string's copies may overlap
# where it inlines them into short assignments and concatenations at -O2
# (-Wrestrict; GCC bug 105329 and its relatives).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  target_compile_options(vornu_warnings INTERFACE -Wno-restrict)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer, with VORNU_SANITIZE and in
# the fuzz build. The fuzz build also instruments every target for the
# fuzzer, but for one whose property VORNU_FUZZER_COVERAGE is OFF (the plain
# models the fuzz targets check against, and the failing heap); only the
# fuzz targets link the fuzzer's driver.
add_library(vornu_sanitizers INTERFACE)
if(VORNU_SANITIZE OR VORNU_FUZZ)
  target_compile_options(vornu_sanitizers INTERFACE -fsanitize=address,undefined
                         -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(vornu_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(VORNU_FUZZ)
  target_compile_options(vornu_sanitizers INTERFACE
    $<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:VORNU_FUZZER_COVERAGE>,OFF>>:-fsanitize=fuzzer-no-link>)
endif()

# Stops configuring at a target under directory that the project compiles
# and that does not link both, so that no target is left out of the
# sanitizer build or the warnings.
function(vornu_check_build_flags directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(links ${target} LINK_LIBRARIES)
      foreach(flags vornu_warnings vornu_sanitizers)
        if(NOT flags IN_LIST links)
          message(FATAL_ERROR "${target} does not link ${flags}: add target_link_libraries("
                              "${target} PRIVATE vornu_warnings vornu_sanitizers)")
        endif()
      endforeach()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    vornu_check_build_flags(${subdirectory})
  endforeach()
endfunction()
