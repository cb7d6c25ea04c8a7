install(TARGETS pendrake RUNTIME DESTINATION bin)
install(DIRECTORY ${bundle_dir}/ DESTINATION share/pendrake)
install(FILES ${bundle_dir}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME pendrake.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pendrake.desktop DESTINATION share/applications)
