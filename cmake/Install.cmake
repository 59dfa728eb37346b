# The programs look for each other and for their language library beside their real path. So they are installed together
# in a folder of their own, and the commands are links to them.
include(GNUInstallDirs)

set(program_dir lib/mirabo-console)
cmake_path(ABSOLUTE_PATH program_dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE link_dir)
cmake_path(RELATIVE_PATH link_dir BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/commands)
foreach(program IN ITEMS MIRABO_Console Hopper Lexigon)
    install(TARGETS ${program} DESTINATION ${program_dir})
    file(CREATE_LINK ${link_dir}/${program} ${PROJECT_BINARY_DIR}/commands/${program} SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/commands/${program} TYPE BIN)
endforeach()

# An Italian library left by an earlier installation would be taken in place of the chosen one.
install(CODE "file(REMOVE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_dir}/Italiano.dll\")")
install(TARGETS ${MIRABO_LANGUAGE} DESTINATION ${program_dir})

install(FILES resources/mirabo-console.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/pictures/mirabo-console.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
