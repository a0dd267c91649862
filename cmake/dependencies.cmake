find_package(Qt6 6.4 REQUIRED COMPONENTS Core Network Svg Widgets)
# The macros of these would keep targets from sharing a precompiled header.
set_target_properties(Qt6::Network Qt6::Svg PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")
find_package(Qt6Keychain REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(APR REQUIRED IMPORTED_TARGET apr-1)
pkg_check_modules(APR_UTIL REQUIRED IMPORTED_TARGET apr-util-1)
# Their headers do without the macros that they ask for, which would keep targets from sharing a precompiled header.
set_target_properties(PkgConfig::APR PkgConfig::APR_UTIL PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# libsvn_diff's pkg-config file asks for libraries that its package does not install.
find_path(SVN_INCLUDE_DIR svn_diff.h PATH_SUFFIXES subversion-1 REQUIRED)
find_library(SVN_DIFF_LIBRARY svn_diff-1 REQUIRED)
find_library(SVN_SUBR_LIBRARY svn_subr-1 REQUIRED)
add_library(Svn::Diff INTERFACE IMPORTED)
target_include_directories(Svn::Diff INTERFACE ${SVN_INCLUDE_DIR})
target_link_libraries(Svn::Diff INTERFACE ${SVN_DIFF_LIBRARY} ${SVN_SUBR_LIBRARY} PkgConfig::APR)

if(BUILD_TESTING)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    # Its macros name each target's folders, which would keep targets from sharing a precompiled header.
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
