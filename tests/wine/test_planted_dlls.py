"""The program started from a downloads folder in which DLLs were left under the names of
system DLLs that it uses: it shows its window and works, and takes none of them.

Windows looks for a DLL outside its KnownDLLs in the program's folder first; Wine does so for
the DLLs that WINEDLLOVERRIDES marks native first. Each planted DLL leaves a marker beside
itself when it is loaded, and forwards to the system's copy, so a program that takes it still
runs. (Wine's own user32 loads version.dll, which Windows' does not: that name is left out.)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from wine_session import VirtualDisplay, WineSession

PLANTED = ("oleacc.dll", "uxtheme.dll", "shcore.dll", "dwmapi.dll")
OVERRIDES = "mscoree,mshtml=;oleacc,uxtheme,shcore,dwmapi=n,b"
# Loaded by the program on the way (the screen reader's questions included): each had its
# chance to be taken from the downloads folder.
LOADED = ("oleacc.dll", "uxtheme.dll", "shcore.dll")
LEFT, TOP = 1572, 877
BAR_CENTRE = (LEFT + 24 + 112, TOP + 24 + 12)


def markers(folder):
    return sorted(name.lower() for name in os.listdir(folder) if name.lower().endswith(".loaded"))


def downloads(parent, *programs):
    """A downloads folder holding the planted DLLs and copies of `programs`."""
    folder = os.path.join(parent, "Downloads")
    os.mkdir(folder)
    for name in PLANTED:
        shutil.copy(os.path.join(os.environ["QM_PLANTED_DIR"], name), folder)
    for program in programs:
        shutil.copy(program, folder)
    return folder


def loads(log):
    """(path, how) of every DLL the Wine loader reports loading, paths lower case."""
    return [(path.replace("\\\\", "\\").lower(), how) for path, how in
            re.findall(r'Loaded L"([^"]+)" at [0-9A-Fa-f]+: (\w+)', log)]


class Downloads(WineSession):
    """The program copied into a downloads folder and started from there under the overrides,
    with the Wine loader's report of every DLL it loads written to `log`."""

    def __init__(self, folder, cwd, log):
        super().__init__()
        self.folder, self.cwd, self.log = folder, cwd, log
        self.program = os.path.join(folder, os.path.basename(os.environ["QM_PROGRAM"]))

    def start(self, *args, **kwargs):
        env = self.env()
        env.update(WINEDLLOVERRIDES=OVERRIDES, WINEDEBUG="+loaddll")
        program = (os.path.basename(self.program) if self.cwd == self.folder else self.program)
        self.app = subprocess.Popen([self.wine_run, program], cwd=self.cwd, env=env,
                                    stdout=subprocess.DEVNULL, stderr=self.log)
        window = self.wait_for_widget()
        self.colour_root()
        return window

    def read_window(self):
        """What a screen reader reads of the window; the reader runs from its own folder."""
        reader = os.environ["QM_READER"]
        return subprocess.run([self.wine_run, reader, *map(str, BAR_CENTRE)], env=self.env(),
                              cwd=os.path.dirname(reader), capture_output=True, timeout=120,
                              text=True, errors="replace")


class WithoutOleacc(WineSession):
    """The program started where OLEACC cannot be loaded (Wine told to load neither copy)."""

    def start(self, *args, **kwargs):
        env = self.env()
        env["WINEDLLOVERRIDES"] = "mscoree,mshtml=;oleacc="
        self.app = subprocess.Popen([self.wine_run, self.program], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self.wait_for_widget()


class MissingDll(unittest.TestCase):
    def test_without_oleacc_the_window_has_only_the_systems_object(self):
        with WithoutOleacc() as session:
            window = session.start()
            session.wait_faded_in(window)
            read = Downloads.read_window(session)
            running = session.app.poll() is None
        print(read.stdout, file=sys.stderr)
        self.assertTrue(running, "the program still runs after a screen reader's questions")
        self.assertEqual(read.returncode, 0, read.stdout + read.stderr)
        self.assertIn("AccessibleObjectFromWindow: 0x00000000", read.stdout)
        self.assertIn("children: 1 (0x00000000)", read.stdout)


class PlantedDlls(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="planted-", dir=os.environ.get("QM_ARTIFACTS"))
        self.addCleanup(shutil.rmtree, self.root, True)

    def test_a_program_loading_them_by_name_takes_the_planted_copies(self):
        """The fixture itself: overrides, planting and markers work on this Wine."""
        folder = downloads(self.root, os.environ["QM_LOAD_BY_NAME"])
        with VirtualDisplay(os.environ["QM_WINEPREFIX"]) as display:
            env = display.env()
            env["WINEDLLOVERRIDES"] = OVERRIDES
            done = subprocess.run([os.environ["QM_WINE_RUN"], "qm_load_by_name.exe", *PLANTED],
                                  cwd=folder, env=env, capture_output=True, timeout=120,
                                  text=True, errors="replace")
        print(done.stdout, file=sys.stderr)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertEqual(markers(folder), sorted(f"{name}.loaded" for name in PLANTED))

    def test_the_widget_takes_none_of_them(self):
        for case in ("started from the folder", "the folder as current directory"):
            with self.subTest(case):
                parent = os.path.join(self.root, case.replace(" ", "-"))
                os.mkdir(parent)
                folder = downloads(parent, os.environ["QM_PROGRAM"])
                cwd = folder if "current" in case else parent
                log_path = os.path.join(parent, "loader.log")
                with open(log_path, "w") as log, Downloads(folder, cwd, log) as session:
                    window = session.start()
                    session.wait_faded_in(window)
                    read = session.read_window()
                with open(log_path, errors="replace") as log:
                    loaded = loads(log.read())
                found = markers(folder)
                print(f"{case}: markers {found or 'none'}", file=sys.stderr)
                for path, how in loaded:
                    if os.path.basename(path.replace("\\", "/")) in PLANTED:
                        print(f"  {how} {path}", file=sys.stderr)
                self.assertEqual(found, [], "a planted DLL was loaded")
                self.assertEqual(read.returncode, 0, read.stdout + read.stderr)
                self.assertIn("children: 5 (0x00000000)", read.stdout)
                paths = {path for path, _ in loaded}
                for name in LOADED:
                    self.assertIn(f"c:\\windows\\system32\\{name}", paths)
                # The common controls of version 6, through the manifest: the themed bar.
                self.assertTrue(any(re.fullmatch(
                    r"c:\\windows\\winsxs\\[^\\]*microsoft\.windows\.common-controls_[^\\]*"
                    r"_6\.[^\\]*\\comctl32\.dll", path) for path in paths), sorted(paths))


if __name__ == "__main__":
    unittest.main()
