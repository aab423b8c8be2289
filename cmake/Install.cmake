# The game looks for its assets in ../share/orlivane, so the prefix may be moved.
set(icon ${PROJECT_BINARY_DIR}/orlivane.png)
add_custom_command(
    OUTPUT ${icon}
    COMMAND bake sprite ${assets}/art/logo/logos.svg AppIcon ${icon}
    DEPENDS ${assets}/art/logo/logos.svg
    COMMENT "Baking the icon")
add_custom_target(icon DEPENDS ${icon})
add_dependencies(orlivane icon)

install(TARGETS orlivane DESTINATION bin)
install(DIRECTORY ${data}/ DESTINATION share/orlivane)
install(FILES ${assets}/orlivane.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/512x512/apps)
