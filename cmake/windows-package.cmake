# The Windows package: `cpack -G ZIP` in a Windows build gives
# ruz950-<version>-win64.zip with ruz950.exe, the kernel library, the example
# and the documentation side by side in one folder; the manual pages are
# also there as plain text where groff is at hand to render them.
install(TARGETS ruz950 RUNTIME DESTINATION .)
install(DIRECTORY lib950 examples DESTINATION .)
install(FILES README.md docs/report.schema.json DESTINATION doc)
foreach(extra LICENSE)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${extra})
    install(FILES ${PROJECT_SOURCE_DIR}/${extra} DESTINATION .)
  endif()
endforeach()

file(GLOB RUZ950_MAN_PAGES ${PROJECT_SOURCE_DIR}/docs/*.[1-9])
install(FILES ${RUZ950_MAN_PAGES} DESTINATION doc)
find_program(RUZ950_GROFF groff)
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
endif()

set(CPACK_PACKAGE_NAME ruz950)
set(CPACK_PACKAGE_VENDOR "ruz950 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator of the QX950 uITRON 4.0 real-time kernel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
