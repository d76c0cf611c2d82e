#!/usr/bin/env bash
# Installs the build as the README says, checks that every part lands in its standard place,
# and runs the program (dawnquill --generate):
#
#   - installed for oneself (cmake --install --prefix ~/.local, a folder its user can write):
#     the user units go to share/systemd/user, where the user manager looks under ~/.local;
#     the program keeps its files in $XDG_DATA_HOME/dawnquill although its own folder is
#     writable; a preset file found beside it is copied there once (not moved), and a later
#     one is not copied over the user's own;
#   - installed for everyone (prefix /usr/local, under DESTDIR): the user units go to
#     lib/systemd/user;
#   - a copy of the program file on its own stays portable: wx.txt beside it; in a folder its
#     user cannot write, its files go to the data folder after all (as an unprivileged user
#     when run as root, for whom the folder's mode would not count).
#
# Usage: installed_program_test.sh CMAKE BUILD_DIR DESKTOP_ENTRY PLUGIN_DIR PLUGIN_DIR_FROM_BIN
set -euo pipefail
source "$(dirname "$0")/install_test_support.sh"

cmake_command=$1
build_dir=$2
desktop_entry=$3
plugin_dir=$4           # under the prefix
plugin_dir_from_bin=$5  # where the program looks for it, from its own folder

make_scratch
home=$work/home
prefix=$home/.local
mkdir -p "$home"
HOME=$home "$cmake_command" --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
grep -q "may not look in" "$work/install.log" &&
    fail "the install warns about the user units under ~/.local: $(cat "$work/install.log")"

# Every part in its standard place.
installed=(
    bin/dawnquill
    share/applications/dawnquill.desktop
    share/icons/hicolor/scalable/apps/dawnquill.svg
    share/systemd/user/dawnquill-briefing.timer
    share/systemd/user/dawnquill-briefing.service
    share/dawnquill/dawnquill.crontab
    share/dawnquill/installed
    share/man/man1/dawnquill.1.gz
    share/doc/dawnquill/copyright
    share/doc/dawnquill/changelog.gz
    "$plugin_dir/libdq_life_page_view.so"
)
for size in 16 32 48 64 128 256; do installed+=("share/icons/hicolor/${size}x${size}/apps/dawnquill.png"); done
for file in "${installed[@]}"; do
    [[ -f $prefix/$file ]] || fail "not installed: $file"
done
[[ ! -e $prefix/lib/systemd ]] || fail "user units under $prefix/lib/systemd, where the user manager does not look"
[[ -x $prefix/bin/dawnquill ]] || fail "the installed program is not executable"
if command -v identify >/dev/null; then  # ImageMagick, in scripts/install-deps.sh
    for size in 16 32 48 64 128 256; do
        drawn=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/dawnquill.png")
        [[ $drawn == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $drawn"
    done
fi
[[ $prefix/bin/$plugin_dir_from_bin/libdq_life_page_view.so -ef $prefix/$plugin_dir/libdq_life_page_view.so ]] ||
    fail "the program looks for its plug-in in $plugin_dir_from_bin, not where it is installed"
cmp -s "$desktop_entry" "$prefix/share/applications/dawnquill.desktop" ||
    fail "the installed .desktop entry differs from $desktop_entry"
grep -qxF "ExecStart=$prefix/bin/dawnquill --generate --post" \
    "$prefix/share/systemd/user/dawnquill-briefing.service" ||
    fail "the installed service does not name the installed program"
grep -Eq "^(Wants|Requires|After)=.*network-online" "$prefix/share/systemd/user/dawnquill-briefing.service" &&
    fail "the user service orders itself after the network, which the user manager does not have"
gzip -t "$prefix/share/man/man1/dawnquill.1.gz" || fail "the manual page is not gzip"

# Installed for everyone: the user units where the user manager looks under /usr/local.
DESTDIR=$work/destdir "$cmake_command" --install "$build_dir" --prefix /usr/local >/dev/null
for unit in dawnquill-briefing.timer dawnquill-briefing.service; do
    [[ -f $work/destdir/usr/local/lib/systemd/user/$unit ]] ||
        fail "installed under /usr/local, $unit is not in lib/systemd/user"
done
grep -qxF "ExecStart=/usr/local/bin/dawnquill --generate --post" \
    "$work/destdir/usr/local/lib/systemd/user/dawnquill-briefing.service" ||
    fail "installed under DESTDIR, the service does not name /usr/local/bin/dawnquill"

# 1. Installed into a writable prefix: the files go to the data folder all the same.
program_dir=$prefix/bin
presets=配置文件.ini
data_home=$work/data
mkdir -p "$data_home"
write_presets "$program_dir/$presets" 石家庄
cp "$program_dir/$presets" "$work/original.ini"
run_generate "$program_dir/dawnquill" "$data_home"
files=$data_home/dawnquill
expect_briefing_in "$files"
[[ ! -e $program_dir/wx.txt ]] || fail "wx.txt was written into the installed program's folder"
cmp -s "$work/original.ini" "$files/$presets" || fail "the preset file was not copied to $files"
cmp -s "$work/original.ini" "$program_dir/$presets" || fail "the program folder's preset file changed"

# A later preset file of the program folder is not copied over the user's own.
write_presets "$program_dir/$presets" 北京
run_generate "$program_dir/dawnquill" "$data_home"
expect_briefing_in "$files"
cmp -s "$work/original.ini" "$files/$presets" || fail "the copied preset file was overwritten"
grep -qxF "weather… 石家庄" "$work/err" || fail "second run did not read the copied presets: $(cat "$work/err")"

# 2. A copy of the program on its own, in a writable folder: portable.
copy_dir=$work/copy
mkdir -p "$copy_dir"
cp "$prefix/bin/dawnquill" "$copy_dir/"
write_presets "$copy_dir/$presets" 北京
run_generate "$copy_dir/dawnquill" "$work/unused"
expect_briefing_in "$copy_dir"
grep -qxF "weather… 北京" "$work/err" || fail "portable run did not read the program folder's presets"
[[ ! -e $work/unused ]] || fail "portable run created $work/unused"

# 3. The same copy in a folder its user cannot write: the data folder after all.
readonly_home=$work/readonly-data
mkdir -p "$readonly_home"
rm "$copy_dir/wx.txt"
chmod -R a+rX "$work"
choose_unprivileged_user "$readonly_home" "$home"
chmod a-w "$copy_dir"
if "${unprivileged[@]}" touch "$copy_dir/probe" 2>/dev/null; then
    fail "the copy's folder is writable for the run's user: the test would prove nothing"
fi
run_generate "$copy_dir/dawnquill" "$readonly_home" "${unprivileged[@]}"
expect_briefing_in "$readonly_home/dawnquill"
[[ ! -e $copy_dir/wx.txt ]] || fail "wx.txt was written into the read-only folder"
echo "PASS"
