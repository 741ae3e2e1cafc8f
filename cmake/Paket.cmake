# The Debian package: `cpack -G DEB` in the build folder writes ortholux_VERSION_ARCH.deb with
# what cmake/Installation.cmake installs, under /usr.
set(CPACK_PACKAGE_NAME ortholux)
set(CPACK_PACKAGE_VENDOR "Die Ortholux-Entwickler")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Geometrie des Dreiecks für den Unterricht")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Die Ortholux-Entwickler <ortholux@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's file and message dialogs speak German with these; the legends' font comes with Qt itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ortholux erkundet die Geometrie des Dreiecks: Ein Dreieck wird über drei
Ecken, drei Seiten oder zwei Winkel und die Seite dazwischen eingegeben, und
rund vierzig klassische Konstruktionen (Umkreis, Inkreis, Eulersche Gerade,
Feuerbachkreis, Brocard-, Napoleon- und Malfatti-Punkte und viele mehr) werden
berechnet und gezeichnet.

Das Paket enthält das Programm mit Fenstern sowie die Kommandozeile
ortholux-cli, die Datenübersicht als Text und Zeichnungen als PNG oder SVG
ausgibt.")
include(CPack)
