# The build lays out a complete program folder under build/dist: both programs, the tools,
# the shipped data (enciphered) and the empty working folders the programs expect.
set(TAVEX_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TAVEX_DIST_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TAVEX_DIST_DIR})

foreach(folder Llistats Plantillas Ajuda java java/temporals PDF Sol·licituds)
  file(MAKE_DIRECTORY ${TAVEX_DIST_DIR}/${folder})
endforeach()
# The folders that will hold the applicant's data are the user's only from the start.
file(CHMOD ${TAVEX_DIST_DIR}/java/temporals ${TAVEX_DIST_DIR}/PDF ${TAVEX_DIST_DIR}/Sol·licituds
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Programs look for their shared libraries beside themselves.
set(CMAKE_BUILD_RPATH "$ORIGIN")
set(CMAKE_INSTALL_RPATH "$ORIGIN")
