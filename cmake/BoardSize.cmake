# The board's limits and the size a game starts with, read from the one place
# the program holds them, engine/BoardSize.h, for the texts the build fills in
# (manual pages, metainfo, the package's description):
#   VORNU_BOARD_SIZE_MIN, VORNU_BOARD_SIZE_MAX, VORNU_BOARD_SIZE_DEFAULT
# Included from the top-level CMakeLists.txt, so they are set in its scope.
# Configuring runs again when the header changes.
set(vornu_board_size_header ${PROJECT_SOURCE_DIR}/engine/BoardSize.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${vornu_board_size_header})

foreach(vornu_board_size IN ITEMS Min Max Default)
  file(STRINGS ${vornu_board_size_header} vornu_board_size_line
       REGEX "^inline constexpr int g_n${vornu_board_size}BoardSize = [0-9]+;$")
  list(LENGTH vornu_board_size_line vornu_board_size_lines)
  if(NOT vornu_board_size_lines EQUAL 1)
    message(FATAL_ERROR "engine/BoardSize.h: expected one line "
                        "\"inline constexpr int g_n${vornu_board_size}BoardSize = <number>;\"")
  endif()
  # The line's semicolon comes escaped, as in a list: read only the number.
  string(REGEX MATCH "= [0-9]+" vornu_board_size_value "${vornu_board_size_line}")
  string(SUBSTRING "${vornu_board_size_value}" 2 -1 vornu_board_size_value)
  string(TOUPPER ${vornu_board_size} vornu_board_size_upper)
  set(VORNU_BOARD_SIZE_${vornu_board_size_upper} ${vornu_board_size_value})
endforeach()

if(NOT (VORNU_BOARD_SIZE_MIN LESS_EQUAL VORNU_BOARD_SIZE_DEFAULT
        AND VORNU_BOARD_SIZE_DEFAULT LESS_EQUAL VORNU_BOARD_SIZE_MAX))
  message(FATAL_ERROR "engine/BoardSize.h: the default size ${VORNU_BOARD_SIZE_DEFAULT} lies "
                      "outside ${VORNU_BOARD_SIZE_MIN} to ${VORNU_BOARD_SIZE_MAX}")
endif()
unset(vornu_board_size_header)
unset(vornu_board_size_line)
unset(vornu_board_size_lines)
unset(vornu_board_size_value)
unset(vornu_board_size_upper)
unset(vornu_board_size)
