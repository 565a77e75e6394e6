# The build lays out a complete program folder under build/dist: both programs, the tools,
# the shipped data (enciphered) and the empty working folders the programs expect.
set(TAVEX_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TAVEX_DIST_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TAVEX_DIST_DIR})

foreach(folder Llistats Plantillas Ajuda java java/temporals PDF Sol·licituds)
  file(MAKE_DIRECTORY ${TAVEX_DIST_DIR}/${folder})
endforeach()

# Programs look for their shared libraries beside themselves.
set(CMAKE_BUILD_RPATH "$ORIGIN")
set(CMAKE_INSTALL_RPATH "$ORIGIN")
