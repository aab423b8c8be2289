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

copy_assets(scenes *.yaml scenes)
copy_assets(templates *.yaml templates)
copy_assets(sound *.ogg Sound)

add_custom_target(assets ALL DEPENDS ${baked})
