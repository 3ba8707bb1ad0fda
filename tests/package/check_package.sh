#!/bin/sh
# Checks the Debian package as a user gets it. `build` makes the package
# with CPack and unpacks it into a scratch root; every other step reads that
# root and nothing of the source or build folder, except `runs`, which only
# needs the source and build folder names to look for them in the binary.
# Usage: check_package.sh build|control|desktop|metainfo|manpage|lintian|runs
# Environment (set by CTest): PKG_WORK, PKG_CPACK, PKG_CPACK_CONFIG,
# PKG_VERSION, PKG_APP_ID, PKG_SOURCE_DIR, PKG_BINARY_DIR.
set -eu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out="$PKG_WORK/out"
root="$PKG_WORK/root"
deb="$out/zelvine_${PKG_VERSION}_$(dpkg --print-architecture).deb"
desktop="$root/usr/share/applications/$PKG_APP_ID.desktop"
metainfo="$root/usr/share/metainfo/$PKG_APP_ID.metainfo.xml"
binary="$root/usr/games/zelvine"
changelog="$root/usr/share/doc/zelvine/changelog.gz"

# The value of a key in the unpacked desktop entry.
desktop_key() {
    sed -n "s/^$1=//p" "$desktop"
}

step_build() {
    rm -rf "$out" "$root"
    "$PKG_CPACK" --config "$PKG_CPACK_CONFIG" -G DEB -B "$out" >"$PKG_WORK/cpack.log" 2>&1 ||
        { cat "$PKG_WORK/cpack.log" >&2; fail "cpack did not build the package"; }
    [ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$out")"
    dpkg-deb -x "$deb" "$root"
    echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes;" \
         "stripped binary: $(stat -c %s "$binary") bytes"
}

# One control field must be exactly the expected value.
expect_field() {
    value="$(dpkg-deb -f "$deb" "$1")"
    [ "$value" = "$2" ] || fail "$1 is '$value', expected '$2'"
}

step_control() {
    expect_field Package zelvine
    expect_field Version "$PKG_VERSION"
    expect_field Section games
    expect_field Recommends "qt6-wayland, qt6-translations-l10n"
    dpkg-deb -f "$deb" Maintainer | grep -q '^The Zelvine project <' || fail "maintainer is not the project"
    depends="$(dpkg-deb -f "$deb" Depends)"
    for needed in fonts-ipafont-gothic libqt6widgets6 libc6; do
        echo "$depends" | grep -q "\(^\|, \)$needed\( \|,\|$\)" || fail "Depends lacks $needed: $depends"
    done
    description="$(dpkg-deb -f "$deb" Description)"
    echo "$description" | grep -q "card game" || fail "no English description"
    echo "$description" | grep -q "トランプゲーム" || fail "no Japanese description"
    [ -s "$root/usr/share/doc/zelvine/copyright" ] || fail "no copyright file"
    grep -q "GPL-3.0-or-later" "$root/usr/share/doc/zelvine/copyright" || fail "copyright names no licence"

    # Installed-Size is in KiB; the game takes at most 15 MB.
    size="$(dpkg-deb -f "$deb" Installed-Size)"
    [ "$size" -le $((15000000 / 1024)) ] || fail "installed, the package takes $size KiB, more than 15 MB"
    # The changelog Debian reads is the project's, newest entry first.
    [ "$(gzip -dc "$changelog" | dpkg-parsechangelog -l - -S Version)" = "$PKG_VERSION" ] ||
        fail "the changelog's newest entry is not $PKG_VERSION"

    file -b "$binary" | grep -q ", stripped" || fail "the binary is not stripped: $(file -b "$binary")"
    for dir in "$PKG_SOURCE_DIR" "$PKG_BINARY_DIR"; do
        if strings -a "$binary" | grep -qF "$dir"; then
            fail "the binary names a folder of the build machine: $dir"
        fi
    done
}

step_desktop() {
    report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    [ "$(desktop_key Exec)" = /usr/games/zelvine ] || fail "Exec is '$(desktop_key Exec)', not the installed program"
    icon="$(desktop_key Icon)"
    [ "$icon" = "$PKG_APP_ID" ] || fail "Icon is '$icon', not the desktop id"
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
    for size in 16 22 24 32 48 64 128 256; do
        png="$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png"
        file -b "$png" | grep -q "PNG image data, $size x $size" || fail "no $size pixel icon"
    done
}

step_metainfo() {
    # AppStream before 1.0 (Debian 12's) does not know <developer> yet, and
    # says so; the file carries <developer_name> for it as well.
    if ! report="$(appstreamcli validate --no-net --strict "$metainfo" 2>&1)"; then
        issues="$(echo "$report" | grep '^[EWI]: ' | grep -v ': unknown-tag developer$' || true)"
        [ -z "$issues" ] && echo "$report" | grep -q '^I: .*: unknown-tag developer$' ||
            fail "appstreamcli validate: $report"
    fi
    grep -q "<launchable type=\"desktop-id\">$PKG_APP_ID.desktop</launchable>" "$metainfo" ||
        fail "the launchable is not the packaged desktop entry"
    # The releases are the changelog's entries, newest first.
    releases="$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo")"
    entries="$(gzip -dc "$changelog" | dpkg-parsechangelog -l - --all -S Version)"
    [ -n "$releases" ] && [ "$releases" = "$entries" ] ||
        fail "the releases ($(echo $releases)) are not the changelog's ($(echo $entries))"
    # The screenshot is the one the project keeps in its documentation.
    shot="$(sed -n 's|.*<image[^>]*>[^<]*/\(docs/[^<]*\)</image>.*|\1|p' "$metainfo")"
    [ -n "$shot" ] && [ -f "$PKG_SOURCE_DIR/$shot" ] || fail "the screenshot names no picture in docs/"
}

