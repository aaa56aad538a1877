# Compiling for the browser with emscripten (Qt for WebAssembly's toolchain).
# Every handler runs in guarded(), which must catch what it throws: Qt's wasm target turns
# catching off on the link line, and only the last setting there counts, so it is appended to
# every link after Qt's.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
string(APPEND CMAKE_CXX_LINK_EXECUTABLE " -sDISABLE_EXCEPTION_CATCHING=0")
