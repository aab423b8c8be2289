# The asset step: assets/ is baked into build/data/. Each output has its own rule, so only what changed is redone.
set(assets ${PROJECT_SOURCE_DIR}/assets)
set(data ${PROJECT_BINARY_DIR}/data)
set(baked)

function(copy_assets from pattern to)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${assets}/${from} ${assets}/${from}/${pattern})
    foreach(file IN LISTS files)
        add_custom_command(
            OUTPUT ${data}/${to}/${file}
            COMMAND ${CMAKE_COMMAND} -E copy ${assets}/${from}/${file} ${data}/${to}/${file}
            DEPENDS ${assets}/${from}/${file}
            COMMENT "Copying ${from}/${file}")
        list(APPEND baked ${data}/${to}/${file})
    endforeach()
    set(baked ${baked} PARENT_SCOPE)
endfunction()

# An atlas depends on the baker's sources, not on its program, which is linked anew for any change to the engine.
function(bake_art)
    file(GLOB baker CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/art/*
        ${PROJECT_SOURCE_DIR}/src/engine/render/PageFile.* ${PROJECT_SOURCE_DIR}/src/engine/render/Picture.h)
    file(GLOB atlases CONFIGURE_DEPENDS RELATIVE ${assets}/art ${assets}/art/*)
    foreach(atlas IN LISTS atlases)
        file(GLOB_RECURSE sheets CONFIGURE_DEPENDS ${assets}/art/${atlas}/*.svg)
        add_custom_command(
            OUTPUT ${data}/art/${atlas}.sprites
            COMMAND bake art ${assets}/art/${atlas} ${data}/art
            DEPENDS ${sheets} ${assets}/art/${atlas} ${baker}
            COMMENT "Baking art/${atlas}")
        list(APPEND baked ${data}/art/${atlas}.sprites)
    endforeach()
    set(baked ${baked} PARENT_SCOPE)
endfunction()

bake_art()
copy_assets(scenes *.yaml scenes)
copy_assets(templates *.yaml templates)
copy_assets(sound *.ogg Sound)
copy_assets(pages * pages)

file(GLOB texts CONFIGURE_DEPENDS ${assets}/texts/*.tsv)
foreach(file IN LISTS texts)
    cmake_path(GET file STEM table)
    add_custom_command(
        OUTPUT ${data}/Table/${table}
        COMMAND bake-tables --texts ${file} --output ${data}/Table
        DEPENDS bake-tables ${file}
        COMMENT "Enciphering ${table}")
    list(APPEND baked ${data}/Table/${table})
endforeach()

file(GLOB stages CONFIGURE_DEPENDS ${assets}/stages/*.stages)
add_custom_command(
    OUTPUT ${data}/Table/StageData_Kor ${data}/Table/MapData_Kor
    COMMAND bake-tables --stages ${assets}/stages --output ${data}/Table
    DEPENDS bake-tables ${stages}
    COMMENT "Enciphering the stages")
list(APPEND baked ${data}/Table/StageData_Kor)

add_custom_target(assets ALL DEPENDS ${baked})
