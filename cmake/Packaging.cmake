# What `cmake --install` places besides the program (its menu entry, icon and
# software-centre description) and the Debian package made from it with
# `cpack -G DEB` (scripts/package.sh).
#
#   bin/brisvel                                       the program (src/CMakeLists.txt)
#   share/applications/<id>.desktop                   menu entry, opens PDF files
#   share/metainfo/<id>.metainfo.xml                  software-centre description
#   share/icons/hicolor/scalable/apps/brisvel.svg     the icon
#   share/icons/hicolor/<n>x<n>/apps/brisvel.png      the icon drawn at fixed sizes,
#                                                     when rsvg-convert is at hand

include(GNUInstallDirs)

set(BRISVEL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

include(${BRISVEL_PACKAGING_DIR}/appid.cmake)

set(BRISVEL_APP_ID "" CACHE STRING "Desktop and software-centre id; empty: the web host reversed, then Brisvel")
if(BRISVEL_APP_ID)
    set(brisvel_app_id "${BRISVEL_APP_ID}")
else()
    brisvel_app_id_from_host(brisvel_app_id "${BRISVEL_WEB_HOST}")
endif()
set(BRISVEL_PRODUCT_URL "${BRISVEL_WEB_HOST}/brisvel/")

set(BRISVEL_DESKTOP_FILE ${PROJECT_BINARY_DIR}/packaging/${brisvel_app_id}.desktop)
set(BRISVEL_METAINFO_FILE ${PROJECT_BINARY_DIR}/packaging/${brisvel_app_id}.metainfo.xml)
configure_file(${BRISVEL_PACKAGING_DIR}/brisvel.desktop.in ${BRISVEL_DESKTOP_FILE} COPYONLY)
block(SCOPE_FOR VARIABLES)
    set(BRISVEL_APP_ID "${brisvel_app_id}")
    configure_file(${BRISVEL_PACKAGING_DIR}/brisvel.metainfo.xml.in ${BRISVEL_METAINFO_FILE} @ONLY)
endblock()

# The window names its entry, so that panels show the entry's icon and name.
target_compile_definitions(brisvel_ui PRIVATE BRISVEL_APP_ID="${brisvel_app_id}")

install(FILES ${BRISVEL_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRISVEL_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BRISVEL_PACKAGING_DIR}/brisvel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Menus and panels of older desktops want the icon at fixed sizes; the SVG is
# the only source, so the pictures are drawn from it at build time.
find_program(BRISVEL_RSVG_CONVERT rsvg-convert)
if(BRISVEL_RSVG_CONVERT)
    set(icon_pngs "")
    foreach(size 16 24 32 48 64 128 256)
        set(png ${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size}/brisvel.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/icons/${size}x${size}
            COMMAND ${BRISVEL_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${BRISVEL_PACKAGING_DIR}/brisvel.svg
            DEPENDS ${BRISVEL_PACKAGING_DIR}/brisvel.svg
            COMMENT "Drawing the ${size}x${size} icon"
            VERBATIM)
        list(APPEND icon_pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    # Drawn with the program, so that an install after `--target brisvel`
    # finds them too.
    add_custom_target(brisvel_icons DEPENDS ${icon_pngs})
    add_dependencies(brisvel brisvel_icons)
else()
    message(STATUS "rsvg-convert not found: only the scalable icon is installed")
endif()

if(BRISVEL_BUILD_TESTS)
    add_subdirectory(tests/packaging)
endif()

# ---- Debian package ----------------------------------------------------------

set(BRISVEL_PACKAGE_MAINTAINER "" CACHE STRING "Maintainer field of the Debian package; empty: Orvanta at the web host")
if(BRISVEL_PACKAGE_MAINTAINER)
    set(brisvel_maintainer "${BRISVEL_PACKAGE_MAINTAINER}")
else()
    brisvel_mail_host(mail_host "${BRISVEL_WEB_HOST}")
    set(brisvel_maintainer "Orvanta <brisvel@${mail_host}>")
endif()

set(CPACK_PACKAGE_NAME brisvel)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${brisvel_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert PDF bank and credit-card statements into OFX files")
# Debian wants the long description in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Brisvel reads the PDF statements of bank and credit-card accounts, finds"
    "the transaction tables on their pages and turns every row into a"
    "transaction (date, amount, payee, memo, check number). The transactions"
    "are reviewed in a list and written as an OFX 1.0.2 file that accounting"
    "programs import as a downloaded statement. A command-line mode converts"
    "without a window.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${BRISVEL_PRODUCT_URL}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${brisvel_maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs Qt's platform plugins, which Qt's own packages only
# recommend; the rest of the libraries come from the program's links (the
# OCR engine, libtesseract5, among them; named here all the same, since
# scanned statements are read with it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libtesseract5")
# Opening a written file or the web site goes through xdg-open; Qt's own
# texts (dialog buttons, the file dialog) follow the window's language with
# Qt's catalogues; an update of a program the user may not write asks for
# consent through pkexec. OCR reads scans with the language data of English,
# the window's languages and Dutch, and turns pages lying on their side
# upright with the orientation data (osd); without a language's package,
# scans in it are read with English, and without English not at all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, qt6-translations-l10n, tesseract-ocr-eng, \
tesseract-ocr-osd, tesseract-ocr-deu, tesseract-ocr-spa, tesseract-ocr-fra, tesseract-ocr-ita, tesseract-ocr-pol, \
tesseract-ocr-por, tesseract-ocr-rus, tesseract-ocr-ukr, tesseract-ocr-nld")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pkexec")
set(CPACK_GENERATOR DEB)

include(CPack)
