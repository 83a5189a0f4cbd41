# The main frame and the application object under Qt Test, headless. Included by this folder's
# CMakeLists.txt; needs the desktop program's libraries.
if(TARGET quintor_app)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    get_filename_component(quintor_source_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
    add_executable(test_frame ${CMAKE_CURRENT_LIST_DIR}/main_frame_test.cpp)
    set_target_properties(test_frame PROPERTIES
        AUTOMOC ON
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(test_frame PRIVATE quintor_app quintor_frame quintor_screen Qt6::Test)
    target_compile_definitions(test_frame PRIVATE
        QUINTOR_RESOURCE_DIR="${quintor_source_root}/resources"
        QUINTOR_SCREENSHOT_DIR="${QUINTOR_SCREENSHOT_DIR}")
    add_test(NAME test_frame COMMAND test_frame)
    set_tests_properties(test_frame PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

    add_executable(test_analysis_commands ${CMAKE_CURRENT_LIST_DIR}/analysis_commands_test.cpp)
    set_target_properties(test_analysis_commands PROPERTIES
        AUTOMOC ON
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(test_analysis_commands PRIVATE quintor_app quintor_frame quintor_screen
                          Qt6::Test)
    target_compile_definitions(test_analysis_commands PRIVATE
        QUINTOR_RESOURCE_DIR="${quintor_source_root}/resources"
        QUINTOR_SCREENSHOT_DIR="${QUINTOR_SCREENSHOT_DIR}")
    add_test(NAME test_analysis_commands COMMAND test_analysis_commands)
    set_tests_properties(test_analysis_commands PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
