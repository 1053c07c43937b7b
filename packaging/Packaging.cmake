# The installable desktop package: `cpack` in the build folder makes a .deb with velmora and
# slotsim, the assets (found by the installed game beside its bin folder), a desktop entry and
# an icon. Runtime dependencies come from the executables' libraries (dpkg-shlibdeps), plus the
# font the game draws with.
include(GNUInstallDirs)
# Packaging installs what is built; it does not build everything first (tests and benchmarks).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

if(TARGET velmora)
  install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET slotsim)
  install(TARGETS slotsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/assets)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/symbols/ball.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME velmora.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora Studio")
set(CPACK_PACKAGE_CONTACT "Velmora Studio <games@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Baseball-themed video slot game, with the slotsim machine designer's tool")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fontconfig")
set(CPACK_STRIP_FILES ON)
include(CPack)
