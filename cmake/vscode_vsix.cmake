# The VS Code extension (editors/vscode) packed as a .vsix, for
# `code --install-extension`: the target vscode_vsix makes
# ${RUZ950_VSIX_FILE}. Off by default: packing it installs the npm packaging
# tool from the registry into the build tree.
option(RUZ950_VSIX "Also pack the VS Code extension as a .vsix (needs npm)" OFF)
if(RUZ950_VSIX)
  set(RUZ950_EDITORS_DIR ${PROJECT_SOURCE_DIR}/editors)
  set(RUZ950_VSIX_FILE ${CMAKE_CURRENT_BINARY_DIR}/ruz950-${PROJECT_VERSION}.vsix)
  file(GLOB_RECURSE RUZ950_VSCODE_FILES CONFIGURE_DEPENDS ${RUZ950_EDITORS_DIR}/vscode/*)
  add_custom_command(
    OUTPUT ${RUZ950_VSIX_FILE}
    COMMAND ${RUZ950_EDITORS_DIR}/package_vscode.sh ${CMAKE_CURRENT_BINARY_DIR}/vsce ${RUZ950_VSIX_FILE}
    DEPENDS ${RUZ950_VSCODE_FILES} ${RUZ950_EDITORS_DIR}/package_vscode.sh
    COMMENT "Packing the VS Code extension"
    VERBATIM)
  add_custom_target(vscode_vsix ALL DEPENDS ${RUZ950_VSIX_FILE})
endif()
