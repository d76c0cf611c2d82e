# The Debian package, made by CPack from the install rules `cmake --install` follows
# (packaging/packaging.cmake and each subsystem's): in the build folder, `cpack -G DEB` writes
# dawnquill_<version>_<architecture>.deb, which installs under /usr.
find_program(DQ_DPKG_QUERY dpkg-query)
if(NOT DQ_DPKG_QUERY)
    message(STATUS "No dpkg-query: the Debian package cannot be described on this system")
    return()
endif()

# The Debian dependency of a library file the program opens itself by its soname: the line
# the library's package gives for that soname in its shlibs file (what dpkg-shlibdeps takes for
# a linked library it has no symbols for), or the package's name when it gives none.
function(dq_debian_dependency_of library out)
    # dpkg knows each file by the path its package gave, which on a merged-/usr system may be
    # under /lib where the build found /usr/lib, or the other way round.
    get_filename_component(real "${library}" REALPATH)
    set(paths)
    foreach(path "${library}" "${real}")
        string(REGEX REPLACE "^/usr/lib/" "/lib/" other "${path}")
        if(other STREQUAL path)
            string(REGEX REPLACE "^/lib/" "/usr/lib/" other "${path}")
        endif()
        list(APPEND paths "${path}" "${other}")
    endforeach()
    foreach(path ${paths})
        execute_process(COMMAND ${DQ_DPKG_QUERY} --search "${path}"
                        OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed)
            break()
        endif()
    endforeach()
    if(failed OR NOT owner MATCHES "^([^:, ]+)(:[^:, ]+)?: ")
        message(WARNING "No Debian package holds ${library}, which the program opens: "
                        "the Debian package will not depend on it")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    set(package "${CMAKE_MATCH_1}")
    set(dependency "${package}")
    execute_process(COMMAND ${DQ_DPKG_QUERY} --control-path "${CMAKE_MATCH_1}${CMAKE_MATCH_2}"
                            shlibs
                    OUTPUT_VARIABLE shlibs OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    get_filename_component(soname "${library}" NAME)
    if(shlibs AND soname MATCHES "^(.+)\\.so\\.(.+)$")
        file(STRINGS "${shlibs}" lines REGEX "^${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ")
        if(lines)
            list(GET lines 0 line)
            string(REGEX MATCH "^[^ ]+ [^ ]+ (.+)$" line "${line}")
            set(dependency "${CMAKE_MATCH_1}")
        endif()
    endif()
    set(${out} "${dependency}" PARENT_SCOPE)
endfunction()

get_property(dq_opened GLOBAL PROPERTY DQ_OPENED_AT_RUN_TIME)
set(dq_opened_dependencies)
foreach(library ${dq_opened})
    dq_debian_dependency_of("${library}" dependency)
    if(dependency)
        list(APPEND dq_opened_dependencies "${dependency}")
    endif()
endforeach()
list(REMOVE_DUPLICATES dq_opened_dependencies)
list(JOIN dq_opened_dependencies ", " DQ_OPENED_DEPENDENCIES)
# For the package test, which checks that the package declares them.
set(DQ_OPENED_DEPENDENCIES "${DQ_OPENED_DEPENDENCIES}" CACHE INTERNAL
    "Debian dependencies of the libraries the program opens at run time")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dawnquill)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Dawnquill developers <dawnquill@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installed with DESTDIR, so that the install code sees the real prefix (/usr) and writes
# /usr/bin/dawnquill into the service and the cron line, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds what the program and its plug-in are linked with (Qt, SQLite, libjpeg,
# ICU, PCRE2, the C and C++ libraries) to these.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${DQ_OPENED_DEPENDENCIES}")
# A font that draws the Chinese captions (the program asks for these families first; the
# windows are laid out for WenQuanYi Zen Hei Sharp, in fonts-wqy-zenhei), the certificates the
# HTTPS sites and robot posts are checked against, Qt's SVG plug-in (the tick of a checked box
# in the skins) and Qt's own Chinese translations (the standard dialogs' texts).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wqy-zenhei | fonts-arphic-uming | fonts-noto-cjk, ca-certificates, libqt6svg6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"morning briefing for company chat groups (晨笔晨报)
Dawnquill composes the daily morning briefing for a company chat group: a
header line, today's weather for a Chinese city, a numbered list of news
headlines taken from built-in or user-defined news pages, and a daily quote.
It writes the briefing to wx.txt, copies it, posts it to WeCom, DingTalk or
Feishu group robots, or lays it out as a JPEG picture. A user timer can make
and post the briefing every work-day morning without a window.

晨笔晨报为公司群编写每日晨报：页头、中国城市的今日天气、
从内置或自定义新闻页抓取的新闻标题，以及每日寄语。晨报可
写入 wx.txt、复制、发送到企业微信、钉钉或飞书群机器人，
也可排版为 JPEG 图片。用户定时器可在每个工作日早晨自动生
成并发送晨报，无需打开窗口。")

include(CPack)
