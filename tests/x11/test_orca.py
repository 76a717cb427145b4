"""What a screen-reader user hears: GNOME's Orca itself reading the widget.

Orca runs with preferences of its own (mouse review on, everything else at its defaults) and
speaks through a speech server of the test's own whose one speech module appends each text it is
given to a file: what the test reads there is what a user would have heard. The desktop is
openbox with a GTK window as the other application.
"""

import fcntl
import json
import os
import shutil
import subprocess
import sys
import textwrap
import time
import unittest
import tempfile
from pathlib import Path

from accessibility_bus import start_accessibility_buses
from harness.case import WidgetTestCase
from harness.meminfo import FakeMeminfo, meminfo_text
from harness.waiting import Timeout, wait_for
from harness.widget import Widget
from harness.window_managers import start_window_manager

ORCA = shutil.which("orca")
SPEECH_DISPATCHER = shutil.which("speech-dispatcher")
SYSTEM_PYTHON = "/usr/bin/python3"
GENERIC_MODULE = "/usr/lib/speech-dispatcher-modules/sd_generic"

OTHER_TITLE = "Other application"
OTHER_WINDOW = textwrap.dedent(f"""
    import gi
    gi.require_version("Gtk", "3.0")
    from gi.repository import Gtk
    window = Gtk.Window(title={OTHER_TITLE!r})
    window.set_default_size(300, 120)
    window.move(600, 300)
    window.add(Gtk.Button(label="Press me"))
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()
""")

# Client points on the word "Used" and on the figure of the used text; a screen point on the
# bare desktop, where mouse review finds nothing to read and so still holds the last object it
# read.
USED_WORD = (34, 62)
USED_FIGURE = (85, 62)
DESKTOP = (5, 5)


def meminfo(total_kib, available_kib, swap_total_kib=2097152, swap_free_kib=2097152):
    return meminfo_text({"MemTotal": total_kib, "MemFree": available_kib,
                         "MemAvailable": available_kib, "Buffers": 0, "Cached": 0,
                         "SwapTotal": swap_total_kib, "SwapFree": swap_free_kib})


def used_share(share, total_kib=8388608):
    return meminfo(total_kib, round(total_kib * (1 - share)))


class Speech:
    """The texts the speech module was given, one line each, in order."""

    def __init__(self, folder):
        self.folder = folder
        self.log = folder / "spoken.txt"
        self.log.touch()

    def lines(self):
        return self.log.read_text(errors="replace").splitlines()

    def mark(self):
        return len(self.lines())

    def since(self, mark):
        return self.lines()[mark:]

    def wait_heard(self, accept, mark, timeout, what):
        """The first line after `mark` that `accept` takes."""
        def heard():
            return next((line for line in self.since(mark) if accept(line)), None)
        try:
            return wait_for(heard, timeout, what, interval=0.1)
        except Timeout:
            raise AssertionError(f"never heard {what} in {timeout} s; heard: {self.since(mark)}")

    def server_config(self):
        """A configuration folder whose only module writes to the log; no sound device."""
        config = self.folder / "speechd"
        (config / "modules").mkdir(parents=True)
        (config / "speechd.conf").write_text(textwrap.dedent(f"""\
            LogLevel 3
            LogDir "{self.folder}"
            AudioOutputMethod "libao"
            AddModule "logger" "{GENERIC_MODULE}" "logger.conf"
            DefaultModule logger
            """))
        # One chunk per text: no delimiter splits it, no chunk limit cuts it.
        (config / "modules" / "logger.conf").write_text(textwrap.dedent(f"""\
            GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {self.log}"
            GenericMaxChunkLength 1000000
            GenericDelimiters "\\x7f"
            GenericLanguage "en" "en" "utf-8"
            AddVoice "en" "MALE1" "logger"
            """))
        return config


@unittest.skipUnless(ORCA and SPEECH_DISPATCHER and os.path.exists(GENERIC_MODULE),
                     "Orca and speech-dispatcher are not installed")
