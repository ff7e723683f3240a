# The install folder of a game that runs from the build folder. The drawn and recorded assets are links, so an
# edited clip shows at the next start without building.
set(POMRINA_DATA_DIR ${PROJECT_BINARY_DIR}/share/pomrina)
file(MAKE_DIRECTORY ${POMRINA_DATA_DIR})
foreach(folder art clips sounds)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${POMRINA_DATA_DIR}/${folder} SYMBOLIC)
endforeach()
