#!/usr/bin/env bash
# Builds the Debian package from the build (cpack -G DEB), unpacks it into a scratch root
# (dpkg-deb -x) and checks it as a Debian 12 machine would take it:
#
#   - the control fields: the package, its section, a description in English and Chinese,
#     the dependencies dpkg-shlibdeps computed and those of the libraries the program opens
#     itself (libcurl, OpenSSL), which it cannot see;
#   - every part in its place under /usr, the user units and the cron line naming
#     /usr/bin/dawnquill;
#   - the unpacked program, run as an unprivileged user, keeps its files in
#     $XDG_DATA_HOME/dawnquill and writes nothing beside itself;
#   - man -l renders the manual page without a warning; desktop-file-validate passes the
#     entry; systemd-analyze verify --user passes the units (when present);
#   - lintian finds no error, and every warning it gives is explained in the README (skipped,
#     with the reason, when lintian is missing).
#
# Usage: package_test.sh CPACK BUILD_DIR README OPENED_DEPENDENCIES
set -euo pipefail
source "$(dirname "$0")/install_test_support.sh"

cpack_command=$1
build_dir=$2
readme=$3
opened_dependencies=$4  # "libcurl4 (>= 7.88.1), libssl3 (>= 3.0.19)"

for tool in dpkg-deb dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null; then
        [[ -z ${CI:-} ]] || fail "$tool is missing (scripts/install-deps.sh installs it)"
        echo "SKIP: $tool is missing: no Debian package can be built"
        exit 77
    fi
done

make_scratch
"$cpack_command" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/package" \
    >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
packages=("$work"/package/dawnquill_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "cpack made no dawnquill_*.deb: $(ls "$work/package")"
deb=${packages[0]}

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == dawnquill ]] || fail "package name $(field Package)"
[[ $(field Section) == x11 ]] || fail "section $(field Section)"
depends=$(field Depends)
IFS=',' read -ra wanted <<<"$opened_dependencies"
for dependency in "${wanted[@]}" libqt6widgets6 libc6; do
    dependency=${dependency# }
    [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
description=$(field Description)
[[ $description == *"company chat group"* && $description == *"晨报"* ]] ||
    fail "the description is not in English and Chinese: $description"

# Every part in its place.
root=$work/root
dpkg-deb -x "$deb" "$root"
chmod -R a+rX "$root"
parts=(
    usr/bin/dawnquill
    usr/share/applications/dawnquill.desktop
    usr/share/icons/hicolor/scalable/apps/dawnquill.svg
    usr/share/icons/hicolor/48x48/apps/dawnquill.png
    usr/share/man/man1/dawnquill.1.gz
    usr/share/dawnquill/installed
    usr/share/dawnquill/dawnquill.crontab
    usr/share/doc/dawnquill/copyright
    usr/share/doc/dawnquill/changelog.gz
    usr/lib/systemd/user/dawnquill-briefing.timer
    usr/lib/systemd/user/dawnquill-briefing.service
)
for part in "${parts[@]}"; do [[ -f $root/$part ]] || fail "the package lacks /$part"; done
plugins=("$root"/usr/lib/*/dawnquill/libdq_life_page_view.so)
[[ -f ${plugins[0]} ]] || fail "the package lacks the plug-in"
grep -qxF "ExecStart=/usr/bin/dawnquill --generate --post" \
    "$root/usr/lib/systemd/user/dawnquill-briefing.service" ||
    fail "the packaged service does not name /usr/bin/dawnquill"
grep -qF " /usr/bin/dawnquill --generate --post" "$root/usr/share/dawnquill/dawnquill.crontab" ||
    fail "the packaged cron line does not name /usr/bin/dawnquill"

# The unpacked program, as an unprivileged user: its files in the data folder. The unpacked
# tree is handed to that user, so the program's folder is writable for it (as ~/.local/bin
# is): only the install marker keeps the files out of it.
data_home=$work/data
mkdir -p "$data_home/dawnquill" "$work/home"
write_presets "$data_home/dawnquill/配置文件.ini" 石家庄
choose_unprivileged_user "$data_home" "$work/home" "$root"
"${unprivileged[@]}" test -w "$root/usr/bin" ||
    fail "the unpacked program's folder is not writable for the run's user: the test would prove nothing"
run_generate "$root/usr/bin/dawnquill" "$data_home" "${unprivileged[@]}"
expect_briefing_in "$data_home/dawnquill"
[[ $(ls "$root/usr/bin") == dawnquill ]] || fail "the program wrote beside itself: $(ls "$root/usr/bin")"

# The manual page: rendered, and without a warning of man or groff.
warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/dawnquill.1.gz" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man reports: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$root/usr/share/man/man1/dawnquill.1.gz" 2>/dev/null)
for option in --generate --output --print --post --check-sources --help; do
    [[ $page == *"$option"* ]] || fail "the manual page does not list $option"
done

# The application-menu entry.
if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$root/usr/share/applications/dawnquill.desktop" 2>&1) ||
        fail "desktop-file-validate: $report"
    [[ -z $report ]] || fail "desktop-file-validate: $report"
else
    echo "desktop-file-validate is missing: the entry is not validated here"
fi

# The user units. systemd-analyze checks that the program exists, so it is shown copies whose
# ExecStart names the unpacked program; the man page named by Documentation= is looked up in
# the unpacked tree. It needs a runtime folder even for a check.
if command -v systemd-analyze >/dev/null; then
    units=$work/units
    mkdir -p "$units" "$work/runtime"
    chmod 700 "$work/runtime"
    for unit in dawnquill-briefing.timer dawnquill-briefing.service; do
        sed "s|/usr/bin/dawnquill|$root/usr/bin/dawnquill|" "$root/usr/lib/systemd/user/$unit" >"$units/$unit"
    done
    report=$(cd "$units" && XDG_RUNTIME_DIR=$work/runtime MANPATH=$root/usr/share/man \
        systemd-analyze verify --user ./dawnquill-briefing.timer ./dawnquill-briefing.service 2>&1) ||
        fail "systemd-analyze verify: $report"
    [[ -z $report ]] || fail "systemd-analyze verify: $report"
else
    echo "systemd-analyze is missing: the units are not verified here"
fi

# lintian: no error; each warning named in the README's section on lintian.
if ! command -v lintian >/dev/null; then
    echo "lintian is not installed (package lintian): the package is not checked by lintian"
else
    lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 || true
    ! grep -E '^E: ' "$work/lintian" || fail "lintian reports errors"
    explained=$(sed -n '/^### What lintian says/,/^##/p' "$readme")
    [[ -n $explained ]] || fail "the README has no section 'What lintian says'"
    while read -r tag; do
        [[ $explained == *"\`$tag\`"* ]] || fail "lintian warns $tag, which the README does not explain"
    done < <(sed -n 's/^W: dawnquill: \([^ ]*\).*/\1/p' "$work/lintian" | sort -u)
    grep -E '^[EW]: ' "$work/lintian" || true
fi
echo "PASS: $deb"
