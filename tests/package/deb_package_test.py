#!/usr/bin/env python3
"""End to end: builds the .deb with CPack, checks it with lintian, installs it with dpkg, checks
the installed files and that the installed program opens its window under its own Xvfb, then
removes and purges it and checks that nothing of it is left.

Needs root (dpkg -i); without it the test is skipped (exit 77)."""

import argparse
import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # no cache files in the source tree
_HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [_HERE, os.path.dirname(_HERE)]  # this folder's modules and the harness
from harness.session import Session  # noqa: E402
from harness.widget import NAME, wait_for_window  # noqa: E402
from png_pixels import read_rgba  # noqa: E402

PACKAGE = "quellmark"
VERSION = "1.0.0.0"
APPSTREAM_ID = "org.example.quellmark.Quellmark"
ICON_SIZES = (128, 96, 72, 64, 48, 32, 24, 16)
SKIPPED = 77
TOOLS = ("dpkg", "dpkg-deb", "lintian", "desktop-file-validate", "appstreamcli", "Xvfb",
         "xsetroot", "xwininfo", "xdotool", "xprop", "ldd", "readelf", "file",
         "hardening-check")
WINDOW_TIMEOUT = 20

BIN = "/usr/bin/quellmark"
DESKTOP = "/usr/share/applications/quellmark.desktop"
METAINFO = f"/usr/share/metainfo/{APPSTREAM_ID}.metainfo.xml"
DOC = "/usr/share/doc/quellmark"
MANUAL = "/usr/share/man/man1/quellmark.1.gz"
ICON_DIR = "/usr/share/icons/hicolor"


def expected_files(source_dir):
    files = {BIN, DESKTOP, METAINFO, MANUAL, f"{DOC}/copyright", f"{DOC}/changelog.gz"}
    files |= {f"{ICON_DIR}/{s}x{s}/apps/quellmark.png" for s in ICON_SIZES}
    if os.path.exists(os.path.join(source_dir, "resources", "quellmark.svg")):
        files.add(f"{ICON_DIR}/scalable/apps/quellmark.svg")
    return files


class Checks:
    """Collects failed checks so one run reports every fault, not only the first."""

    def __init__(self):
        self.failures = []

    def expect(self, ok, what):
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        if not ok:
            self.failures.append(what)
        return ok


def run(cmd, timeout=120, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, **kw)


def package_status():
    r = run(["dpkg-query", "-W", "-f=${Status}", PACKAGE])
    return r.stdout.strip() if r.returncode == 0 else "not-installed"


def build_deb(cpack, config, out_dir):
    r = run([cpack, "-G", "DEB", "--config", config, "-B", out_dir], timeout=300)
    if r.returncode != 0:
        raise RuntimeError(f"cpack failed:\n{r.stdout}\n{r.stderr}")
    debs = [f for f in os.listdir(out_dir) if f.endswith(".deb")]
    if len(debs) != 1:
        raise RuntimeError(f"cpack made {debs}, expected one .deb")
    return os.path.join(out_dir, debs[0])


def check_control(checks, deb):
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    checks.expect(os.path.basename(deb) == f"{PACKAGE}_{VERSION}_{arch}.deb",
                  f"package file name {os.path.basename(deb)}")
    fields = {}
    for name in ("Package", "Version", "Architecture", "Section", "Maintainer", "Depends"):
        fields[name] = run(["dpkg-deb", "-f", deb, name]).stdout.strip()
    checks.expect(fields["Package"] == PACKAGE and fields["Version"] == VERSION,
                  f"control names {fields['Package']} {fields['Version']}")
    checks.expect(fields["Section"] == "utils", f"section {fields['Section']!r}")
    checks.expect(fields["Architecture"] == arch, f"architecture {fields['Architecture']!r}")
    checks.expect(re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", fields["Maintainer"]) is not None,
                  f"maintainer {fields['Maintainer']!r}")
    return {re.split(r"[\s(]", d.strip())[0] for alt in fields["Depends"].split(",")
            for d in alt.split("|") if d.strip()}


def check_lintian(checks, deb):
    # Info tags too: lintian names missing hardening among them.
    r = run(["lintian", "--display-info", "--no-tag-display-limit", deb], timeout=300)
    lines = [line for line in r.stdout.splitlines() if re.match(r"^[EWIPXO]: ", line)]
    for line in lines:
        print("      lintian: " + line)
    errors = [line for line in lines if line.startswith("E: ")]
    checks.expect(not errors and r.returncode == 0,
                  f"lintian reports no errors ({len(errors)} errors, "
                  f"{sum(line.startswith('W: ') for line in lines)} warnings)")
    hardening = [line for line in lines if " hardening-" in line]
    checks.expect(not hardening, f"lintian names no missing hardening {hardening}")


