# add_floor(folder [ON floors...] [USES libraries...] [HIDES libraries...] [FLAT])
#
# Makes a library of src/<folder>, named after the folder's last part. src/ itself is never on the include path: each
# floor gets a folder of links to its own headers, so an include that points upward does not compile. The libraries in
# USES show in the floor's headers, those in HIDES do not. FLAT leaves out the subfolders, which are floors themselves.
function(add_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 floor "FLAT" "" "ON;USES;HIDES")
    cmake_path(GET folder FILENAME name)
    set(root ${PROJECT_SOURCE_DIR}/src/${folder})
    set(view ${PROJECT_BINARY_DIR}/floors/${name})

    if(floor_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${root}/*.cpp)
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.h)
        file(MAKE_DIRECTORY ${view}/${folder})
        foreach(header IN LISTS headers)
            file(CREATE_LINK ${root}/${header} ${view}/${folder}/${header} SYMBOLIC)
        endforeach()
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${root} ${view}/${folder} SYMBOLIC)
    endif()

    list(TRANSFORM floor_ON REPLACE ".*/" "")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${view})
        target_link_libraries(${name} PUBLIC ${floor_ON} ${floor_USES} PRIVATE ${floor_HIDES})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${view})
        target_link_libraries(${name} INTERFACE ${floor_ON} ${floor_USES})
    endif()
endfunction()

# A program that runs the game, and so needs the bundle beside it.
function(add_program name)
    add_executable(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY pendrake_programs ${name})
endfunction()
