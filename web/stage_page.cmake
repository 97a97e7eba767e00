# Writes the page beside the built game: index.html, the manifest, the icons and the service
# worker, whose cache is named after a digest of the game's files.
foreach(f index.html manifest.webmanifest)
  configure_file("${SOURCE}/${f}" "${DEST}/${f}" COPYONLY)
endforeach()
foreach(size 128 256 512)
  configure_file("${DIST}/icons/${size}x${size}/org.marchlands.Marchlands.png"
    "${DEST}/icons/icon-${size}.png" COPYONLY)
endforeach()
set(digest "")
foreach(f index.html manifest.webmanifest marchlands.js marchlands.wasm marchlands.data)
  file(SHA256 "${DEST}/${f}" one)
  string(APPEND digest "${one}")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING "${digest}" 0 16 MARCHLANDS_BUILD_ID)
configure_file("${SOURCE}/sw.js" "${DEST}/sw.js" @ONLY)
