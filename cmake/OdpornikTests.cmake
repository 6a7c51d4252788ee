# How a Qt Test suite that shows widgets is built and registered: one program
# per suite, run on Qt's offscreen platform (no display needed) and labelled
# gui, so that `ctest -L gui` runs them all.
#
#   odpornik_add_gui_test(TARGET
#       [NAME test name, the target's by default]
#       SOURCES file...
#       LIBRARIES target...
#       [DEFINITIONS definition...]
#       [ENVIRONMENT VAR=value...])
#
# Qt6::Test is linked always; ENVIRONMENT adds to the offscreen setting. A
# second call for the same TARGET under another NAME runs the program built
# by the first once more (with other ENVIRONMENT); it builds nothing.
function(odpornik_add_gui_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "SOURCES;LIBRARIES;DEFINITIONS;ENVIRONMENT")
    if(NOT arg_NAME)
        set(arg_NAME ${target})
    endif()
    if(NOT TARGET ${target})
        qt_add_executable(${target} ${arg_SOURCES})
        target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} Qt6::Test)
        if(arg_DEFINITIONS)
            target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
        endif()
    endif()
    set(environment QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})
    add_test(NAME ${arg_NAME} COMMAND ${target})
    set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${environment}" LABELS gui)
endfunction()
