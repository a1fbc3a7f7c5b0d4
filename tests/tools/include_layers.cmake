# The layers of the source tree: reads the quoted #include lines of every
# file under SOURCE_DIR (the project's src/) and fails on an include that runs
# against the direction below.
#   cmake -DSOURCE_DIR=<dir> -P include_layers.cmake
#
# Each folder may include its own files and those of the folders listed for
# it, nothing else. base is the ground and includes no other folder; the
# model reads only the ground; the reader, the generators and the makefile
# stand on the model; the report shows the generators' figures; the language
# server runs the reader; app, the entry points, may call every room.
set(layer_base "")
set(layer_model base)
set(layer_reader base model)
set(layer_generate base model)
set(layer_makefile base model)
set(layer_report base model generate)
set(layer_lsp base model reader generate)
set(layer_diff base model reader generate report)
set(layer_app base model reader generate makefile report lsp diff)
set(layers base model reader generate makefile report lsp diff app)

if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "include_layers: SOURCE_DIR must name the source folder (got '${SOURCE_DIR}')")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.cpp")
list(SORT files)
set(problems "")
set(include_count 0)
set(seen_layers "")
foreach(file ${files})
  string(FIND "${file}" "/" slash)
  if(slash LESS 0)
    string(APPEND problems "${file}: stands in no folder of the layer table\n")
    continue()
  endif()
  string(SUBSTRING "${file}" 0 ${slash} layer)
  list(FIND layers "${layer}" known)
  if(known LESS 0)
    string(APPEND problems "${file}: the folder ${layer} is not in the layer table\n")
    continue()
  endif()
  list(APPEND seen_layers ${layer})
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    math(EXPR include_count "${include_count} + 1")
    string(FIND "${included}" "/" inc_slash)
    if(inc_slash LESS 0)
      continue()  # a file beside the including one: its own folder
    endif()
    string(SUBSTRING "${included}" 0 ${inc_slash} target)
    if(target STREQUAL layer)
      continue()
    endif()
    list(FIND layer_${layer} "${target}" allowed)
    if(allowed LESS 0)
      string(APPEND problems "${file}: #include \"${included}\": ${layer} may not include ${target}\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message("${problems}")
  message(FATAL_ERROR "include_layers: the includes above run against the layer direction")
endif()
# A tree that was not read at all passes nothing.
if(include_count EQUAL 0)
  message(FATAL_ERROR "include_layers: no #include line found under ${SOURCE_DIR}")
endif()
list(REMOVE_DUPLICATES seen_layers)
list(LENGTH seen_layers seen_count)
message(STATUS "include_layers: ${include_count} includes in ${seen_count} folders follow the layer direction")
