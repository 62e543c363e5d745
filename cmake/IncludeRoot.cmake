# Every include is written from the repository root ("engine/Board.h"), yet
# no target has the repository root on its include path. Each library has an
# include root of its own in the build tree, include/<target>/, which holds
# its folder and nothing else, as a link to it; with FILES, only those headers
# of the folder. A target therefore finds a library's headers only when it
# links that library, and an include of a library it does not link fails.
#
#   vornu_include_root(<target> <PUBLIC|PRIVATE|INTERFACE>
#                      [FOLDER <folder>] [FILES <header>...])
#
# FOLDER is the folder from the repository root (the current source folder
# unless given) and FILES are names in it.
function(vornu_include_root target scope)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "FOLDER" "FILES")
  if(NOT arg_FOLDER)
    file(RELATIVE_PATH arg_FOLDER ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(source ${PROJECT_SOURCE_DIR}/${arg_FOLDER})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  # Made afresh at every configure, so that nothing dropped from it stays.
  file(REMOVE_RECURSE ${root})
  if(arg_FILES)
    file(MAKE_DIRECTORY ${root}/${arg_FOLDER})
    foreach(header IN LISTS arg_FILES)
      if(NOT EXISTS ${source}/${header})
        message(FATAL_ERROR "vornu_include_root(${target}): no ${arg_FOLDER}/${header}")
      endif()
      file(CREATE_LINK ${source}/${header} ${root}/${arg_FOLDER}/${header} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${arg_FOLDER} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${arg_FOLDER} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
