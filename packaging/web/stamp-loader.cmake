# Writes the page's loader with the size of the program it loads.
#   cmake -DIN=loader.js -DOUT=site/loader.js -DWASM=site/virbo.wasm -P stamp-loader.cmake
file(SIZE ${WASM} VIRBO_WASM_BYTES)
configure_file(${IN} ${OUT} @ONLY)
