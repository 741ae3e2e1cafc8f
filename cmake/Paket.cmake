# The Debian package: `cpack -G DEB` in the build folder writes ortholux_VERSION_ARCH.deb with
# what cmake/Installation.cmake installs, under /usr.
set(CPACK_PACKAGE_NAME ortholux)
set(CPACK_PACKAGE_VENDOR "Die Ortholux-Entwickler")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "triangle geometry for the classroom")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Die Ortholux-Entwickler <ortholux@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's file and message dialogs speak German with these when the program does; the legends' font
# comes with Qt itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# CPack puts the summary first and indents these lines itself. Debian asks for English here.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ortholux explores the geometry of the triangle: a triangle is entered by its
three vertices, its three sides, or two angles and the side between them, and
about forty classical constructions (circumcircle, incircle, Euler line,
nine-point circle, Brocard, Napoleon and Malfatti points and many more) are
computed and drawn. It speaks German and English.

The package holds the program with its windows and the command line
ortholux-cli, which writes the data overview as text or CSV and drawings as
PNG, SVG or PDF.")
include(CPack)
