# ruz950_add_configuration(<name> <cfg> [OUTPUT_DIR <dir>] [OPTIONS <opt>...]
#                          [REPORT <file>...])
#
# Adds the custom target <name>, which runs ruz950 on <cfg> and leaves the six
# kernel configuration files (sys_rom.inc, kernel_sysint.h, vector.tpl,
# sys_ram.inc, qx950.inc, kernel_id.h) in OUTPUT_DIR (default: the current
# binary directory; a relative path is taken from there).  Targets that use
# the files depend on it with add_dependencies(<target> <name>) and add
# OUTPUT_DIR to their include directories; the target property
# RUZ950_OUTPUT_DIR of <name> holds it.
#
# <cfg> is taken from the current source directory when relative, and ".cfg"
# is added as the program adds it.  The program runs with -s, the OPTIONS
# given (before the file name, for instance -Wipl) and SOURCE_DATE_EPOCH set
# to RUZ950_SOURCE_DATE_EPOCH (default 0), so that its output depends on the
# inputs only.  The kernel library is the installed one unless the CMake
# variable LIB950 or, failing that, the environment variable LIB950 names
# library directories (a ";" list, searched in order) when this function is
# called.
#
# REPORT names resource reports to write beside the kernel files (a name
# ending in .json gives the JSON report, .html the page; relative to
# OUTPUT_DIR).
#
# The program runs in OUTPUT_DIR and leaves a file whose content is unchanged
# as it is, time stamp included, so a run that changes nothing rebuilds
# nothing that includes them. The run happens again when the .cfg, the
# library's default.cfg, version file or templates, the program or the
# OPTIONS change.

include_guard(GLOBAL)

set(_RUZ950_RUN_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ruz950Run.cmake")

function(ruz950_add_configuration name cfg)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "OUTPUT_DIR" "OPTIONS;REPORT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "ruz950_add_configuration(${name}): unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()

  get_filename_component(cfg "${cfg}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT cfg MATCHES "\\.[cC][fF][gG]$")
    string(APPEND cfg ".cfg")
  endif()

  if(NOT DEFINED arg_OUTPUT_DIR)
    set(arg_OUTPUT_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  get_filename_component(out_dir "${arg_OUTPUT_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")

  if(DEFINED LIB950)
    set(lib_dirs "${LIB950}")
  elseif(DEFINED ENV{LIB950})
    set(lib_dirs "$ENV{LIB950}")
  else()
    set(lib_dirs "${RUZ950_LIBRARY_DIR}")
  endif()

  # The library files a run reads, each the first copy along the directories.
  set(lib_files)
  foreach(file default.cfg version kernel_sysint.h qx950.inc sys_ram.inc)
    set(found "")
    foreach(dir IN LISTS lib_dirs)
      if(NOT found AND EXISTS "${dir}/${file}")
        set(found "${dir}/${file}")
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "ruz950_add_configuration(${name}): ${file} is in none of the kernel library directories: ${lib_dirs}")
    endif()
    list(APPEND lib_files "${found}")
  endforeach()

  if(NOT DEFINED RUZ950_SOURCE_DATE_EPOCH)
    set(RUZ950_SOURCE_DATE_EPOCH 0)
  endif()

  set(state_dir "${CMAKE_CURRENT_BINARY_DIR}${CMAKE_FILES_DIRECTORY}/ruz950_${name}.dir")
  set(params "${state_dir}/params.cmake")
  set(stamp "${state_dir}/outputs.stamp")
  set(outputs)
  foreach(file sys_rom.inc kernel_sysint.h vector.tpl sys_ram.inc qx950.inc kernel_id.h)
    list(APPEND outputs "${out_dir}/${file}")
  endforeach()
  set(reports)
  foreach(report IN LISTS arg_REPORT)
    get_filename_component(report "${report}" ABSOLUTE BASE_DIR "${out_dir}")
    list(APPEND reports "${report}")
    list(APPEND outputs "${report}")
  endforeach()

  # The run's settings, in a file that changes only when they do.
  string(CONCAT content
    "set(RUZ950_EXECUTABLE [==[${RUZ950_EXECUTABLE}]==])\n"
    "set(RUZ950_CFG [==[${cfg}]==])\n"
    "set(RUZ950_OUTPUT_DIR [==[${out_dir}]==])\n"
    "set(RUZ950_STAMP [==[${stamp}]==])\n"
    "set(RUZ950_SOURCE_DATE_EPOCH [==[${RUZ950_SOURCE_DATE_EPOCH}]==])\n"
    "set(RUZ950_LIB950 [==[${lib_dirs}]==])\n"
    "set(RUZ950_OPTIONS [==[${arg_OPTIONS}]==])\n"
    "set(RUZ950_REPORTS [==[${reports}]==])\n")
  file(CONFIGURE OUTPUT "${params}" CONTENT "${content}" @ONLY)
  # The run's working directory.
  file(MAKE_DIRECTORY "${out_dir}")

  add_custom_command(
    OUTPUT "${stamp}"
    BYPRODUCTS ${outputs}
    COMMAND "${CMAKE_COMMAND}" "-DRUZ950_PARAMS=${params}" -P "${_RUZ950_RUN_SCRIPT}"
    DEPENDS "${cfg}" ${lib_files} "${params}" "${RUZ950_EXECUTABLE}" "${_RUZ950_RUN_SCRIPT}"
    WORKING_DIRECTORY "${out_dir}"
    COMMENT "Running ruz950 on ${cfg}"
    VERBATIM)
  add_custom_target(${name} DEPENDS "${stamp}" SOURCES "${cfg}")
  set_target_properties(${name} PROPERTIES RUZ950_OUTPUT_DIR "${out_dir}")
endfunction()
