# Install rules for the desktop files and the package of each build: a .deb on Linux
# (`cpack -G DEB`), a .zip with the executable and a read-me for Windows (`cpack -G ZIP`).
# Included last by the root CMakeLists.txt, after every other install rule.

set(QM_MAINTAINER "Quellmark developers <developers@quellmark.example.org>")
# The AppStream id: the project's domain reversed, then the program's name.
set(QM_APPSTREAM_ID "org.example.quellmark.Quellmark")

set(qm_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(qm_generated_dir ${PROJECT_BINARY_DIR}/packaging)

set(CPACK_PACKAGE_NAME quellmark)
set(CPACK_PACKAGE_VENDOR "${QM_AUTHOR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QM_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QM_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop widget showing memory and swap use")
set(CPACK_PACKAGE_DESCRIPTION
    "Quellmark is a small borderless widget that shows, live, how much of the\n"
    "machine's physical memory and swap is in use: the used and the total\n"
    "megabytes, the used share as a figure and as a bar, and the swap line.\n"
    "It is moved by dragging its panel and snaps to the edges of the work area.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# Directories that install() creates get these, whatever the umask of the one packaging.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
    # The archive holds the executable, the read-me and the licence side by side, so it takes only this
    # component: the default one puts the executable under bin/.
    configure_file(${qm_packaging_dir}/windows/README.txt.in ${qm_generated_dir}/README.txt
        @ONLY NEWLINE_STYLE CRLF)
    install(TARGETS quellmark RUNTIME DESTINATION . COMPONENT windows_zip EXCLUDE_FROM_ALL)
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${qm_generated_dir}/LICENSE.txt
        NEWLINE_STYLE CRLF)
    install(FILES ${qm_generated_dir}/README.txt ${qm_generated_dir}/LICENSE.txt DESTINATION .
        COMPONENT windows_zip EXCLUDE_FROM_ALL)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};windows_zip;/")
elseif(UNIX AND NOT APPLE)
    include(GNUInstallDirs)
    set(qm_linux_dir ${PROJECT_SOURCE_DIR}/resources/linux)
    set(qm_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quellmark)

    install(FILES ${qm_linux_dir}/quellmark.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${qm_linux_dir}/quellmark.metainfo.xml.in
        ${qm_generated_dir}/${QM_APPSTREAM_ID}.metainfo.xml @ONLY)
    install(FILES ${qm_generated_dir}/${QM_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # Debian wants the copyright and a compressed changelog in the package's doc folder, and
    # compressed manual pages; gzip without a time stamp, so that the same sources give the
    # same package.
    configure_file(${qm_packaging_dir}/debian/copyright.in ${qm_generated_dir}/copyright @ONLY)
    configure_file(${qm_packaging_dir}/debian/changelog.in ${qm_generated_dir}/changelog @ONLY)
    configure_file(${qm_packaging_dir}/linux/quellmark.1 ${qm_generated_dir}/quellmark.1 COPYONLY)
    set(qm_compressed)
    foreach(name changelog quellmark.1)
        add_custom_command(
            OUTPUT ${qm_generated_dir}/${name}.gz
            COMMAND gzip -9 -n -k -f ${name}
            WORKING_DIRECTORY ${qm_generated_dir}
            DEPENDS ${qm_generated_dir}/${name}
            COMMENT "Compressing ${name}"
            VERBATIM)
        list(APPEND qm_compressed ${qm_generated_dir}/${name}.gz)
    endforeach()
    add_custom_target(qm_compressed_docs ALL DEPENDS ${qm_compressed})
    install(FILES ${qm_generated_dir}/copyright ${qm_generated_dir}/changelog.gz
        DESTINATION ${qm_doc_dir})
    install(FILES ${qm_generated_dir}/quellmark.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QM_MAINTAINER}")
    # dpkg-shlibdeps names the libraries the binary links; Qt's xcb platform plugin and its
    # icon reader come with libqt6gui6, which it names too.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Metric-near faces for the label fonts; without them the texts are set wider.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

# Reproducible packages: every time stamp inside them is the commit's (cpack reads
# SOURCE_DATE_EPOCH, which the project's CPack file sets when the caller did not), and a
# SHA256SUMS beside them to check a download against.
set(CPACK_QM_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_epoch.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_checksums.cmake)

include(CPack)
