# lorvane_refresh_moc(TARGET SOURCES): with Ninja, moc's step depends only on
# the files it saw last time, so a header added to an existing build tree is
# never scanned and the link fails on its missing vtable. When the globbed
# source list changes, drop the step's stamp so that it runs again.
function(lorvane_refresh_moc target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL "${sources}")
    file(WRITE ${list_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# lorvane_folder_library(NAME [USES FOLDER...]): a static library lorvane_NAME
# of every source in the calling folder (and its subfolders), main.cpp and tool
# programs (*_main.cpp) left out. New files are picked up without editing a
# list. USES names the program folders whose code this one calls; every folder
# uses platform/. A folder lists only its own layer and those below, so a
# call up the layers fails to link instead of being found in a library the
# program happens to link anyway.
function(lorvane_folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/(main|[A-Za-z0-9_]+_main)\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(lorvane_${name} STATIC ${sources})
  lorvane_refresh_moc(lorvane_${name} "${sources}")
  target_include_directories(lorvane_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(lorvane_${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  if(NOT name STREQUAL "platform")
    target_link_libraries(lorvane_${name} PUBLIC lorvane_platform)
    foreach(used IN LISTS arg_USES)
      target_link_libraries(lorvane_${name} PUBLIC lorvane_${used})
    endforeach()
  else()
    # Private: only platform/ sees the web engine's headers; the others get
    # its libraries on their link line and never pay its compile cost.
    target_link_libraries(lorvane_${name} PRIVATE Qt6::WebEngineWidgets)
  endif()
endfunction()
