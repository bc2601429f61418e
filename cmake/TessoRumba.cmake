# Helpers shared by the layer folders.

# tr_add_layer(<name> SOURCES ... [PUBLIC ...] [PRIVATE ...]): one static library for one layer.
# PUBLIC: what its headers include; PRIVATE: what only its sources use. Headers are included as
# "folder/file.h" from the top of the source tree.
function(tr_add_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# tr_copy_data(<source dir> <destination dir below the build's share/> [INSTALL <dir below datadir>])
# Mirrors shipped data into the build tree at every build and installs it.
function(tr_copy_data src dest)
    cmake_parse_arguments(ARG "" "INSTALL" "" ${ARGN})
    string(MAKE_C_IDENTIFIER "data_${dest}" target)
    add_custom_target(${target} ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory "${TR_SHARE_DIR}/${dest}"
        COMMAND ${CMAKE_COMMAND} -E copy_directory "${src}" "${TR_SHARE_DIR}/${dest}"
        COMMENT "Copying ${dest}")
    if(ARG_INSTALL)
        install(DIRECTORY "${src}/" DESTINATION "${ARG_INSTALL}")
    endif()
    set_property(GLOBAL APPEND PROPERTY TR_DATA_TARGETS ${target})
endfunction()
