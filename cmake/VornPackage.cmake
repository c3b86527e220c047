# `cpack -G DEB` in a build tree makes vorn-downloader_<version>_<arch>.deb from the install rules.
set(CPACK_PACKAGE_NAME vorn-downloader)
set(CPACK_PACKAGE_VENDOR "VevaRoziduraro")
set(CPACK_PACKAGE_CONTACT "Vorn Downloader developers <vorn-downloader@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "save video or audio from media-sharing sites")
set(CPACK_PACKAGE_DESCRIPTION
    "Paste a link, load its title, uploader and length, pick a quality and codecs or audio only, trim a
section with a two-handle slider that previews the site's storyboard frames, see the expected size, and
download it. The program runs yt-dlp for each operation and ffmpeg to merge, cut and convert; it can keep
its own copy of yt-dlp up to date.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vorn-downloader)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from dpkg-shlibdeps. What is loaded or run rather than linked is named:
# ffmpeg, which the engine runs, and the Qt plugins that open the window and read WebP thumbnails.
# yt-dlp is only recommended: the program can fetch and keep its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, qt6-qpa-plugins, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "yt-dlp")

set(CPACK_GENERATOR DEB)
include(CPack)
