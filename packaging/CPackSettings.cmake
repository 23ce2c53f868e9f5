# The Debian package: `cpack -G DEB` in a build folder makes sunveil_<version>_<arch>.deb from what
# `cmake --install` puts in place, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sunveil)
set(CPACK_PACKAGE_VENDOR "The Sunveil developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Sunveil developers <${SUNVEIL_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "floats your own short messages above your windows")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 1)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SUNVEIL_WEBSITE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from the binaries; Qt's X11 platform plugin is loaded at run time, and the
# fonts are the ones the windows are laid out for (Tahoma's metric twin, Arial's, and the rest).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-liberation2, fonts-dejavu-core")
# The synopsis is the summary above; this is the long description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sunveil keeps short personal messages and, while you work, floats the next
one above all windows as bare coloured letters for a few seconds, at a
regular interval, from the notification area. Messages come in three kinds,
each with named categories of one-line messages kept as plain text files in
the documents folder.
.
A small help program, sunveil-help, shows the help pages.")

include(CPack)
