# The bundle is everything that the game loads. The bakers keep what they render in a cache, filed by content, so they
# redo only what changed, and several build folders share their work.
set(bundle_dir ${PROJECT_BINARY_DIR}/bundle)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(default_cache $ENV{XDG_CACHE_HOME}/pendrake)
elseif(DEFINED ENV{HOME})
    set(default_cache $ENV{HOME}/.cache/pendrake)
else()
    set(default_cache ${PROJECT_BINARY_DIR}/cache)
endif()
set(PENDRAKE_BAKE_CACHE ${default_cache} CACHE PATH "Where baked pictures and sounds are kept between builds")

# add_bake(name COMMAND ... SOURCES globs... MANIFEST file): runs the command whenever one of the files, or their list,
# has changed, or the manifest of what it baked is missing. The manifest is written from the sources on every run, so
# it always tells of this bundle, whatever the shared cache already held.
function(add_bake name)
    cmake_parse_arguments(PARSE_ARGV 1 bake "" "MANIFEST" "COMMAND;SOURCES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${bake_SOURCES})
    list(GET bake_COMMAND 0 baker)
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    file(CONFIGURE OUTPUT ${stamp}.sources CONTENT "${sources}")
    # The bakers' libraries keep their caches until exit, which a sanitizer build would report as leaks.
    list(TRANSFORM bake_COMMAND REPLACE "^${baker}$" "$<TARGET_FILE:${baker}>" AT 0)
    add_custom_command(
        OUTPUT ${stamp} ${bake_MANIFEST}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${bake_COMMAND}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${baker} ${sources} ${stamp}.sources
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Baking ${name}"
        USES_TERMINAL)
    add_custom_target(bake_${name} DEPENDS ${stamp})
    add_dependencies(bundle bake_${name})
endfunction()

add_custom_target(bundle ALL)
add_bake(art
    COMMAND pendrake-art --out ${bundle_dir} --cache ${PENDRAKE_BAKE_CACHE}/art bake
    SOURCES art/*.svg art/*.clip art/*.py embedded_content/*
    MANIFEST ${bundle_dir}/manifest/clips.json)
if(TARGET pendrake-bake-audio)
    add_bake(audio
        COMMAND pendrake-bake-audio --audio audio --out ${bundle_dir} --cache ${PENDRAKE_BAKE_CACHE}/audio
        SOURCES audio/*
        MANIFEST ${bundle_dir}/manifest/sounds.json)
endif()

get_property(programs GLOBAL PROPERTY pendrake_programs)
foreach(program IN LISTS programs)
    add_dependencies(${program} bundle)
endforeach()
