# What `cmake --install` puts where: the two programs, the explanations document, and what a
# desktop needs to list, show and describe Ortholux. One application id names every file.
include(GNUInstallDirs)

set(ORTHOLUX_APP_ID de.ortholux.Ortholux)
set(ORTHOLUX_ICON_GROESSEN 16 22 24 32 48 64 128 256)
set(ORTHOLUX_RES ${CMAKE_CURRENT_SOURCE_DIR}/resources)
set(ORTHOLUX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/ortholux)
# Packages expect 755 directories whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The icon's bitmaps, rendered from the SVG at build time by a helper that is not installed.
add_executable(ortholux_svg_png tools/svg_png.cpp)
target_link_libraries(ortholux_svg_png PRIVATE Qt6::Gui Qt6::Svg)
ortholux_warnings(ortholux_svg_png)

set(ORTHOLUX_ICON_SVG ${ORTHOLUX_RES}/icons/${ORTHOLUX_APP_ID}.svg)
set(ORTHOLUX_ICON_PNGS)
foreach(groesse ${ORTHOLUX_ICON_GROESSEN})
  # Below 48 pixels the full drawing blurs; simpler, bolder drawings stand in for it there.
  if(groesse LESS 32)
    set(svg ${ORTHOLUX_RES}/icons/${ORTHOLUX_APP_ID}-16.svg)
  elseif(groesse LESS 48)
    set(svg ${ORTHOLUX_RES}/icons/${ORTHOLUX_APP_ID}-32.svg)
  else()
    set(svg ${ORTHOLUX_ICON_SVG})
  endif()
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${groesse}/${ORTHOLUX_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${groesse}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:ortholux_svg_png> ${svg} ${groesse} ${png}
    DEPENDS ortholux_svg_png ${svg}
    COMMENT "Symbol ${groesse}x${groesse}"
    VERBATIM)
  list(APPEND ORTHOLUX_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
endforeach()

# Manual pages and the changelog go out compressed, without a time stamp in the gzip header.
find_program(GZIP_PROGRAMM gzip REQUIRED)
set(ORTHOLUX_GZ_DATEIEN)
function(ortholux_gzip quelle ziel)
  add_custom_command(OUTPUT ${ziel}
    COMMAND sh -c "\"$1\" -9 -n -c \"$2\" > \"$3\"" gzip ${GZIP_PROGRAMM} ${quelle} ${ziel}
    DEPENDS ${quelle}
    VERBATIM)
  set(ORTHOLUX_GZ_DATEIEN ${ORTHOLUX_GZ_DATEIEN} ${ziel} PARENT_SCOPE)
endfunction()
# The English pages where man looks first, the German ones where a German locale finds them.
foreach(sprache en de)
  if(sprache STREQUAL "en")
    set(quelle ${ORTHOLUX_RES}/man/en)
    set(ziel man)
    set(ordner ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    set(quelle ${ORTHOLUX_RES}/man)
    set(ziel man/de)
    set(ordner ${CMAKE_INSTALL_MANDIR}/de/man1)
  endif()
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${ziel})
  foreach(seite ortholux ortholux-cli)
    set(seite_1 ${CMAKE_CURRENT_BINARY_DIR}/${ziel}/${seite}.1)
    configure_file(${quelle}/${seite}.1 ${seite_1} @ONLY)
    ortholux_gzip(${seite_1} ${seite_1}.gz)
    install(FILES ${seite_1}.gz DESTINATION ${ordner})
  endforeach()
endforeach()
# The release's version comes from the project, as everywhere.
configure_file(${ORTHOLUX_RES}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
configure_file(${ORTHOLUX_RES}/${ORTHOLUX_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${ORTHOLUX_APP_ID}.metainfo.xml @ONLY)
ortholux_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

add_custom_target(ortholux_desktop_dateien ALL DEPENDS ${ORTHOLUX_ICON_PNGS} ${ORTHOLUX_GZ_DATEIEN})

install(TARGETS ortholux ortholux-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped installation (the package) also loses the compilers' version notes.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(p ortholux ortholux-cli)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${p}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
# Found from the program as ../share/ortholux/Ortholux.rtf, in English Ortholux_en.rtf.
install(FILES ${ORTHOLUX_RES}/Ortholux.rtf ${ORTHOLUX_RES}/Ortholux_en.rtf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ortholux)
# The AppStream data names this picture by its web address; the copy here is what it shows.
install(FILES ${ORTHOLUX_RES}/screenshots/hauptfenster.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/ortholux/screenshots)
install(FILES ${ORTHOLUX_RES}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ortholux)
install(FILES ${ORTHOLUX_RES}/${ORTHOLUX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ORTHOLUX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORTHOLUX_RES}/${ORTHOLUX_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${ORTHOLUX_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The document's own icon, under the name the shared MIME info derives from its type.
install(FILES ${ORTHOLUX_RES}/icons/application-x-ortholux.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
install(FILES ${ORTHOLUX_RES}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${ORTHOLUX_DOCDIR})
