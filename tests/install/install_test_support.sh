# What the install tests share (sourced, not run): a scratch folder, a user for whom file
# modes count, a preset file, and the unattended briefing of a program under test.
#
# No network is needed: the weather is off, and the custom news source is a closed loopback
# port, so the news extraction fails (exit status 4) while the briefing is still written.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# $work: a scratch folder under /tmp, which every user can reach (a private $TMPDIR would shut
# out the user nobody), removed on exit.
make_scratch() {
    work=$(mktemp -d /tmp/dawnquill-install.XXXXXX)
    trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
    chmod 755 "$work"
}

# unprivileged=(...): the command prefix that runs a command as a user for whom file modes
# count: none for an ordinary user; as root (as in CI), the user nobody through setpriv. As
# root without setpriv the test is skipped. Folders passed as arguments are handed to that
# user, with all they hold.
choose_unprivileged_user() {
    unprivileged=()
    if [[ $(id -u) -ne 0 ]]; then return; fi
    if ! command -v setpriv >/dev/null; then
        echo "SKIP: running as root and setpriv is missing: no unprivileged user to run as"
        exit 77
    fi
    unprivileged=(setpriv "--reuid=$(id -u nobody)" "--regid=$(id -g nobody)" --clear-groups --)
    chown -R "$(id -u nobody):$(id -g nobody)" "$@"
}

# A preset file in GBK with CR LF lines, naming city $2, written to $1.
write_presets() {
    printf '%s\r\n' '[配置文件]' "城镇=$2" '天气开关=假' '头部=早报' '新闻选项卡=3' \
        '信息源名称=本地' '信息源网址=http://127.0.0.1:1/' '信息源正则=<li>(.*?)</li>' \
        '网址链接是否开启=假' '网址短链是否开启=假' | iconv -f UTF-8 -t GBK >"$1"
}

# Runs program $1's unattended briefing with $HOME=$work/home and $XDG_DATA_HOME=$2, as the
# user of the command prefix in the remaining arguments; sets status and keeps standard error
# in $work/err.
run_generate() {
    local program=$1 data_home=$2
    shift 2
    status=0
    env HOME="$work/home" XDG_DATA_HOME="$data_home" "$@" \
        "$program" --generate >"$work/out" 2>"$work/err" || status=$?
}

# Checks that the briefing run just made ended with status 4 and wrote wx.txt into folder $1.
expect_briefing_in() {
    [[ $status -eq 4 ]] || fail "exit status $status, expected 4 (no news); $(cat "$work/err")"
    grep -qxF "written $1/wx.txt" "$work/err" || fail "no 'written $1/wx.txt' line: $(cat "$work/err")"
    [[ -s $1/wx.txt ]] || fail "no wx.txt in $1"
}
