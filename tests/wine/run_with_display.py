"""Runs a command with a virtual X display of its own and a given Wine prefix, then ends
every Wine process of that prefix and the display; exits with the command's status.
    run_with_display.py PREFIX COMMAND [ARGUMENTS...]"""

import subprocess
import sys

from wine_session import VirtualDisplay

if __name__ == "__main__":
    prefix, command = sys.argv[1], sys.argv[2:]
    with VirtualDisplay(prefix) as display:
        status = subprocess.run(command, env=display.env()).returncode
    sys.exit(status)