class OrcaTest(WidgetTestCase):
    def setUp(self):
        self.hold_the_screen_reader()
        self.session = self.open_session(compositor=False)
        start_window_manager(self.session, "openbox")
        self.env = start_accessibility_buses(self.session)
        folder = Path(self.session.runtime_dir()).parent / "orca"
        folder.mkdir()
        self.speech = Speech(folder)
        self.start_orca(folder)
        self.start_other_window()

    def hold_the_screen_reader(self):
        """Orca runs once per user: a second one ends the first, so a test running at the same
        time in another build tree waits for this one."""
        lock = open(Path(tempfile.gettempdir()) / f"quellmark-orca-{os.getuid()}.lock", "w")
        self.addCleanup(lock.close)
        wait_for(lambda: self._try_lock(lock), 900, "the screen reader held by another test",
                 interval=0.5)

    @staticmethod
    def _try_lock(lock):
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False

    def start_orca(self, folder):
        home = Path(self.env["HOME"])
        # libao opens no sound device.
        (home / ".libao").write_text("default_driver=null\n")
        socket = folder / "speechd.sock"
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        self.session.processes.spawn(
            [SPEECH_DISPATCHER, "--run-single", "--timeout", "0", "--communication-method",
             "unix_socket", "--socket-path", str(socket), "--config-dir",
             str(self.speech.server_config())], self.env, log="speech-dispatcher")
        wait_for(socket.exists, 20, "the speech server's socket", interval=0.1)
        prefs = folder / "prefs"
        prefs.mkdir()
        (prefs / "user-settings.conf").write_text(json.dumps({
            "general": {"enableMouseReview": True},
            "pronunciations": {}, "keybindings": {},
            "profiles": {"default": {"profile": ["Default", "default"]}}}))
        self.orca_log = folder / "orca-debug.txt"
        self.orca = self.session.processes.spawn(
            [ORCA, "--replace", "--user-prefs", str(prefs), "--debug-file", str(self.orca_log)],
            {**self.env, "XDG_CONFIG_HOME": str(home / ".config"),
             "XDG_DATA_HOME": str(home / ".local/share")}, log="orca")
        self.addCleanup(self.report_speech)
        self.speech.wait_heard(lambda line: "Screen reader on" in line, 0, 60,
                               "Orca's greeting")

    def report_speech(self):
        """What Orca said, and its own log kept beside the screenshots."""
        print("--- what Orca said ---\n" + "\n".join(self.speech.lines()), file=sys.stderr)
        # Ended in order, Orca writes out the rest of its log.
        self.orca.terminate()
        try:
            self.orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        if self.orca_log.exists():
            kept = Path(self.shots_dir) / f"{self.id().split('.')[-1]}-orca-debug.txt"
            kept.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(self.orca_log, kept)

    def start_other_window(self):
        self.session.processes.spawn([SYSTEM_PYTHON, "-c", OTHER_WINDOW], self.env,
                                     log="other-window")
        self.other = wait_for(lambda: (self.session.query.visible_windows_named(OTHER_TITLE)
                                       or [None])[0], 30, "the other window")

    def start_widget(self, share):
        self.meminfo = FakeMeminfo(used_share(share))
        self.addCleanup(self.meminfo.close)
        program = self.session.launch(self.meminfo.launcher([self.binary]), env=self.env)
        self.addCleanup(self._report_output, program)
        self.widget = Widget.attach(self.session, program, timeout=30)
        self.widget.wait_faded_in()

    def activate(self, window):
        self.session.xdotool("windowactivate", "--sync", window)

    def away_to_the_other_window(self):
        self.activate(self.other)
        self.speech.wait_heard(lambda line: "Press me" in line, 0, 20, "the other window")
        # Orca's own follow-up of the switch has time to come.
        time.sleep(2)

    def test_nothing_of_the_widget_is_heard_in_another_application(self):
        self.start_widget(0.05)
        time.sleep(2)
        self.away_to_the_other_window()
        mark = self.speech.mark()
        # Orca says a progress bar's new value at most every 10 s.
        for share in (0.15, 0.25, 0.35):
            self.meminfo.rewrite(used_share(share))
            time.sleep(11)
        self.assertEqual(self.speech.since(mark), [])

    def test_back_at_the_widget_the_figures_are_heard(self):
        self.start_widget(0.05)
        time.sleep(2)
        self.away_to_the_other_window()
        self.meminfo.rewrite(used_share(0.25))
        time.sleep(2)
        mark = self.speech.mark()
        self.activate(self.widget.window)
        heard = self.speech.wait_heard(lambda line: "MB" in line, mark, 15, "a figure in MB")
        self.assertIn("Used : 2048.00 MB", heard)

    def test_mouse_review_reads_a_changed_figure(self):
        self.start_widget(0.25)
        time.sleep(2)
        self.session.xdotool("mousemove", *DESKTOP)
        time.sleep(1)
        mark = self.speech.mark()
        self.session.xdotool("mousemove", *self.widget.screen_point(USED_WORD))
        self.speech.wait_heard(lambda line: "Used : 2048.00 MB" in line, mark, 15,
                               "the used text under the pointer")
        self.meminfo.rewrite(used_share(0.5))
        time.sleep(2)
        self.session.xdotool("mousemove", *DESKTOP)
        time.sleep(1.5)
        # Back on the same text, over its figure: Orca reads the word there, if it knows that
        # the text changed.
        mark = self.speech.mark()
        self.session.xdotool("mousemove", *self.widget.screen_point(USED_FIGURE))
        self.speech.wait_heard(lambda line: "4096.00" in line, mark, 15,
                               "the new figure under the pointer")

    def test_the_menu_key_opens_a_menu_that_says_its_first_item(self):
        self.start_widget(0.25)
        time.sleep(2)
        self.activate(self.widget.window)
        time.sleep(2)
        for keys in ("Menu", "shift+F10"):
            with self.subTest(keys=keys):
                mark = self.speech.mark()
                self.session.xdotool("key", keys)
                heard = self.speech.wait_heard(lambda line: "Close" in line, mark, 10,
                                               "the menu's Close")
                # The shortcut is the item's accelerator, not a part of its name.
                self.assertNotIn("\t", heard)
                self.session.xdotool("key", "Escape")
                time.sleep(2)


if __name__ == "__main__":
    unittest.main()
