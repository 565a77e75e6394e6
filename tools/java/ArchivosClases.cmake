# Makes the class archive of each converter tool (Vitrex.jsa, Tessel.jsa, Rembor.jsa in the
# converter folder) by running the tools once, one after the other as a conversion does, on the
# shipped page templates, with the class path and options the pipeline runs them with. The runtime
# maps an archive at start instead of loading and checking those classes again, and passes it over
# when the class path or its jars differ. A runtime that cannot make them leaves the tools without
# archives: they run all the same, only slower.
# cmake -DJAVA=... -DJAVA_DIR=<converter folder> -DTEMPLATES_DIR=<plain page templates> -DWORK=<scratch>
#       -DSTAMP=<file written when done> -P
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

file(GLOB pages ${TEMPLATES_DIR}/*.xml)
set(in_files "")
set(index 0)
foreach(page ${pages})
  set(name ${WORK}/formtemp0${index}.xml)
  file(COPY_FILE ${page} ${name})
  string(APPEND in_files "<inFile>${name}</inFile>")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${WORK}/formcomunicacion.xml
  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><comApp><workPaths><inFiles>${in_files}</inFiles></workPaths></comApp>")
file(COPY_FILE ${JAVA_DIR}/xml_borrador.xvd ${WORK}/xml_borrador.xvd)
foreach(kind ini par imp)
  file(COPY_FILE ${JAVA_DIR}/xml_p_${kind}_codigo.xvd ${WORK}/${kind}_t.xvd)
endforeach()

# As output/ComandoJava.cpp and output/ConversorPDF.cpp give them.
set(options -XX:TieredStopAtLevel=1 -XX:+UseSerialGC -Xmx384M)
set(converter ${JAVA_DIR}/Vitrex.jar:${JAVA_DIR}/Lorvan.jar:${JAVA_DIR}/core-renderer.jar:${JAVA_DIR}/itext-2.1.7.jar)
set(paging ${JAVA_DIR}/Pelmar.jar:${JAVA_DIR}/Lorvan.jar:${JAVA_DIR}/itext-2.1.7.jar)

# After a tool's run: an archive it could not make is left out, with the reason.
macro(check_archive name)
  if(NOT result EQUAL 0 OR NOT EXISTS ${JAVA_DIR}/${name}.jsa)
    file(REMOVE ${JAVA_DIR}/${name}.jsa)
    message(WARNING "The class archive of ${name} could not be made; the tool runs without it:\n${output}")
  endif()
endmacro()

file(REMOVE ${JAVA_DIR}/Vitrex.jsa ${JAVA_DIR}/Tessel.jsa ${JAVA_DIR}/Rembor.jsa)
execute_process(
  COMMAND ${JAVA} -XX:ArchiveClassesAtExit=${JAVA_DIR}/Vitrex.jsa ${options} -cp ${converter}
          Vitrex ${WORK}/formcomunicacion.xml ${JAVA_DIR}/fonts/
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
check_archive(Vitrex)
execute_process(
  COMMAND ${JAVA} -XX:ArchiveClassesAtExit=${JAVA_DIR}/Tessel.jsa ${options} -cp ${paging}
          kestro/conversores/paginacionpdf/Tessel ${WORK} ${WORK}/formtempTotal.pdf
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
check_archive(Tessel)
execute_process(
  COMMAND ${JAVA} -XX:ArchiveClassesAtExit=${JAVA_DIR}/Rembor.jsa ${options} -cp ${paging}
          kestro/conversores/paginacionpdf/Rembor xml_borrador.xvd "" "" "" ini_t.xvd par_t.xvd imp_t.xvd
          2.5 1 0 ${WORK}/formtempTotal.pdf ${WORK}/form.pdf ${JAVA_DIR}/fonts/
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT EXISTS ${WORK}/form.pdf)
  set(result 1)
endif()
check_archive(Rembor)
file(REMOVE_RECURSE ${WORK})
file(TOUCH ${STAMP})
