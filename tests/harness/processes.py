"""The processes a session starts: each in its own process group, its output in a log file,
all of them killed when the session closes, whatever state the test left them in."""

import os
import signal
import subprocess
from pathlib import Path


class Processes:
    def __init__(self, folder):
        self.folder = Path(folder)
        self._started = []

    def spawn(self, args, env, log=None, **kw):
        """Starts `args` in a new process group; with `log`, stdout and stderr go to that file."""
        if log is None:
            return self._popen(args, env, subprocess.DEVNULL, subprocess.DEVNULL, **kw)
        with open(self.folder / f"{log}.log", "wb") as out:
            return self._popen(args, env, out, subprocess.STDOUT, **kw)

    def spawn_captured(self, args, env, stdout_path, stderr_path):
        with open(stdout_path, "wb") as out, open(stderr_path, "wb") as err:
            return self._popen(args, env, out, err)

    def _popen(self, args, env, stdout, stderr, **kw):
        process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=stdout,
                                   stderr=stderr, start_new_session=True, **kw)
        self._started.append(process)
        return process

    def log(self, name):
        path = self.folder / f"{name}.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def close(self):
        for process in reversed(self._started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        self._started.clear()

    def __len__(self):
        return len(self._started)
