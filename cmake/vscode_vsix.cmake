# The VS Code extension (editors/vscode) packed as a .vsix with its language
# client bundled in, for `code --install-extension`: the target vscode_vsix
# makes ${RUZ950_VSIX_FILE}. On whenever npm is found: packing it installs
# the npm packaging tools (@vscode/vsce, esbuild) from the registry into the
# build tree; -DRUZ950_VSIX=OFF builds without it.
if(NOT DEFINED RUZ950_VSIX)
  find_program(RUZ950_NPM npm)
  if(RUZ950_NPM)
    set(vsix_default ON)
  else()
    set(vsix_default OFF)
  endif()
endif()
option(RUZ950_VSIX "Also pack the VS Code extension as a .vsix (needs npm)" ${vsix_default})
if(RUZ950_VSIX AND NOT TARGET vscode_vsix)
  set(RUZ950_EDITORS_DIR ${PROJECT_SOURCE_DIR}/editors)
  set(RUZ950_VSIX_FILE ${PROJECT_BINARY_DIR}/ruz950-${PROJECT_VERSION}.vsix)
  file(GLOB_RECURSE RUZ950_VSCODE_FILES CONFIGURE_DEPENDS ${RUZ950_EDITORS_DIR}/vscode/*)
  add_custom_command(
    OUTPUT ${RUZ950_VSIX_FILE}
    COMMAND ${RUZ950_EDITORS_DIR}/package_vscode.sh ${PROJECT_BINARY_DIR}/vsce ${RUZ950_VSIX_FILE}
    DEPENDS ${RUZ950_VSCODE_FILES} ${RUZ950_EDITORS_DIR}/package_vscode.sh
    COMMENT "Packing the VS Code extension"
    VERBATIM)
  add_custom_target(vscode_vsix ALL DEPENDS ${RUZ950_VSIX_FILE})
endif()
