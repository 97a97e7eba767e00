# Copies the game's data folder for the browser's data package, without what only the desktop or
# the developers use: the pictures' SVG sources and the notes beside them.
file(REMOVE_RECURSE "${DEST}")
file(COPY "${SOURCE}/" DESTINATION "${DEST}"
  PATTERN "src" EXCLUDE
  PATTERN "*.md" EXCLUDE)
