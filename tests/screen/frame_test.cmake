# The main frame and the application object under Qt Test, headless. Included by this folder's
# CMakeLists.txt; needs the desktop program's libraries.
if(TARGET quintor_desktop)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    get_filename_component(quintor_source_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
    foreach(test IN ITEMS frame:main_frame_test analysis_commands:analysis_commands_test
                          background_run:background_run_test background_card:background_card_test
                          commands:command_table_test first_hour:first_hour_test
                          progressive_commands:progressive_commands_test)
        string(REPLACE ":" ";" parts ${test})
        list(GET parts 0 name)
        list(GET parts 1 source)
        add_executable(test_${name} ${CMAKE_CURRENT_LIST_DIR}/${source}.cpp)
        set_target_properties(test_${name} PROPERTIES
            AUTOMOC ON
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
        target_link_libraries(test_${name} PRIVATE quintor_desktop quintor_frame quintor_screen
                              quintor_dialogs quintor_test_support Qt6::Test)
        target_compile_definitions(test_${name} PRIVATE
            QUINTOR_SOURCE_DIR="${quintor_source_root}"
            QUINTOR_RESOURCE_DIR="${quintor_source_root}/resources"
            QUINTOR_SCREENSHOT_DIR="${QUINTOR_SCREENSHOT_DIR}")
        add_test(NAME test_${name} COMMAND test_${name})
        set_tests_properties(test_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
endif()
