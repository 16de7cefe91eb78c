# The Debian package of the studio (`make package`): the executable, its desktop
# entry, the application icon in the hicolor theme and the licence of the PDF
# faces. The executable carries the front end inside, so it is all the package
# and the update service install.

set(KIRV_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")

install(TARGETS kirv-studio RUNTIME DESTINATION bin)
install(FILES "${KIRV_PACKAGING_DIR}/kirv-studio.desktop" DESTINATION share/applications)
foreach(size 32 128 256)
  install(FILES "${KIRV_PACKAGING_DIR}/icons/${size}x${size}/kirv-studio.png"
    DESTINATION "share/icons/hicolor/${size}x${size}/apps")
endforeach()
# The executable carries the PDF faces; their licence travels with it.
install(FILES "${PROJECT_SOURCE_DIR}/packages/pdf/DejaVu-licence.txt"
  DESTINATION share/doc/kirv-studio RENAME copyright-dejavu-fonts)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kirv-studio)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "KIRV Studio: local-first PLC AI agent for Windows")
set(CPACK_PACKAGE_VENDOR "KIRV")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "KIRV Studio <studio@kirv.io>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The run-time libraries' packages, read from the executable by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