def installed_files():
    r = run(["dpkg", "-L", PACKAGE])
    return {p for p in r.stdout.splitlines() if os.path.isfile(p) or os.path.islink(p)}


def check_installed_files(checks, source_dir, depends):
    files = installed_files()
    expected = expected_files(source_dir)
    checks.expect(files == expected,
                  "installed files are exactly the expected ones"
                  + (f" (missing {sorted(expected - files)}, extra {sorted(files - expected)})"
                     if files != expected else ""))
    checks.expect(os.access(BIN, os.X_OK), f"{BIN} is executable")
    checks.expect(", stripped" in run(["file", "-L", BIN]).stdout, f"{BIN} is stripped")
    check_hardening(checks)
    for size in ICON_SIZES:
        path = f"{ICON_DIR}/{size}x{size}/apps/quellmark.png"
        if os.path.exists(path):
            w, h, _ = read_rgba(path)
            checks.expect((w, h) == (size, size), f"{path} is {w}x{h}")
    check_depends(checks, depends)


def check_hardening(checks):
    """Built as Debian builds its own packages: PIE, stack protector, fortified calls, read-only
    relocations bound at start. Not control-flow protection: Debian 12's C start files carry no
    mark of it, so no program linked there is marked (its own packages fail that check)."""
    r = run(["hardening-check", "--nocfprotection", BIN])
    for line in r.stdout.splitlines():
        print("      " + line)
    checks.expect(r.returncode == 0, f"hardening-check passes on {BIN} {r.stderr.strip()}")


def check_depends(checks, depends):
    """Every shared library the installed binary links must come from a declared dependency."""
    needed = set(re.findall(r"\(NEEDED\).*\[(.+)\]", run(["readelf", "-d", BIN]).stdout))
    owners = set()
    resolved = set()
    for line in run(["ldd", BIN]).stdout.splitlines():
        m = re.match(r"\s*(\S+) => (/\S+)", line)
        if not m or m.group(1) not in needed:
            continue
        resolved.add(m.group(1))
        r = run(["dpkg", "-S", os.path.realpath(m.group(2))])
        if r.returncode != 0:
            r = run(["dpkg", "-S", m.group(2)])
        owners |= {o.strip().split(":")[0] for o in r.stdout.split(": ", 1)[0].split(",")}
    checks.expect(bool(needed) and resolved == needed,
                  f"the installed binary finds every library it links {sorted(needed - resolved)}")
    checks.expect(bool(owners) and owners <= depends,
                  f"the libraries' packages {sorted(owners)} are all declared"
                  + (f" (undeclared: {sorted(owners - depends)})" if not owners <= depends else ""))
    # The xcb platform plugin is loaded at run time, so ldd does not see it.
    checks.expect("libqt6gui6" in depends, "the Qt GUI package (xcb plugin) is declared")


def check_validators(checks):
    r = run(["desktop-file-validate", DESKTOP])
    checks.expect(r.returncode == 0 and not r.stdout.strip(),
                  f"desktop-file-validate accepts the desktop entry {r.stdout.strip()}")
    r = run(["appstreamcli", "validate", "--no-net", METAINFO])
    checks.expect(r.returncode == 0, f"appstreamcli validate accepts the metainfo: "
                  f"{r.stdout.strip().splitlines()[-1:] if r.stdout.strip() else r.stderr}")
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP)
    section = entry["Desktop Entry"]
    checks.expect(section.get("Name") == "Quellmark", f"desktop Name={section.get('Name')}")
    checks.expect(shutil.which(section.get("Exec", "")) == BIN,
                  f"desktop Exec={section.get('Exec')} runs {BIN}")
    checks.expect(set(section.get("Categories", "").strip(";").split(";")) >= {"System",
                                                                             "Monitor"},
                  f"desktop Categories={section.get('Categories')}")
    checks.expect(os.path.exists(f"{ICON_DIR}/48x48/apps/{section.get('Icon')}.png"),
                  f"desktop Icon={section.get('Icon')} is an installed icon")
    root = ET.parse(METAINFO).getroot()
    launchable = root.findtext("launchable")
    checks.expect(root.findtext("id") == APPSTREAM_ID and
                  launchable and os.path.exists(f"/usr/share/applications/{launchable}"),
                  f"metainfo id {root.findtext('id')} launches the installed {launchable}")
    return section.get("StartupWMClass")


