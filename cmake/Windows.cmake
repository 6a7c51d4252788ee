# What a Windows build adds: the DLLs the program needs beside it, the zip
# and the installer, and, when built on Linux, Wine to run what the build
# runs.

# Qt's DLLs and its platform plugin, found from the Qt in use.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(qt_bin_dir "${qt_core_dll}" DIRECTORY)
get_filename_component(qt_prefix "${qt_bin_dir}" DIRECTORY)
set(ODPORNIK_QT_DLLS
    ${qt_bin_dir}/Qt6Core.dll ${qt_bin_dir}/Qt6Gui.dll ${qt_bin_dir}/Qt6Widgets.dll)
set(ODPORNIK_QT_PLATFORM_PLUGIN ${qt_prefix}/plugins/platforms/qwindows.dll)

# The MinGW runtime: the C++ library, the GCC support library and the
# threads library, from the compiler's own folders.
set(ODPORNIK_RUNTIME_DLLS)
if(MINGW)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "The MinGW runtime ${dll} is not where the compiler says")
        endif()
        list(APPEND ODPORNIK_RUNTIME_DLLS ${path})
    endforeach()
endif()

# Built on Linux: programs of this build run under Wine.
if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(winepath ${qt_bin_dir})
    foreach(dll IN LISTS ODPORNIK_RUNTIME_DLLS)
        get_filename_component(dir ${dll} DIRECTORY)
        list(APPEND winepath ${dir})
    endforeach()
    list(REMOVE_DUPLICATES winepath)
    list(JOIN winepath ";" ODPORNIK_WINEPATH)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
        @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
endif()

# Built with Visual C++: its runtime DLLs go beside the program instead.
if(MSVC)
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ${CMAKE_INSTALL_BINDIR})
    include(InstallRequiredSystemLibraries)
endif()
