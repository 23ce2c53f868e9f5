# sunveil_add_test(<name> SOURCES <files...> LIBS <targets...>
#                  [E2E [TRAY | SNI] [SCREEN <width>x<height>] [SPLIT] | SWAY]
#                  [ENVIRONMENT <var=value...>] [WINE_ENVIRONMENT <var=value...>])
#
# One QtTest executable per behaviour group. Widget tests run on the offscreen platform; end-to-end
# tests (E2E) run on a virtual X display of their own with a window manager (and, with TRAY, a
# notification area; with SNI, XFCE's panel hosting StatusNotifierItems on a session bus of its
# own; with SCREEN, a screen of that size; with SPLIT, that screen split into two monitors side by
# side), or (SWAY) inside a headless Sway with XWayland, one at
# a time, and find the programs under test through SUNVEIL_BIN_DIR. A Sway test that finds no
# Sway able to start ends with status 77 and counts as skipped.
#
# A Windows build made on Linux runs its tests through Wine (CMAKE_CROSSCOMPILING_EMULATOR):
# Wine hands Windows programs no variable named QT_*, so each is passed as WINEQT_*; Qt's and
# MinGW's DLLs are found through WINEPATH, and QtTest writes to standard error, not to the
# debugger's output. WINE_ENVIRONMENT is set only there (a test's own Windows locale).
function(sunveil_test_environment out)
    set(environment)
    foreach(entry IN LISTS ARGN)
        if(SUNVEIL_UNDER_WINE AND entry MATCHES "^QT_")
            set(entry WINE${entry})
        endif()
        list(APPEND environment "${entry}")
    endforeach()
    if(SUNVEIL_UNDER_WINE)
        string(REPLACE ";" "\\;" winepath "${SUNVEIL_WINEPATH}")
        list(APPEND environment "WINEPATH=${winepath}" WINEQT_FORCE_STDERR_LOGGING=1
                                WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")
    endif()
    set(${out} "${environment}" PARENT_SCOPE)
endfunction()

function(sunveil_add_test name)
    cmake_parse_arguments(ARG "E2E;TRAY;SNI;SWAY;SPLIT" "SCREEN" "SOURCES;LIBS;ENVIRONMENT;WINE_ENVIRONMENT" ${ARGN})
    if(SUNVEIL_UNDER_WINE)
        list(APPEND ARG_ENVIRONMENT ${ARG_WINE_ENVIRONMENT})
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test sunveil_testsupport sunveil_warnings ${ARG_LIBS})
    sunveil_test_environment(e2e_environment "SUNVEIL_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
                             ${ARG_ENVIRONMENT})
    if(ARG_SWAY)
        add_test(NAME ${name}
                 COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/swaysession.sh $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${e2e_environment}"
            LABELS e2e
            RUN_SERIAL TRUE
            SKIP_RETURN_CODE 77
            TIMEOUT 600)
    elseif(ARG_E2E)
        set(session ${CMAKE_SOURCE_DIR}/tests/e2e/xsession.sh)
        if(ARG_TRAY)
            list(APPEND session --tray)
        endif()
        if(ARG_SNI)
            list(APPEND session --sni)
        endif()
        if(ARG_SCREEN)
            list(APPEND session --screen ${ARG_SCREEN})
        endif()
        if(ARG_SPLIT)
            list(APPEND session --split)
        endif()
        add_test(NAME ${name} COMMAND ${session} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${e2e_environment}"
            LABELS e2e
            RUN_SERIAL TRUE
            TIMEOUT 600)
    else()
        sunveil_test_environment(unit_environment QT_QPA_PLATFORM=offscreen ${ARG_ENVIRONMENT})
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${unit_environment}"
            LABELS unit
            TIMEOUT 300)
    endif()
endfunction()
