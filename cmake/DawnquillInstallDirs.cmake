# Where `cmake --install` (and the Debian package, made from the same rules) puts the program's
# parts (GNUInstallDirs: bin/, share/, lib/ under the prefix). Included before the subsystems
# declare their targets, so that each subsystem can install what it builds.
include(GNUInstallDirs)

# A folder or file of the install (relative to the install prefix, or absolute) as seen from
# the installed program's folder. It stays right whatever prefix `cmake --install --prefix` is
# given, as long as both are relative to the prefix.
function(dq_path_from_bindir path out)
    if(IS_ABSOLUTE "${path}")
        set(full "${path}")
    else()
        set(full "${CMAKE_INSTALL_PREFIX}/${path}")
    endif()
    file(RELATIVE_PATH relative "${CMAKE_INSTALL_FULL_BINDIR}" "${full}")
    set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# The program's plug-ins: shared libraries the program loads itself when they are first
# needed. A subsystem that builds one installs it with
#     install(TARGETS <plug-in> LIBRARY DESTINATION ${DQ_INSTALL_PLUGINDIR})
# and the program finds it at DQ_PLUGINDIR_FROM_BINDIR. Where the compiler names a multiarch
# folder (Debian: lib/x86_64-linux-gnu) the plug-ins go below it, a private folder of one
# architecture: in lib/dawnquill, CPack's Debian generator would take the plug-in for a
# library of the linker's search path and add ldconfig calls to the package.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(dq_default_plugindir "lib/${CMAKE_LIBRARY_ARCHITECTURE}/dawnquill")
else()
    set(dq_default_plugindir "${CMAKE_INSTALL_LIBDIR}/dawnquill")
endif()
set(DQ_INSTALL_PLUGINDIR "${dq_default_plugindir}"
    CACHE STRING "Folder of the program's plug-ins, relative to the install prefix")
# A build folder configured before the plug-ins moved below the multiarch folder still holds
# the old default.
if(DQ_INSTALL_PLUGINDIR STREQUAL "${CMAKE_INSTALL_LIBDIR}/dawnquill")
    set_property(CACHE DQ_INSTALL_PLUGINDIR PROPERTY VALUE "${dq_default_plugindir}")
endif()
dq_path_from_bindir("${DQ_INSTALL_PLUGINDIR}" DQ_PLUGINDIR_FROM_BINDIR)

# The program's own read-only files: the cron line, and the marker that tells the program it
# was installed (storage/run_directory.h), found at DQ_INSTALL_MARKER_FROM_BINDIR.
set(DQ_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/dawnquill")
set(DQ_INSTALL_MARKER_NAME "installed")
dq_path_from_bindir("${DQ_INSTALL_DATADIR}/${DQ_INSTALL_MARKER_NAME}" DQ_INSTALL_MARKER_FROM_BINDIR)
