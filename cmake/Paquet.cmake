# The Debian package: `cmake --build build --target veskar_deb` makes build/veskar_<version>_<arch>.deb
# from what `cmake --install` installs. packaging/check-deb.sh inspects, installs and removes it.
# The package needs the program and what packaging/ renders, not the tests and the bench: cpack
# packs what is built instead of building everything first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veskar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Ostrel)
set(CPACK_PACKAGE_CONTACT "Ostrel <contact@ostrel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference of the signs of dangerous goods, in French")
set(CPACK_PACKAGE_DESCRIPTION [[
Veskar tells what the signs of dangerous goods mean: the two numbers of an
orange plate (the hazard identification number and the UN number), the tanker
placards, the packaging pictograms and the risk and safety phrases (R and S
codes). It is meant for firefighters in training, drivers of dangerous goods
and safety advisers revising for an exam.

All its tables are compiled in: it reads no data file and works offline. Its
texts are in French. It is not an official reference and must not be used
during a real intervention.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_NAME veskar)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Its licence forbids modification, which the Debian Free Software Guidelines require to allow.
set(CPACK_DEBIAN_PACKAGE_SECTION non-free/science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://ostrel.example)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads without linking to it, so shlibdeps cannot see it: Qt's platform plugins
# beside X11's (libqt6gui6 holds that one and only recommends the others), Qt's French catalogue,
# and the fonts the screens are drawn with (Liberation Sans Narrow, for the design's bitmap sans,
# is only in the first version of the Liberation fonts; DejaVu Sans draws the marks the revision
# screens give answers, ✔ and ✘, which Liberation lacks). The SVG image plugin comes with the
# linked libqt6svg6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
add_custom_target(veskar_deb
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Making the Debian package")
add_dependencies(veskar_deb veskar veskar_bureau)
