# Fails when a source file includes across a layer the wrong way. The arrows run
#   app -> widget -> readout, resources -> platform <- backends
# and inside platform/ by role: port (what a backend speaks) <- scaling (the display-scaling
# seam) <- framework (what the widget is written against). A backend sees the port and itself
# only; the Qt and Win32 backends also the scaling seam, where their factories wrap themselves
# (Qt also the Linux system sources). Test code (tests/, bench/, a backend's tests/) may include
# anything.
#   cmake -DQM_ROOT=<source tree> -P check_layering.cmake
# Reads the sources only, so it runs right after configuring.

cmake_minimum_required(VERSION 3.25)

if(NOT QM_ROOT)
    message(FATAL_ERROR "QM_ROOT is not set")
endif()

# Layer of a path relative to the root ("platform/qt/qt_window.cpp" -> "qt"); empty for a path
# that belongs to no layer. A file right in platform/ is "platform": it has no role yet.
function(qm_layer_of path out)
    set(layer "")
    if(path MATCHES "^platform/(port|scaling|framework|qt|win32|headless|linux)/")
        set(layer ${CMAKE_MATCH_1})
    elseif(path MATCHES "^platform/[^/]+$")
        set(layer platform)
    elseif(path MATCHES "^(app|widget|readout|resources)/")
        set(layer ${CMAKE_MATCH_1})
    endif()
    set(${out} ${layer} PARENT_SCOPE)
endfunction()

# What each layer may include besides itself, and why not more.
set(qm_allowed_port "")
set(qm_allowed_scaling port)
set(qm_allowed_framework port scaling)
set(qm_allowed_linux port)
set(qm_allowed_headless port)
set(qm_allowed_qt port scaling linux)
set(qm_allowed_win32 port scaling)
set(qm_allowed_readout port scaling framework)
set(qm_allowed_resources port scaling framework)
set(qm_allowed_widget port scaling framework readout resources)
set(qm_allowed_app port scaling framework widget)

# System headers that only one backend may include: the platform-free layers see neither
# toolkit.
set(qm_toolkit_qt "^(Q[A-Za-z0-9]+|Qt[A-Za-z0-9]*/.*|xcb/.*|X11/.*)$")
set(qm_toolkit_win32
    "^(windows|windowsx|commctrl|uxtheme|oleacc|ole2|objbase|oleauto|shellapi|shellscalingapi|dwmapi|winuser|wingdi|winbase)\\.h$")

file(GLOB_RECURSE qm_sources RELATIVE ${QM_ROOT} LIST_DIRECTORIES false
    ${QM_ROOT}/app/* ${QM_ROOT}/widget/* ${QM_ROOT}/readout/* ${QM_ROOT}/resources/*
    ${QM_ROOT}/platform/*)
list(FILTER qm_sources INCLUDE REGEX "\\.(h|hpp|cpp|cpp\\.in|h\\.in)$")
list(FILTER qm_sources EXCLUDE REGEX "(^|/)tests/")
list(SORT qm_sources)
if(NOT qm_sources)
    message(FATAL_ERROR "layering: no sources under ${QM_ROOT}")
endif()

set(qm_faults 0)
foreach(source IN LISTS qm_sources)
    qm_layer_of(${source} layer)
    if(NOT layer)
        continue()
    endif()
    if(layer STREQUAL "platform")
        message(STATUS "layering: ${source} is right in platform/: "
                       "it belongs in port/, scaling/ or framework/")
        math(EXPR qm_faults "${qm_faults} + 1")
        continue()
    endif()
    set(allowed ${layer} ${qm_allowed_${layer}})
    file(STRINGS ${QM_ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            continue()
        endif()
        set(kind ${CMAKE_MATCH_1})
        set(header ${CMAKE_MATCH_2})
        if(kind STREQUAL "\"")
            qm_layer_of(${header} target)
            # A name without a layer's folder is found beside the file: the same layer.
            if(target AND NOT target IN_LIST allowed)
                string(JOIN ", " allowed_text ${allowed})
                message(STATUS "layering: ${source} includes ${header}: "
                               "${layer} may include only ${allowed_text}")
                math(EXPR qm_faults "${qm_faults} + 1")
            endif()
        else()
            # Qt's names are case-sensitive; Windows headers are named in any case.
            set(subject_qt ${header})
            string(TOLOWER ${header} subject_win32)
            foreach(toolkit qt win32)
                if(NOT layer STREQUAL toolkit AND subject_${toolkit} MATCHES "${qm_toolkit_${toolkit}}")
                    message(STATUS "layering: ${source} includes <${header}>: "
                                   "only the ${toolkit} backend includes its system's headers")
                    math(EXPR qm_faults "${qm_faults} + 1")
                endif()
            endforeach()
        endif()
    endforeach()
endforeach()

list(LENGTH qm_sources qm_count)
if(qm_faults GREATER 0)
    message(FATAL_ERROR "layering: ${qm_faults} include(s) across a layer the wrong way")
endif()
message(STATUS "layering: ${qm_count} files, every include runs the right way")
