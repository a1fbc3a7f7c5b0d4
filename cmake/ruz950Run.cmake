# Build step of ruz950_add_configuration: runs ruz950 in the output
# directory, which leaves every file whose content is unchanged as it is
# (the reports too), then marks the run done.
# Run as: cmake -DRUZ950_PARAMS=<params.cmake> -P ruz950Run.cmake

include("${RUZ950_PARAMS}")

file(MAKE_DIRECTORY "${RUZ950_OUTPUT_DIR}")
# The reports asked for (REPORT), by their absolute names.
set(report_options)
foreach(report IN LISTS RUZ950_REPORTS)
  get_filename_component(dir "${report}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  list(APPEND report_options "--report=${report}")
endforeach()
set(ENV{LIB950} "${RUZ950_LIB950}")
set(ENV{SOURCE_DATE_EPOCH} "${RUZ950_SOURCE_DATE_EPOCH}")
# The program prints its messages on standard output: they go to the build's
# output as they are, where editors read them.
execute_process(
  COMMAND "${RUZ950_EXECUTABLE}" -s ${report_options} ${RUZ950_OPTIONS} "${RUZ950_CFG}"
  WORKING_DIRECTORY "${RUZ950_OUTPUT_DIR}"
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  file(REMOVE "${RUZ950_STAMP}")
  message(FATAL_ERROR "ruz950 ended with status ${status} on ${RUZ950_CFG}")
endif()
file(TOUCH "${RUZ950_STAMP}")
