# The installable desktop packages: `cpack` in the build folder makes the player's .deb,
# velmora (velmora and slotsim, the assets, found by the installed game beside its bin folder,
# a desktop entry, an icon and the copyright file), and, where MPI is found, velmora-mpi with
# slotsim-mpi alone, so that the player's package pulls no MPI. Runtime dependencies come from
# the executables' libraries (dpkg-shlibdeps), plus the font the game draws with.
include(GNUInstallDirs)
# Packaging installs what is built; it does not build everything first (tests and benchmarks).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

if(TARGET velmora)
  install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endif()
if(TARGET slotsim)
  install(TARGETS slotsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endif()
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/assets COMPONENT game)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT game)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/symbols/ball.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME velmora.svg COMPONENT game)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora
        COMPONENT game)
set(CPACK_COMPONENTS_ALL game)
if(TARGET slotsim-mpi)
  install(TARGETS slotsim-mpi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT mpi)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora-mpi
          COMPONENT mpi)
  list(APPEND CPACK_COMPONENTS_ALL mpi)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora Studio")
set(CPACK_PACKAGE_CONTACT "Velmora Studio <games@velmora.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME velmora)
set(CPACK_COMPONENT_GAME_DESCRIPTION "Baseball-themed video slot game, with the slotsim machine designer's tool")
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core, fontconfig")
set(CPACK_DEBIAN_MPI_PACKAGE_NAME velmora-mpi)
set(CPACK_DEBIAN_MPI_PACKAGE_SECTION science)
set(CPACK_COMPONENT_MPI_DESCRIPTION "slotsim-mpi: Velmora's return simulator spread over the ranks of an MPI run")
set(CPACK_STRIP_FILES ON)
include(CPack)
