# Installs the Debian packages a task needs, only those missing. Sourced by the other scripts.

QM_PKGS_BUILD="cmake g++ make pkg-config libgtest-dev googletest qt6-base-dev libgl-dev
    libxcb1-dev libxcb-shape0-dev libxcb-randr0-dev fonts-dejavu-core fonts-liberation2 locales"
QM_PKGS_X11="xvfb xauth picom xdotool x11-utils x11-xserver-utils x11-apps imagemagick python3 openbox
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin
    orca speech-dispatcher speech-dispatcher-audio-plugins libao4 python3-gi gir1.2-gtk-3.0"
QM_PKGS_WINDOWS="g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 icoutils"
QM_PKGS_PACKAGE="desktop-file-utils appstream lintian dpkg-dev file"
# Real desktops: window managers, Wayland compositors (weston, KDE's KWin, GNOME's mutter) with
# XWayland, a resizable nested server.
QM_PKGS_DESKTOP="openbox xfwm4 dbus dbus-daemon weston kwin-wayland mutter xwayland xserver-xephyr
    wmctrl"

qm_install() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}
