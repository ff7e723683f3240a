# An installed game is bin/pomrina with its data in share/pomrina beside it, so the prefix can be moved.
install(TARGETS pomrina DESTINATION bin)

# The links in the build's data folder are installed as the files that they lead to.
list(JOIN POMRINA_LINKED_ASSETS "|" linked)
install(DIRECTORY ${POMRINA_DATA_DIR}/ DESTINATION share/pomrina REGEX "/share/pomrina/+(${linked})$" EXCLUDE)
foreach(asset IN LISTS POMRINA_LINKED_ASSETS)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/assets/${asset})
    install(DIRECTORY assets/${asset} DESTINATION share/pomrina)
  else()
    install(FILES assets/${asset} DESTINATION share/pomrina)
  endif()
endforeach()

install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME pomrina.svg)
# The entry names the program by its full path, which is known only when installing.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/pomrina.desktop.in\" \"${PROJECT_BINARY_DIR}/pomrina.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/pomrina.desktop DESTINATION share/applications)