step_manpage() {
    page="$root/usr/share/man/man6/zelvine.6.gz"
    [ -f "$page" ] || fail "no manual page"
    warnings="$(gzip -dc "$page" | groff -man -Tutf8 -ww -z 2>&1)"
    [ -z "$warnings" ] || fail "groff: $warnings"
    text="$(gzip -dc "$page" | groff -man -Tutf8 -P-cbou 2>/dev/null)"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES; do
        echo "$text" | grep -q "^$section" || fail "the manual page has no $section"
    done
    for word in QT_QPA_PLATFORM LANGUAGE LANG XDG_CONFIG_HOME Tobrenn/Zelvine.conf "Zelvine $PKG_VERSION" --version \
                /usr/games/zelvine "/usr/share/applications/$PKG_APP_ID.desktop"; do
        echo "$text" | grep -qF "$word" || fail "the manual page does not mention $word"
    done
}

# Lintian as a Debian maintainer runs it: every error and warning fails, and
# so does any hardening tag, though lintian counts those as information.
step_lintian() {
    command -v lintian >/dev/null || fail "lintian is not installed (tools/scripts/setup.sh installs it)"
    report="$(lintian -EvIL +pedantic --fail-on none "$deb" 2>&1)" || fail "lintian did not run: $report"
    echo "$report"
    if echo "$report" | grep -q '^[EW]: \|: hardening-'; then
        fail "lintian: $(echo "$report" | grep '^[EW]: \|: hardening-')"
    fi
}

# Waits up to $2 tenths of a second for a visible window whose name holds
# $1; the display is our own, so every window on it is the game's. The
# names are compared here: xdotool's pattern search did not match the
# Japanese titles.
wait_window() {
    waited=0
    while [ $waited -lt "$2" ]; do
        for found in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            case "$(xdotool getwindowname "$found" 2>/dev/null)" in
                *"$1"*) echo "$found"; return 0 ;;
            esac
        done
        sleep 0.1
        waited=$((waited + 1))
    done
    return 1
}

stop_children() {
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
}

step_runs() {
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
    scratch="$PKG_WORK/run"
    rm -rf "$scratch"
    mkdir -p "$scratch/home"
    chmod 700 "$scratch"
    trap stop_children EXIT

    # Xvfb picks a free display itself and writes its number once it listens.
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb=$!
    tries=0
    until [ -s "$scratch/display" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    [ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"

    # Run from an empty folder with a fresh home, in Japanese.
    cd "$scratch"
    env -i PATH="$PATH" HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
        XDG_RUNTIME_DIR="$scratch" DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb \
        LANG=ja_JP.UTF-8 LANGUAGE=ja "$binary" >"$scratch/game.log" 2>&1 &
    game=$!
    export DISPLAY=":$(cat "$scratch/display")"

    window="$(wait_window Zelvine 150)" || fail "the game window never appeared: $(cat "$scratch/game.log")"
    # On X11 desktops match the window to its menu entry by the window class.
    class="$(xprop -id "$window" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')"
    [ "$class" = "$(desktop_key StartupWMClass)" ] || fail "window class '$class' is not the entry's StartupWMClass"

    # A press on the bare table gives the window the keyboard.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 400)) $((Y + 300)) click 1

    # 表示(&V), 背景色(&B): Qt's colour chooser, titled in Japanese by Qt's translations.
    xdotool key alt+v
    sleep 0.3
    xdotool key b
    wait_window 色を選択 50 >/dev/null || fail "the colour chooser did not open in Japanese"
    xdotool key Escape
    tries=0
    while wait_window 色を選択 1 >/dev/null && [ $tries -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done

    # ゲーム(&G), ゲームの終了(&X).
    xdotool key alt+g
    sleep 0.3
    xdotool key x
    tries=0
    while kill -0 "$game" 2>/dev/null && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    kill -0 "$game" 2>/dev/null && fail "the game did not end from its menu"
    status=0
    wait "$game" || status=$?
    game=""
    [ $status -eq 0 ] || fail "the game ended with status $status: $(cat "$scratch/game.log")"
    [ -s "$scratch/config/Tobrenn/Zelvine.conf" ] || fail "no settings file under XDG_CONFIG_HOME"
}

"step_$1"
