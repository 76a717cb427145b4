# Read by cpack before it packs: the time stamp of every file in the package. The caller's
# SOURCE_DATE_EPOCH if set; else the time of the checked-out commit; else, in sources unpacked
# from `git archive` (whose files all carry the commit's time), the top CMakeLists.txt's time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "")
    if(EXISTS "${CPACK_QM_SOURCE_DIR}/.git")
        find_program(QM_GIT git)
        if(QM_GIT)
            execute_process(COMMAND ${QM_GIT} log -1 --format=%ct
                WORKING_DIRECTORY "${CPACK_QM_SOURCE_DIR}"
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        file(TIMESTAMP "${CPACK_QM_SOURCE_DIR}/CMakeLists.txt" epoch "%s" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
# A zip keeps its times as local ones: read in one zone wherever the package is made. The C
# library reads the zone once; asking for a local time here makes it read the new one.
set(ENV{TZ} "UTC")
string(TIMESTAMP zone_read_again "%H")
