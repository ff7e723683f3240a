# The install folder of a game that runs from the build folder. The drawn and recorded assets are links, so an
# edited clip shows at the next start without building.
set(POMRINA_DATA_DIR ${PROJECT_BINARY_DIR}/share/pomrina)
file(MAKE_DIRECTORY ${POMRINA_DATA_DIR})
set(POMRINA_LINKED_ASSETS art clips sounds icon.svg)
foreach(asset IN LISTS POMRINA_LINKED_ASSETS)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${asset} ${POMRINA_DATA_DIR}/${asset} SYMBOLIC)
endforeach()

# The save store does not start without its master database, so whatever links the store gets one.
add_executable(make-master-db tools/master-db/main.cpp)
target_link_libraries(make-master-db PRIVATE SQLite::SQLite3)
set(master_db ${POMRINA_DATA_DIR}/pomrDB_Master.db)
add_custom_command(OUTPUT ${master_db} COMMAND make-master-db ${master_db} DEPENDS make-master-db)
add_custom_target(master_db ALL DEPENDS ${master_db})
add_dependencies(save master_db)
