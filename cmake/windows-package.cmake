# The Windows package: `cmake --build <dir> --target zip` (or `cpack -G ZIP`
# after a build) in a Windows build gives ruz950-<version>-win64.zip with,
# side by side in one folder, ruz950.exe (stripped), the kernel library
# beside it, where the program finds it without LIB950, the example, the VS
# Code extension (the folder, and the .vsix with -DRUZ950_VSIX=ON), a README
# for Windows users and the documentation; the manual pages are also there
# as plain text where groff is at hand to render them.
install(TARGETS ruz950 RUNTIME DESTINATION .)
install(DIRECTORY lib950 examples DESTINATION .)
install(FILES README.md docs/report.schema.json DESTINATION doc)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

# The README for Windows users, with Windows line ends.
configure_file(${PROJECT_SOURCE_DIR}/packaging/README-windows.txt
               ${CMAKE_CURRENT_BINARY_DIR}/README-windows.txt @ONLY NEWLINE_STYLE WIN32)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README-windows.txt DESTINATION .)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/editors/vscode/ DESTINATION editors/vscode)
include(${CMAKE_CURRENT_LIST_DIR}/vscode_vsix.cmake)
if(RUZ950_VSIX)
  install(FILES ${RUZ950_VSIX_FILE} DESTINATION editors)
endif()

file(GLOB RUZ950_MAN_PAGES ${PROJECT_SOURCE_DIR}/docs/*.[1-9])
install(FILES ${RUZ950_MAN_PAGES} DESTINATION doc)
find_program(RUZ950_GROFF groff)
set(RUZ950_ZIP_TARGETS ruz950)
if(RUZ950_GROFF AND RUZ950_MAN_PAGES)
  set(texts)
  foreach(page ${RUZ950_MAN_PAGES})
    get_filename_component(page_name ${page} NAME)
    set(text ${CMAKE_CURRENT_BINARY_DIR}/doc/${page_name}.txt)
    add_custom_command(OUTPUT ${text}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/doc
      COMMAND ${RUZ950_GROFF} -man -Tascii -P-cbou ${page} > ${text}
      DEPENDS ${page} VERBATIM)
    list(APPEND texts ${text})
  endforeach()
  add_custom_target(ruz950_man_text ALL DEPENDS ${texts})
  install(FILES ${texts} DESTINATION doc)
  list(APPEND RUZ950_ZIP_TARGETS ruz950_man_text)
endif()
if(RUZ950_VSIX)
  list(APPEND RUZ950_ZIP_TARGETS vscode_vsix)
endif()

# Packaging builds what it installs, not the test programs.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME ruz950)
set(CPACK_PACKAGE_VENDOR "ruz950 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator of the QX950 uITRON 4.0 real-time kernel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The executable without its debug sections: a twentieth of its size.
set(CPACK_STRIP_FILES ON)
include(CPack)
add_custom_target(zip
  COMMAND ${CMAKE_CPACK_COMMAND} -G ZIP --config ${CMAKE_CURRENT_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
add_dependencies(zip ${RUZ950_ZIP_TARGETS})
