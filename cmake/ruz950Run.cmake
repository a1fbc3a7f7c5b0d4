# Build step of ruz950_add_configuration: runs ruz950 in the staging
# directory and copies each of the six files to the output directory only
# when its content differs, then marks the run done.
# Run as: cmake -DRUZ950_PARAMS=<params.cmake> -P ruz950Run.cmake

include("${RUZ950_PARAMS}")

set(files sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h)

# The reports asked for (REPORT): written in the staging directory under
# their own names, copied like the kernel files.
set(report_options)
set(report_names)
foreach(report IN LISTS RUZ950_REPORTS)
  get_filename_component(name "${report}" NAME)
  list(APPEND report_options "--report=${RUZ950_STAGE}/${name}")
  list(APPEND report_names "${name}")
endforeach()

# Outputs of an earlier run must not pass for those of this one.
foreach(file IN LISTS files report_names)
  file(REMOVE "${RUZ950_STAGE}/${file}")
endforeach()
file(MAKE_DIRECTORY "${RUZ950_STAGE}" "${RUZ950_OUTPUT_DIR}")

set(ENV{LIB950} "${RUZ950_LIB950}")
set(ENV{SOURCE_DATE_EPOCH} "${RUZ950_SOURCE_DATE_EPOCH}")
# The program prints its messages on standard output: they go to the build's
# output as they are, where editors read them.
execute_process(
  COMMAND "${RUZ950_EXECUTABLE}" -s ${report_options} ${RUZ950_OPTIONS} "${RUZ950_CFG}"
  WORKING_DIRECTORY "${RUZ950_STAGE}"
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  file(REMOVE "${RUZ950_STAMP}")
  message(FATAL_ERROR "ruz950 ended with status ${status} on ${RUZ950_CFG}")
endif()

foreach(file IN LISTS files)
  if(NOT EXISTS "${RUZ950_STAGE}/${file}")
    message(FATAL_ERROR "ruz950 did not write ${file} for ${RUZ950_CFG}")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${RUZ950_STAGE}/${file}" "${RUZ950_OUTPUT_DIR}/${file}"
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cannot copy ${file} to ${RUZ950_OUTPUT_DIR}")
  endif()
endforeach()
foreach(report IN LISTS RUZ950_REPORTS)
  get_filename_component(name "${report}" NAME)
  get_filename_component(dir "${report}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${RUZ950_STAGE}/${name}" "${report}"
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cannot copy ${name} to ${dir}")
  endif()
endforeach()
file(TOUCH "${RUZ950_STAMP}")
