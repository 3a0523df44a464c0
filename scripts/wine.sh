# A private Wine session: its own prefix, locale and screen under build/, gone when the calling
# script ends. Source this file, call start_wine, then run Windows programs with run_wine.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SYSTEM_WINE=/usr/lib/wine
SESSION_PIDS=()

# in_background COMMAND...: runs it until the session ends.
in_background() {
    "$@" &
    SESSION_PIDS+=($!)
}

run_wine() {
    LOCPATH=$SESSION_DIR/locale LC_ALL=zh_CN.UTF-8 "${WINE_COMMAND[@]}" "$@"
}

stop_wine_server() {
    "$SYSTEM_WINE/wineserver64" -k 2>/dev/null || true
    "$SYSTEM_WINE/wineserver64" -w
}

stop_wine() {
    stop_wine_server
    ((${#SESSION_PIDS[@]} == 0)) || kill "${SESSION_PIDS[@]}" 2>/dev/null || true
    wait
}

start_virtual_screen() {
    local pipe=$SESSION_DIR/display number
    rm -f "$pipe"
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$pipe" 2>/dev/null &
    SESSION_PIDS+=($!)
    read -r number <"$pipe"
    export DISPLAY=:$number
}

# Wine takes its ANSI code page from the Unix locale, and the library is made for code page 936.
make_chinese_locale() {
    [[ -d $SESSION_DIR/locale/zh_CN.UTF-8 ]] && return
    mkdir -p "$SESSION_DIR/locale"
    localedef -i zh_CN -f UTF-8 "$SESSION_DIR/locale/zh_CN.UTF-8"
}

# Debian 12's emulator gives all threads of a program one table of segments, so a Windows program
# with a second thread soon crashes. The one from backports is sound, and needs no installing.
fetch_emulator() (
    local target=$1 work=$SESSION_DIR/emulator-download suite=bookworm-backports mirror
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    local apt=(apt-get -qq -o "Dir::Etc::sourcelist=$work/sources.list" -o Dir::Etc::sourceparts=-
        -o "Dir::State::lists=$work/lists" -o "Dir::Cache=$work/cache" -o APT::Sandbox::User=root)
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/lists/partial" && cd "$work" &&
        echo "deb [signed-by=$keyring] $mirror $suite main" >sources.list &&
        "${apt[@]}" update && "${apt[@]}" download "qemu-user/$suite" &&
        dpkg-deb --fsys-tarfile qemu-user_*.deb | tar x ./usr/bin/qemu-i386 &&
        mv usr/bin/qemu-i386 "$target"
)

# Prints the emulator's path.
choose_emulator() {
    local fetched=$SESSION_DIR/qemu-i386
    if [[ $(qemu-i386 --version) != *"version 7."* ]]; then
        command -v qemu-i386
    elif [[ -x $fetched ]] || fetch_emulator "$fetched" >&2; then
        echo "$fetched"
    else
        echo "No newer emulator could be fetched: programs with threads may crash." >&2
        command -v qemu-i386
    fi
}

# For a kernel that will not run 32-bit programs. Wine starts each of its processes through the
# preloader beside its loader, so a private copy of the loader gets one that calls the emulator.
make_emulated_loader() {
    local tree=$SESSION_DIR/emulated
    local loader=$tree/lib/wine
    mkdir -p "$loader"
    cp -u "$SYSTEM_WINE/wine" "$loader/wine"
    ln -sfn "$SYSTEM_WINE/wineserver64" "$loader/wineserver"
    ln -sfn /usr/lib/i386-linux-gnu "$tree/lib/i386-linux-gnu"
    ln -sfn /usr/share "$tree/share"
    # Without -R each process takes most of a minute to start.
    printf '#!/bin/sh\nWINELOADERNOEXEC=1 exec "%s" -R 0x7fff0000 "$@"\n' "$(choose_emulator)" \
        >"$loader/wine-preloader"
    chmod +x "$loader/wine-preloader"
    WINE_COMMAND=("$loader/wine-preloader" "$loader/wine")
}

choose_loader() {
    if [[ $WINEARCH == win64 ]]; then
        WINE_COMMAND=("$SYSTEM_WINE/wine64")
    elif "$SYSTEM_WINE/wine" --version &>/dev/null; then
        WINE_COMMAND=("$SYSTEM_WINE/wine")
    else
        make_emulated_loader
    fi
}

make_prefix() {
    [[ -e $WINEPREFIX/ready ]] && return
    rm -rf "$WINEPREFIX"
    run_wine wineboot --init &>"$SESSION_DIR/wineboot.log"
    # A crash must end the program, not wait in a dialog.
    run_wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        &>>"$SESSION_DIR/wineboot.log"
    # The virtual screen has no window manager, and Wine would wait seconds for one at each dialog.
    # Only the demo host appears on a real desktop.
    run_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
        &>>"$SESSION_DIR/wineboot.log"
    run_wine reg add 'HKCU\Software\Wine\AppDefaults\demo_host.exe\X11 Driver' /v Managed /d Y /f \
        &>>"$SESSION_DIR/wineboot.log"
    stop_wine_server
    touch "$WINEPREFIX/ready"
}

# start_wine win32|win64 [--own-display]: with --own-display the windows appear on $DISPLAY.
start_wine() {
    export WINEARCH=$1
    SESSION_DIR=$ROOT/build/$WINEARCH/wine
    export WINEPREFIX=$SESSION_DIR/prefix
    export WINESERVER=$SYSTEM_WINE/wineserver64
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    mkdir -p "$SESSION_DIR"
    ulimit -c 0

    # One session at a time in a prefix.
    exec 9>"$SESSION_DIR/lock"
    flock 9
    trap stop_wine EXIT
    trap 'exit 1' INT TERM HUP

    [[ ${2:-} == --own-display ]] || start_virtual_screen
    make_chinese_locale
    choose_loader
    make_prefix
}
