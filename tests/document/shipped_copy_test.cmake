# The build puts the shipped files beside the executables only while that folder has no settings
# file: they are there for the first run from the build tree, and once that run has renamed them
# into place later builds add no copies beside the player's files.
#   cmake -DSOURCE_DIR=<resources> -DSCRIPT=<copy_shipped.cmake> -DWORK_DIR=<dir> -P shipped_copy_test.cmake
set(dir "${WORK_DIR}/shipped-copy-test")
file(REMOVE_RECURSE "${dir}")
set(shipped "Quintor.114" "Default.114" "Game Analyses.114")

function(build_step)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DBIN_DIR=${dir} -P ${SCRIPT}
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "copy_shipped.cmake failed: ${rc}")
    endif()
endfunction()

# A fresh build tree: every shipped file, as shipped.
build_step()
foreach(file IN LISTS shipped)
    file(SHA256 "${SOURCE_DIR}/${file}" want)
    if(NOT EXISTS "${dir}/${file}")
        message(FATAL_ERROR "${file} was not copied into a fresh build tree")
    endif()
    file(SHA256 "${dir}/${file}" got)
    if(NOT got STREQUAL want)
        message(FATAL_ERROR "${file} differs from the shipped one")
    endif()
endforeach()

# A shipped file changed before the first run replaces the copy.
file(WRITE "${dir}/Default.114" "stale")
build_step()
file(READ "${dir}/Default.114" text)
if(text STREQUAL "stale")
    message(FATAL_ERROR "a changed shipped file was not copied again before the first run")
endif()

# The first run renames them into place; the next build copies nothing.
file(RENAME "${dir}/Quintor.114" "${dir}/Quintor.ini")
file(RENAME "${dir}/Default.114" "${dir}/Default.qgm")
file(RENAME "${dir}/Game Analyses.114" "${dir}/Game Analyses.ini")
build_step()
foreach(file IN LISTS shipped)
    if(EXISTS "${dir}/${file}")
        message(FATAL_ERROR "${file} was copied again beside the settings file")
    endif()
endforeach()

# The shipped strategy cards are read where they lie, never renamed: after the first run too, a
# changed one replaces the copy.
file(WRITE "${dir}/Strategy Cards.114" "stale")
build_step()
file(SHA256 "${SOURCE_DIR}/Strategy Cards.114" want)
file(SHA256 "${dir}/Strategy Cards.114" got)
if(NOT got STREQUAL want)
    message(FATAL_ERROR "the shipped strategy cards were not copied again after the first run")
endif()
file(REMOVE_RECURSE "${dir}")
