# What an installed Sorn Voice is: the program, its desktop entry and its icon in the sizes the
# icon theme looks for, in the standard places (`cmake --install`), and a Debian package of the
# same (`cpack -G DEB`, run by `make package`). The entry and the icon are named after the
# application id, which is also the class of the program's windows (StartupWMClass).

include(GNUInstallDirs)

set(SORN_APP_ID io.sorn.Voice)
set(SORN_DESKTOP_DIR ${SORN_RESOURCES}/desktop)
set(SORN_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS sorn-voice RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SORN_DESKTOP_DIR}/${SORN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS SORN_ICON_SIZES)
  install(FILES ${SORN_DESKTOP_DIR}/icons/${SORN_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${SORN_APP_ID}.png)
endforeach()
install(FILES ${SORN_DESKTOP_DIR}/icons/${SORN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorn-voice)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorn")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Private desktop workspace for voice recordings, notes, todos and a calendar")
set(CPACK_PACKAGE_DESCRIPTION
    "Records voice memos and meetings, plays them back on a waveform with comments and marks, "
    "and keeps them beside notes, todos, reminders and a calendar, all on the device in one "
    "vault encrypted under a passphrase.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Sorn Voice maintainers <sorn-voice@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The libraries the program links (GTK, WebKitGTK, Brotli) as dpkg-shlibdeps finds them, and
# what recording and spell checking need at run time besides.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-libav")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us, hunspell-sl")
include(CPack)
