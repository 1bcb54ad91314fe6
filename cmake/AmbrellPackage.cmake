# `cpack -G DEB` in the build folder makes a Debian package of the install tree.
# It packs the tree as built: without a pass over every target first (make's
# preinstall), which would take longer than the packing itself.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME ambrell)
set(CPACK_PACKAGE_VENDOR NORVELT)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch video converter")
set(CPACK_PACKAGE_DESCRIPTION
    "Converts many video files in one go into another container or format (MP4,\n"
    "WEBM, MKV, FLV, MOV, AVI, MPEG, WMV, GIF, TS, M3U8, WAV, MP3), with optional\n"
    "filters: resize, rotate or flip, crop, padding, image overlay, text, fades\n"
    "and colour balance. The encoding is done by FFmpeg. Comes with a window\n"
    "program and ambrell-cli for scripts.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/license.txt")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
string(REGEX REPLACE "^www\\.|:[0-9]*$" "" mail_host "${AMBRELL_SITE_HOST}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "NORVELT <support@${mail_host}>")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${AMBRELL_SITE_HOST}/")
# The linked libraries come from dpkg-shlibdeps; what the programs only start
# or load at run time is named here: the encoder, Qt's display plugins and its
# SVG icon engine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, qt6-qpa-plugins, libqt6svg6")
# Qt's Wayland plugin: without it the window runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
