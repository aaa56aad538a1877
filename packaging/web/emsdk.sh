#!/usr/bin/env bash
# Lays out Debian's emscripten as Qt's CMake looks for an emscripten SDK: a folder with
# `.emscripten` naming the emscripten root, and `emcc`, `em++`... without `.py` in that root.
# Debian has the scripts as `emcc.py` beside a `wrapper` that runs the one it is called as.
#   packaging/web/emsdk.sh FOLDER
set -euo pipefail
folder=${1:?usage: $0 folder}
root=/usr/share/emscripten
mkdir -p "$folder"
for entry in "$root"/*; do
  ln -sfn "$entry" "$folder/$(basename "$entry")"
done
for script in "$root"/*.py; do
  name=$(basename "$script" .py)
  ln -sfn "$root/wrapper" "$folder/$name"
done
# Qt reads the root relative to EMSDK: this folder is both. Emscripten itself keeps reading
# the configuration beside its scripts.
echo "EMSCRIPTEN_ROOT = '.'" >"$folder/.emscripten"
