#!/usr/bin/env bash
# Makes the README's screenshots, docs/screenshots/*.png: the main window after 一键生成 under
# the default skin and under 简约黑, and the picture that 图片功能 → 标准天气 → 预览图片 →
# 生成图片 exports. It builds and runs tools/readme_screenshots, which drives the real windows
# on Qt's offscreen platform in the program's window font, with the weather site and the news
# portal served on the loopback interface (a saved weather page of 石家庄, a page of eight
# headlines): nothing leaves the machine and every run gives the same pictures. Commit the
# PNGs it writes.
# Usage: scripts/readme-screenshots.sh [build directory]
# The build directory must be configured with the tests (the default); without one given, the
# default preset's build/ is configured when it is not yet.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="$root/docs/screenshots"

if [[ ! -f $build/CMakeCache.txt ]]; then
    [[ $# -eq 0 ]] || { echo "no configured build at $build" >&2; exit 1; }
    (cd "$root" && cmake --preset default >/dev/null)
fi
cmake --build "$build" --target readme_screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/tools/readme_screenshots/readme_screenshots" "$out"
echo "wrote $(ls "$out")"
