# Each room's include folder shows no header of a room above it: for every library and every room
# above it, including one of that room's headers must fail with "not found". Run with
# -DCOMPILER=... -DRAEUME=<build>/raeume -DQUELLEN=<source>/src.
set(ueber_kern constructions pipeline text drawing etc dokument ui)
set(ueber_konstruktionen pipeline text drawing etc dokument ui)
set(ueber_ablauf text drawing etc dokument ui)
set(ueber_text drawing etc dokument ui)
set(ueber_zeichnung text dokument ui)
set(ueber_etc text drawing dokument ui)
set(ueber_dokument ui)
set(raeume kern konstruktionen ablauf text zeichnung etc dokument)
set(fehler "")
foreach(raum ${raeume})
  foreach(oben ${ueber_${raum}})
    file(GLOB kopf RELATIVE ${QUELLEN} ${QUELLEN}/${oben}/*.h)
    list(GET kopf 0 kopf)
    set(probe ${CMAKE_CURRENT_BINARY_DIR}/raum_probe_${raum}_${oben}.cpp)
    file(WRITE ${probe} "#include \"${kopf}\"\n")
    execute_process(COMMAND ${COMPILER} -fsyntax-only -I${RAEUME}/ortholux_${raum} ${probe}
                    RESULT_VARIABLE ergebnis ERROR_VARIABLE meldung OUTPUT_QUIET)
    # GCC says "No such file or directory", Clang "file not found".
    if(ergebnis EQUAL 0 OR NOT meldung MATCHES "No such file|file not found")
      string(APPEND fehler "ortholux_${raum} sees ${kopf}\n")
    endif()
  endforeach()
endforeach()
if(fehler)
  message(FATAL_ERROR "Includes pointing upward are possible:\n${fehler}")
endif()
