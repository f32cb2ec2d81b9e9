"""Asks the built game whether it would take a package as an update."""

import subprocess
import tempfile
from pathlib import Path

from .errors import ContentError


def check_starts(package, game):
    """Refuses what the game's loader would refuse: the game itself tries the package, headless."""
    program = Path(game) / "orvane-drive"
    if not program.is_file():
        raise ContentError(program, "is needed to check the update; build the game first")
    with tempfile.TemporaryDirectory() as folder:
        package.write(Path(folder))
        result = subprocess.run([program, "--check-package", folder], capture_output=True, text=True)
    if result.returncode != 0:
        reason = result.stderr.strip().removeprefix("orvane-drive: ")
        raise ContentError("the update", f"the game would not start on it: {reason}")
