# Editor support, shell completion and the CMake package, installed beside
# the program (and so carried by the package too).
include(CMakePackageConfigHelpers)

set(RUZ950_INSTALL_CMAKEDIR "${CMAKE_INSTALL_DATADIR}/cmake/ruz950")
set(RUZ950_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}")
set(RUZ950_INSTALL_LIBDIR "${CMAKE_INSTALL_DATADIR}/ruz950/lib950")
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/ruz950Config.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/ruz950Config.cmake
  INSTALL_DESTINATION ${RUZ950_INSTALL_CMAKEDIR}
  PATH_VARS RUZ950_INSTALL_BINDIR RUZ950_INSTALL_LIBDIR)
# The package holds a host program and text files only: any consuming
# project, cross-compiling ones included, may use it.
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/ruz950ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/ruz950Config.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/ruz950ConfigVersion.cmake
  ${CMAKE_CURRENT_LIST_DIR}/ruz950Functions.cmake
  ${CMAKE_CURRENT_LIST_DIR}/ruz950Run.cmake
  DESTINATION ${RUZ950_INSTALL_CMAKEDIR})

set(RUZ950_EDITORS_DIR ${CMAKE_CURRENT_LIST_DIR}/../editors)
# vim: the directory that vim's packaged runtime path takes site files from.
install(DIRECTORY ${RUZ950_EDITORS_DIR}/vim/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/vim/vimfiles)
# bash-completion loads completions from here on demand.
install(FILES ${RUZ950_EDITORS_DIR}/bash-completion/ruz950
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
# VS Code: the extension folder, to copy into ~/.vscode/extensions/.
install(DIRECTORY ${RUZ950_EDITORS_DIR}/vscode/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/ruz950/editors/vscode)

# The same extension as a .vsix, for `code --install-extension`.
include(${CMAKE_CURRENT_LIST_DIR}/vscode_vsix.cmake)
if(RUZ950_VSIX)
  install(FILES ${RUZ950_VSIX_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/ruz950/editors)
endif()
