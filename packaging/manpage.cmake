# A program's manual page, written from its own --help by help2man so that the two cannot drift,
# gzipped as Debian installs manual pages. For a program with subcommands (SUBCOMMANDS=ON), the
# page also gets a COMMANDS section with each subcommand's --help, the subcommands read from the
# "Subcommands:" list of the main help.
#   cmake -DHELP2MAN=... -DBIN_DIR=... -DPROGRAM=quintor-cli -DSECTION=6 -DWHATIS="..."
#         -DVERSION=1.14 -DDATE_EPOCH=... -DSEE_ALSO=quintor -DSUBCOMMANDS=ON
#         -DOUTPUT=.../quintor-cli.6.gz -P manpage.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var HELP2MAN BIN_DIR PROGRAM SECTION WHATIS VERSION DATE_EPOCH OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "manpage.cmake: ${var} is not set")
    endif()
endforeach()

# The program runs from the build tree by its bare name (so its usage line names it as a user
# types it), without a display, and under a sanitizer build without leak reports of the toolkit.
set(run ${CMAKE_COMMAND} -E env "PATH=${BIN_DIR}:$ENV{PATH}" QT_QPA_PLATFORM=offscreen
        ASAN_OPTIONS=detect_leaks=0 SOURCE_DATE_EPOCH=${DATE_EPOCH})

# The text as roff reads it literally: backslashes and hyphens escaped, and a line that starts
# with a control character (or what help2man's include file reads as a section, "[" or "/") kept
# as text.
function(roff_text out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    if(text MATCHES "^([.'/]|@LB@)")
        string(PREPEND text "\\&")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(program_help out)
    execute_process(COMMAND ${run} ${PROGRAM} ${ARGN} --help
                    OUTPUT_VARIABLE help RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR help STREQUAL "")
        message(FATAL_ERROR "manpage.cmake: `${PROGRAM} ${ARGN} --help` failed (${status}): ${errors}")
    endif()
    # Lines as a list, with the characters a list gives a meaning to held as placeholders until
    # the page is written.
    string(REPLACE ";" "@SC@" help "${help}")
    string(REPLACE "[" "@LB@" help "${help}")
    string(REPLACE "]" "@RB@" help "${help}")
    string(REPLACE "\n" ";" lines "${help}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

get_filename_component(work "${OUTPUT}" DIRECTORY)
set(include_file "${work}/${PROGRAM}.h2m")
set(page "${work}/${PROGRAM}.${SECTION}")
set(include "")

if(SUBCOMMANDS)
    program_help(main_lines)
    set(subcommands "")
    set(in_list OFF)
    foreach(line IN LISTS main_lines)
        if(line STREQUAL "Subcommands:")
            set(in_list ON)
        elseif(in_list AND line MATCHES "^  ([a-z][a-z0-9-]*)( |$)")
            list(APPEND subcommands "${CMAKE_MATCH_1}")
        elseif(in_list AND NOT line MATCHES "^ ")
            set(in_list OFF)
        endif()
    endforeach()
    if(NOT subcommands)
        message(FATAL_ERROR "manpage.cmake: `${PROGRAM} --help` lists no subcommands")
    endif()

    string(APPEND include "[COMMANDS]\n")
    foreach(command IN LISTS subcommands)
        program_help(lines ${command})
        string(APPEND include ".SS \"${command}\"\n")
        set(in_entry OFF)
        foreach(line IN LISTS lines)
            if(line MATCHES "^Usage: [^ ]+ (.*)$")
                roff_text(usage "${CMAKE_MATCH_1}")
                roff_text(name "${PROGRAM}")
                string(APPEND include ".PP\n\\fB${name}\\fR ${usage}\n")
            elseif(line MATCHES "^  ([^ ].*[^ ])   *([^ ].*)$")
                # An entry of the options or positionals: its name and, after the gap, its text.
                roff_text(term "${CMAKE_MATCH_1}")
                roff_text(text "${CMAKE_MATCH_2}")
                string(APPEND include ".TP\n\\fB${term}\\fR\n${text}\n")
                set(in_entry ON)
            elseif(in_entry AND line MATCHES "^   +([^ ].*)$")
                roff_text(text "${CMAKE_MATCH_1}")
                string(APPEND include "${text}\n")
            elseif(line MATCHES "^([A-Z][A-Za-z ]*):$")
                string(APPEND include ".PP\n${CMAKE_MATCH_1}:\n")
                set(in_entry OFF)
            elseif(NOT line STREQUAL "")
                roff_text(text "${line}")
                string(APPEND include ".PP\n${text}\n")
                set(in_entry OFF)
            endif()
        endforeach()
    endforeach()
endif()

string(APPEND include "[SEE ALSO]\n")
set(first ON)
foreach(other IN LISTS SEE_ALSO)
    if(NOT first)
        string(APPEND include ",\n")
    endif()
    roff_text(other_text "${other}")
    string(APPEND include ".BR ${other_text} (${SECTION})")
    set(first OFF)
endforeach()
string(APPEND include "\n[COPYRIGHT]\nCopyright \\(co 2027 The Quintor developers. "
       "Quintor is free software under the MIT licence: see /usr/share/doc/quintor/copyright.\n")
string(REPLACE "@SC@" ";" include "${include}")
string(REPLACE "@LB@" "[" include "${include}")
string(REPLACE "@RB@" "]" include "${include}")
file(WRITE "${include_file}" "${include}")

execute_process(
    COMMAND ${run} ${HELP2MAN} --no-info --no-discard-stderr --section=${SECTION}
            "--name=${WHATIS}" --version-string=${VERSION} "--include=${include_file}"
            "--output=${page}" ${PROGRAM}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "manpage.cmake: help2man failed for ${PROGRAM} (${status}): ${errors}")
endif()
# -n: no name or time stamp in the gzip header, so the same page compresses to the same bytes.
execute_process(COMMAND gzip -9 -n -c "${page}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "manpage.cmake: gzip failed for ${page}")
endif()