def window_icons(session, window):
    """The window's _NET_WM_ICON as {size: [(r, g, b, a), ...]}."""
    r = session.tool(["xprop", "-id", hex(window), "-notype", "-f", "_NET_WM_ICON", "32c",
                      "_NET_WM_ICON"], timeout=30)
    values = [int(v) for v in re.findall(r"\d+", r.stdout.split("=", 1)[-1])]
    icons = {}
    pos = 0
    while pos + 2 <= len(values):
        w, h = values[pos], values[pos + 1]
        argb = values[pos + 2:pos + 2 + w * h]
        pos += 2 + w * h
        if w != h or len(argb) != w * h:
            break
        icons[w] = [((v >> 16) & 255, (v >> 8) & 255, v & 255, v >> 24) for v in argb]
    return icons


def same_pixels(a, b):
    """Equal as seen: the same alpha and the same premultiplied colours. The window system gets
    the icon through Qt's premultiplied pixmaps, which round a faint pixel's colour (a colour of
    alpha 12 comes back up to 21 apart), so one step of premultiplied rounding is allowed."""

    def premultiplied(p):
        return [c * p[3] / 255 for c in p[:3]]

    return len(a) == len(b) and all(
        p[3] == q[3] and all(abs(x - y) <= 1 for x, y in zip(premultiplied(p), premultiplied(q)))
        for p, q in zip(a, b))


def check_running(checks, wm_class):
    session = Session(tempfile.gettempdir(), "package", (1280, 800), compositor=False)
    try:
        session.start()
        program = session.launch([BIN])
        try:
            windows = [wait_for_window(session, program, NAME, WINDOW_TIMEOUT)]
        except AssertionError as error:  # ended, or no window in time: a failed check either way
            print(f"      {error}")
            windows = []
        checks.expect(bool(windows), "the installed program opens its window 'Quellmark'")
        checks.expect(program.running(), "the installed program keeps running")
        for window in windows:
            classes = re.findall(r'"([^"]*)"',
                                 session.query.property_text(window, "WM_CLASS") or "")
            if wm_class not in classes:
                continue
            checks.expect(True, f"window {window:#x} has the desktop entry's WM_CLASS {wm_class}")
            icons = window_icons(session, window)
            checks.expect(sorted(icons) == sorted(ICON_SIZES),
                          f"window icon sizes {sorted(icons)}")
            for size, pixels in sorted(icons.items()):
                _, _, installed = read_rgba(f"{ICON_DIR}/{size}x{size}/apps/quellmark.png")
                checks.expect(same_pixels(pixels, installed),
                              f"window icon {size}x{size} is the installed icon's image")
            break
        else:
            checks.expect(False, f"a window with WM_CLASS {wm_class} (StartupWMClass)")
    finally:
        session.close()


def remove_package(checks, files):
    r = run(["dpkg", "-r", PACKAGE], timeout=300)
    checks.expect(r.returncode == 0, f"dpkg -r {PACKAGE} {r.stderr.strip()}")
    left = sorted(p for p in files if os.path.lexists(p))
    checks.expect(not left, f"no installed file is left after dpkg -r {left}")
    r = run(["dpkg", "--purge", PACKAGE], timeout=300)
    checks.expect(r.returncode == 0, f"dpkg --purge {PACKAGE} {r.stderr.strip()}")
    checks.expect(package_status() in ("not-installed", "unknown ok not-installed"),
                  f"dpkg no longer knows the package ({package_status()})")
    checks.expect(not os.path.exists(DOC), f"{DOC} is gone")
    info = [f for f in os.listdir("/var/lib/dpkg/info") if f.startswith(PACKAGE + ".")]
    checks.expect(not info, f"no dpkg records are left {info}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--config", required=True, help="the build tree's CPackConfig.cmake")
    parser.add_argument("--source", required=True)
    args = parser.parse_args()

    if os.geteuid() != 0:
        print("SKIPPED: installing the package with dpkg needs root")
        return SKIPPED
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print(f"FAIL  tools missing: {missing} (scripts/deps.sh installs them)")
        return 1

    checks = Checks()
    work = tempfile.mkdtemp(prefix="quellmark-deb-")
    try:
        deb = build_deb(args.cpack, args.config, work)
        depends = check_control(checks, deb)
        check_lintian(checks, deb)
        if package_status() != "not-installed":
            print(f"      {PACKAGE} is installed from an earlier run: purging it first")
            run(["dpkg", "--purge", PACKAGE], timeout=300)
        r = run(["dpkg", "-i", deb], timeout=300)
        if not checks.expect(r.returncode == 0, f"dpkg -i installs it {r.stderr.strip()}"):
            return 1
        files = installed_files()
        try:
            check_installed_files(checks, args.source, depends)
            wm_class = check_validators(checks)
            check_running(checks, wm_class)
        finally:
            remove_package(checks, files)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(checks.failures)} of the package checks failed" if checks.failures
          else "every package check passed")
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
