"""Results kept by the hash of everything that went into them."""

import hashlib
import os
import uuid
from pathlib import Path


def digest(*parts):
    """One hash of several texts, byte strings and files (by name and content)."""
    state = hashlib.sha256()
    for part in parts:
        if isinstance(part, Path):
            part = part.name.encode() + b"\0" + part.read_bytes()
        elif isinstance(part, str):
            part = part.encode()
        state.update(len(part).to_bytes(8, "little") + part)
    return state.hexdigest()


def write_atomically(path, data):
    """Readers see the old file or the new one, never a part of either."""
    temporary = path.with_name(f".{uuid.uuid4().hex}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    """Entries never change and appear atomically, so any number of builds can share a folder without locks."""

    def __init__(self, folder):
        self._folder = folder

    @staticmethod
    def default_folder():
        return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvane-content"

    def fetch(self, key, make):
        """The bytes stored under `key`; `make()` supplies them the first time."""
        path = self._folder / key[:2] / key
        try:
            return path.read_bytes()
        except OSError:
            data = make()
        try:
            path.parent.mkdir(parents=True, exist_ok=True)
            write_atomically(path, data)
        except OSError:
            pass  # A cache that cannot be written only costs time.
        return data
