# With VORNU_DEBIAN_FLAGS, a new build folder takes the compiler's and the
# linker's flags Debian builds its packages with, hardened as far as they go
# (DEB_BUILD_MAINT_OPTIONS=hardening=+all), as this machine's dpkg-buildflags
# gives them: the list differs between Debian releases, so it is asked, not
# copied. Included before project(), which reads CXXFLAGS, CFLAGS and LDFLAGS
# from the environment into the cache of a new folder; the values set here
# stand in for whatever the caller's environment held, so that a build of
# type None is the same from any shell. A folder already configured keeps
# its cache.
option(VORNU_DEBIAN_FLAGS "Take the compiler's and linker's flags from Debian's dpkg-buildflags" OFF)

function(vornu_debian_flag variable result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${VORNU_DPKG_BUILDFLAGS} --get ${variable}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed: ${status}")
  endif()
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

if(VORNU_DEBIAN_FLAGS)
  find_program(VORNU_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT VORNU_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "VORNU_DEBIAN_FLAGS needs dpkg-buildflags (Debian's package dpkg-dev)")
  endif()
  vornu_debian_flag(CXXFLAGS cxxflags)
  vornu_debian_flag(CFLAGS cflags)
  vornu_debian_flag(CPPFLAGS cppflags)
  vornu_debian_flag(LDFLAGS ldflags)
  set(ENV{CXXFLAGS} "${cxxflags} ${cppflags}")
  set(ENV{CFLAGS} "${cflags} ${cppflags}")
  set(ENV{LDFLAGS} "${ldflags}")
endif()
