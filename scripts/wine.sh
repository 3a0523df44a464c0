# A private Wine session: its own prefix, locale and screen under build/, gone when the calling
# script ends. Source this file, call start_wine, then run Windows programs with run_wine.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SYSTEM_WINE=/usr/lib/wine
SESSION_PIDS=()

# The session's COM ports. Wine gives the machine's own serial devices other numbers than these.
DEMO_COM_PORT=COM1
RIG_COM_PORTS=(COM2 COM10)
COM_PORTS=("$DEMO_COM_PORT" "${RIG_COM_PORTS[@]}")

# in_background COMMAND...: runs it until the session ends.
in_background() {
    "$@" &
    SESSION_PIDS+=($!)
}

# start_server VARIABLE COMMAND...: runs it until the session ends. Waits for the line that it
# prints when it is ready, and exports that line as VARIABLE.
start_server() {
    local variable=$1 pipe=$SESSION_DIR/ready line
    shift
    rm -f "$pipe"
    mkfifo "$pipe"
    "$@" >"$pipe" &
    SESSION_PIDS+=($!)
    read -r line <"$pipe"
    export "$variable=$line"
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
    unplug_com_ports
}

start_virtual_screen() {
    start_server DISPLAY Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null
    DISPLAY=:$DISPLAY
}

# Wine takes its ANSI code page from the Unix locale, and the library is made for code page 936.
make_chinese_locale() {
    [[ -d $SESSION_DIR/locale/zh_CN.UTF-8 ]] && return
    mkdir -p "$SESSION_DIR/locale"
    localedef -i zh_CN -f UTF-8 "$SESSION_DIR/locale/zh_CN.UTF-8"
}

# The Chinese font opts out of grey smoothing at the dialogs' size, and then loses strokes. Subpixel
# smoothing works at every size. The setting is kept in the font cache, so that is private too.
configure_fonts() {
    export FONTCONFIG_FILE=$SESSION_DIR/fonts.conf
    cat >"$FONTCONFIG_FILE" <<END
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>$SESSION_DIR/font-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <match target="scan">
    <test name="family"><string>WenQuanYi Zen Hei</string></test>
    <edit name="rgba"><const>rgb</const></edit>
  </match>
</fontconfig>
END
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

# A COM port leads to a link in $LINES_DIR, which exists only while a device is behind it. A link
# left over would lead to whichever terminal gets that number next.
unplug_com_ports() {
    rm -rf "$LINES_DIR"
    mkdir "$LINES_DIR"
}

# Wine reads the mapping when its server starts, and then lists the ports in the registry.
map_com_ports() {
    local port record=$WINEPREFIX/com_ports mapping="$LINES_DIR ${COM_PORTS[*]}"
    unplug_com_ports
    [[ -e $record && $(<"$record") == "$mapping" ]] && return
    for port in "${COM_PORTS[@]}"; do
        run_wine reg add 'HKLM\Software\Wine\Ports' /v "$port" /d "$LINES_DIR/$port" /f \
            &>>"$SESSION_DIR/wineboot.log"
    done
    stop_wine_server
    # Wine's device manager makes the same links, but under emulation it may crash first.
    for port in "${COM_PORTS[@]}"; do
        ln -sfn "$LINES_DIR/$port" "$WINEPREFIX/dosdevices/${port,,}"
    done
    echo "$mapping" >"$record"
}

# Lets a Windows test play the device on each rig port (see tests/support/serial_far_end.h).
start_serial_rig() {
    local port
    for port in "${RIG_COM_PORTS[@]}"; do
        PYTHONPATH=$ROOT/tools/demo_device \
            start_server "VELM_RIG_$port" "$ROOT/tests/support/serial_rig" "$LINES_DIR/$port"
    done
}

# start_demo_device [COMMAND...]: offers the command, or a shell, on $DEMO_COM_PORT and, behind the
# login $VELM_DEMO_USER and $VELM_DEMO_PASSWORD, on the loopback TCP port $VELM_DEMO_PORT. All three
# are exported; the password is random unless the caller has set it. $VELM_DEMO_TERM is its TERM.
start_demo_device() {
    export VELM_DEMO_USER=${VELM_DEMO_USER:-demo}
    export VELM_DEMO_PASSWORD=${VELM_DEMO_PASSWORD:-$(head -c 12 /dev/urandom | base32 | tr -d =)}
    TERM=${VELM_DEMO_TERM:-xterm-color} LC_ALL=C.UTF-8 \
        start_server VELM_DEMO_PORT "$ROOT/tools/demo_device/demo_device" \
        --serial "$LINES_DIR/$DEMO_COM_PORT" --login "$VELM_DEMO_USER" -- "$@"
}

# One session at a time in a prefix. A second one says that it waits, and for whom, since it would
# otherwise look hung. The lock stays held on descriptor 9 until the calling script ends.
lock_session() {
    local holder=$SESSION_DIR/lock-holder pid=$BASHPID
    exec 9>"$SESSION_DIR/lock"
    if ! flock -n 9; then
        echo "Waiting for the Wine session in ${SESSION_DIR#"$ROOT"/} to end, held by" \
            "$(cat "$holder" 2>/dev/null || echo 'another process')" >&2
        flock 9
        echo "The Wine session is free; going on." >&2
    fi
    echo "process $pid ($(xargs -0 <"/proc/$pid/cmdline"))" >"$holder"
}

# start_wine win32|win64 [--own-display]: with --own-display the windows appear on $DISPLAY.
start_wine() {
    export WINEARCH=$1
    SESSION_DIR=$ROOT/build/$WINEARCH/wine
    LINES_DIR=$SESSION_DIR/lines
    export WINEPREFIX=$SESSION_DIR/prefix
    export WINESERVER=$SYSTEM_WINE/wineserver64
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    mkdir -p "$SESSION_DIR"
    ulimit -c 0

    lock_session
    trap stop_wine EXIT
    trap 'exit 1' INT TERM HUP

    [[ ${2:-} == --own-display ]] || start_virtual_screen
    make_chinese_locale
    configure_fonts
    choose_loader
    make_prefix
    map_com_ports
}
