"""Runs the external converters."""

import subprocess

from .errors import ContentError


def convert(command, data, source):
    """Pipes `data` through `command`; a failure is blamed on `source`."""
    try:
        result = subprocess.run(command, input=data, capture_output=True)
    except FileNotFoundError:
        raise ContentError(command[0], "is not installed; run tools/install-packages.sh") from None
    if result.returncode != 0:
        raise ContentError(source, f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
