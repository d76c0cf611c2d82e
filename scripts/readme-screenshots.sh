#!/usr/bin/env bash
# Makes the README's screenshots from the real program on a virtual display: the main window
# under the default skin and under 简约黑, and a picture exported by 图片功能 → 预览图片 →
# 生成图片, as docs/screenshots/*.png. Run after a build; commit the PNGs it writes.
# Usage: scripts/readme-screenshots.sh [build directory]
# Needs Xvfb, xdotool and ImageMagick (scripts/install-deps.sh installs them). The program runs
# from a copy in a temporary directory, with a preset file of its own there; nothing outside
# the machine is asked for, so the previews show what the program shows without a network.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
exe="$build/src/workbench/dawnquill"
out="$root/docs/screenshots"
[[ -x $exe ]] || { echo "no program at $exe; build it first" >&2; exit 1; }
mkdir -p "$out"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run of the program in a fresh folder; $1 the skin (preset 皮肤), $2 what to do on the
# display once the main window is up (a function of this script, run with the folder).
run() {
    local skin="$1" steps="$2" folder
    folder="$(mktemp -d "$work/run.XXXX")"
    cp "$exe" "$folder/"
    cp "$build/src/workbench/"libdq_life_page_view.so "$folder/" 2>/dev/null || true
    printf '[配置文件]\r\n城镇=北京\r\n头部=北京早报\r\n新闻条数选=8\r\n天气开关=真\r\n皮肤=%s\r\n' "$skin" |
        iconv -f UTF-8 -t GBK > "$folder/配置文件.ini"
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        set -euo pipefail
        source "$1"
        "$2/dawnquill" 2>/dev/null & program=$!
        until xdotool search --name "^Dawnquill" >/dev/null 2>&1; do sleep 0.2; done
        sleep 1.5
        "$3" "$2" || true
        kill "$program" 2>/dev/null || true
    ' _ "$work/steps.sh" "$folder" "$steps"
}

# The steps, kept in a file the virtual display's shell reads.
cat > "$work/steps.sh" <<'STEPS'
# The main window sits at 50,50 (its designed place) and is 994 x 622 without a frame.
main_window() {
    import -window root -crop 994x622+50+50 +repage "$1/main.png"
}
# Headlines typed into the news box (编辑框_新闻: 16,146 in 图片框1, in 分组框4), then 图片功能
# (更换背景: 395,503), and in the picture window the page "标准天气", 预览图片 and 生成图片;
# the boxes the weather pieces raise without a weather page are closed with Enter.
exported_picture() {
    xdotool mousemove 623 292 click 1 key ctrl+a
    xdotool type --delay 60 "1、早高峰地铁加开临时列车"
    xdotool key Return
    xdotool type --delay 60 "2、本周末气温回升 市民出游正当时"
    xdotool key Return
    xdotool type --delay 60 "3、新图书馆下月起延长开放时间"
    xdotool mousemove 485 585 click 1
    until xdotool search --name "生成器" >/dev/null 2>&1; do sleep 0.2; done
    sleep 1
    local picture
    picture="$(xdotool search --name "生成器" | head -1)"
    eval "$(xdotool getwindowgeometry --shell "$picture")"
    xdotool mousemove $((X + 160 + 80)) $((Y + 8 + 10)) click 1
    sleep 0.5
    xdotool mousemove $((X + 81)) $((Y + 58)) click 1
    for _ in 1 2 3 4 5 6 7 8; do
        sleep 0.7
        # Only a message box is closed: the picture window itself would take Enter as a click.
        xdotool search --name "^信息：" >/dev/null 2>&1 && xdotool key Return
    done
    sleep 1
    xdotool mousemove $((X + 81)) $((Y + 138)) click 1
    sleep 2
}
STEPS

main_shot() {
    run "$1" main_window
    cp "$(ls -td "$work"/run.* | head -1)/main.png" "$out/$2"
}
main_shot 0 main-window-sea-blue.png
main_shot 3 main-window-dark.png

run 0 exported_picture
jpeg="$(ls -t "$work"/run.*/*.jpg | head -1)"
convert "$jpeg" "$out/exported-picture.png"
echo "wrote $(ls "$out")"
