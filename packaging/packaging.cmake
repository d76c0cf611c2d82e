# What `cmake --install` puts into the standard places, and with it the Debian package
# (packaging/debian_package.cmake): the program, its application-menu entry and icons, the
# manual page, the marker that tells the program it was installed, the user timer and service
# of the unattended morning briefing, the cron line for systems without systemd, and the
# copyright and changelog. The service and the cron line name the installed program, so they
# are written at install time, for the prefix given then. The folders come from
# cmake/DawnquillInstallDirs.cmake.
install(TARGETS dawnquill RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The application menu finds the entry in share/applications and its icon, by the name
# "dawnquill", in the hicolor theme: the drawing at every size, the pictures at theirs.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/desktop/dawnquill.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/dawnquill.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
file(GLOB dq_icon_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/icons/dawnquill-*.png)
foreach(picture ${dq_icon_pictures})
    string(REGEX REPLACE ".*dawnquill-([0-9]+)\\.png$" "\\1" size "${picture}")
    install(FILES ${picture} RENAME dawnquill.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/install_marker
        DESTINATION ${DQ_INSTALL_DATADIR} RENAME ${DQ_INSTALL_MARKER_NAME})

# Debian wants the manual page and the changelog compressed with gzip -9n (no name or time
# stamp in the header, so the same text gives the same bytes).
set(dq_packaging_build ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${dq_packaging_build}/changelog
               @ONLY)
function(dq_gzip_for_install source target)
    get_filename_component(name ${source} NAME)
    set(copy ${dq_packaging_build}/gzip/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND gzip -9nf ${copy}
        DEPENDS ${source} VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${copy}.gz)
    set(${target}_FILE ${copy}.gz PARENT_SCOPE)
endfunction()
dq_gzip_for_install(${CMAKE_CURRENT_LIST_DIR}/man/dawnquill.1 dq_manual_page)
dq_gzip_for_install(${dq_packaging_build}/changelog dq_changelog)
install(FILES ${dq_manual_page_FILE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dq_changelog_FILE} ${CMAKE_CURRENT_LIST_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dawnquill)

# Writes template (a file of this folder, @DQ_INSTALLED_PROGRAM@ standing for the installed
# program) into folder under the prefix given at install time. folder may be
# \${DQ_USER_UNIT_DIR}, the folder of the user units, which the install decides (below).
function(dq_install_naming_program template folder)
    get_filename_component(name ${template} NAME_WLE)
    install(CODE "
        set(DQ_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dawnquill\")
        # One folder per destination: installs into two prefixes may run at once.
        string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        set(written \"${dq_packaging_build}/for-install/\${destination}/${name}\")
        configure_file(\"${CMAKE_CURRENT_LIST_DIR}/${template}\" \"\${written}\" @ONLY)
        file(INSTALL \"\${written}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${folder}\")
        file(REMOVE_RECURSE \"${dq_packaging_build}/for-install/\${destination}\")
    ")
endfunction()

# The user manager looks for user units in lib/systemd/user under /usr and /usr/local, and in
# share/systemd/user under $XDG_DATA_HOME (~/.local/share) and the folders of $XDG_DATA_DIRS
# (/usr/local/share:/usr/share unless set). So the units go to lib/systemd/user under the two
# system prefixes and to share/systemd/user under any other: found there for ~/.local; for a
# prefix outside those folders the install says how to enable the timer.
install(CODE "
    if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/?$\")
        set(DQ_USER_UNIT_DIR lib/systemd/user)
    else()
        set(DQ_USER_UNIT_DIR share/systemd/user)
        get_filename_component(home_data \"\$ENV{HOME}/.local\" ABSOLUTE)
        get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
        if(NOT prefix STREQUAL home_data)
            set(units \"\${prefix}/share/systemd/user/dawnquill-briefing\")
            message(STATUS \"The user manager may not look in \${prefix}/share/systemd/user; \"
                           \"to use the timer: systemctl --user link \${units}.service \"
                           \"&& systemctl --user enable --now \${units}.timer\")
        endif()
    endif()
    file(INSTALL \"${CMAKE_CURRENT_LIST_DIR}/systemd/dawnquill-briefing.timer\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${DQ_USER_UNIT_DIR}\")
")
dq_install_naming_program(systemd/dawnquill-briefing.service.in \${DQ_USER_UNIT_DIR})
dq_install_naming_program(cron/dawnquill.crontab.in ${DQ_INSTALL_DATADIR})
