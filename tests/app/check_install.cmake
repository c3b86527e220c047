# Installs the build into a scratch prefix and checks that a Linux desktop finds everything it needs.
file(REMOVE_RECURSE ${PREFIX})
# Staged under PREFIX as a package would lay it out: the browser hosts go to /etc, which DESTDIR keeps here.
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${PREFIX} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f usr/bin/vorn-downloader usr/share/vorn-downloader/icon.ico
          usr/share/applications/VornApps.VevaRoziduraro.desktop usr/share/icons/hicolor/256x256/apps/vorn-downloader.png)
    if(NOT EXISTS ${PREFIX}/${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()
file(READ ${PREFIX}/usr/share/applications/VornApps.VevaRoziduraro.desktop entry)
if(NOT entry MATCHES "\nExec=vorn-downloader %U\n" OR NOT entry MATCHES "\nIcon=vorn-downloader\n")
    message(FATAL_ERROR "desktop entry does not name the program, its links and its icon")
endif()
# The browser extension's host: the program itself, named where it is installed.
foreach(f usr/lib/mozilla/native-messaging-hosts etc/chromium/native-messaging-hosts
          etc/opt/chrome/native-messaging-hosts)
    file(READ ${PREFIX}/${f}/vornapps.vevaroziduraro.json host)
    string(JSON path GET "${host}" path)
    string(JSON name GET "${host}" name)
    if(NOT path STREQUAL "/usr/bin/vorn-downloader" OR NOT name STREQUAL "vornapps.vevaroziduraro")
        message(FATAL_ERROR "${f}: the host manifest names ${name} at ${path}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
