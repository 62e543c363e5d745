# vornu_add_manual_page(PAGE): installs the manual page PAGE (a file of the
# current folder, such as "vornu.6.in" or "pbrain-vornu.6.in") into the section
# its name ends in, compressed as manual pages are installed. A page whose
# name ends in ".in" is a template: the project's version and release date
# are filled in. gzip -n keeps the compressed file the same from build to
# build.
find_program(VORNU_GZIP gzip REQUIRED)

function(vornu_add_manual_page page)
  string(REGEX REPLACE "\\.in$" "" name ${page})
  string(REGEX MATCH "[0-9]$" section ${name})
  set(built ${CMAKE_CURRENT_BINARY_DIR}/${name})
  configure_file(${page} ${built} @ONLY)
  add_custom_command(OUTPUT ${built}.gz
                     COMMAND ${VORNU_GZIP} -9 -n -c ${built} > ${built}.gz
                     DEPENDS ${built}
                     COMMENT "Compressing the manual page ${name}")
  string(MAKE_C_IDENTIFIER ${name} target)
  add_custom_target(manual_page_${target} ALL DEPENDS ${built}.gz)
  install(FILES ${built}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
