# Puts the shipped data files beside the executables until the program's first run there. That run
# renames them into place as the settings, game and analysis files; from then on the folder holds a
# settings file and they are not copied again, so the build leaves no second set beside the
# player's files. Before that run a changed shipped file replaces the copy.
#   cmake -DSOURCE_DIR=<resources> -DBIN_DIR=<bin> -P copy_shipped.cmake
# The shipped strategy cards are read where they lie and never renamed, so a changed file always
# replaces the copy.
file(MAKE_DIRECTORY "${BIN_DIR}")
file(COPY_FILE "${SOURCE_DIR}/Strategy Cards.114" "${BIN_DIR}/Strategy Cards.114" ONLY_IF_DIFFERENT)
if(EXISTS "${BIN_DIR}/Quintor.ini")
    return()
endif()
foreach(file "Quintor.114" "Default.114" "Game Analyses.114")
    file(COPY_FILE "${SOURCE_DIR}/${file}" "${BIN_DIR}/${file}" ONLY_IF_DIFFERENT)
endforeach()
