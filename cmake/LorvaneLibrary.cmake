# lorvane_folder_library(NAME): a static library lorvane_NAME of every source
# in the calling folder (and its subfolders), main.cpp and tool programs
# (*_main.cpp) left out. New files are picked up without editing a list.
function(lorvane_folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/(main|[A-Za-z0-9_]+_main)\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(lorvane_${name} STATIC ${sources})
  target_include_directories(lorvane_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(lorvane_${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  if(NOT name STREQUAL "platform")
    target_link_libraries(lorvane_${name} PUBLIC lorvane_platform)
  else()
    # Private: only platform/ sees the web engine's headers; the others get
    # its libraries on their link line and never pay its compile cost.
    target_link_libraries(lorvane_${name} PRIVATE Qt6::WebEngineWidgets)
  endif()
endfunction()
