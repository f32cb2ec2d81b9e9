"""The package as the game reads it: files, a manifest and a version file in one flat folder."""

import hashlib
import json
import re
from pathlib import PurePath

from .cache import write_atomically
from .errors import ContentError

_PLAIN_NAME = re.compile(r"[\w-][\w.-]{0,127}", re.ASCII)


class Package:
    NAME = "DefaultPackage"
    _VERSION_FILE = f"PackageManifest_{NAME}.version"

    def __init__(self):
        self.files = {}  # name -> bytes
        self.assets = {}  # address -> manifest entry
        self.sources = {}  # address -> where it is defined

    def add_file(self, name, data, source):
        if not _PLAIN_NAME.fullmatch(name):
            raise ContentError(source, f"the game downloads no file named {name}; use letters, digits, '_' and '-'")
        if name in self.files:
            raise ContentError(source, f"the package already has a file named {name}")
        self.files[name] = data

    def add_asset(self, address, entry, source):
        if address in self.assets:
            raise ContentError(source, f"the address {address} is already used by {self.sources[address]}")
        self.assets[address] = entry
        self.sources[address] = source

    def version(self):
        return self._manifest()["version"]

    def write(self, folder, host_version=None):
        """Makes `folder` hold this package, and no file that an earlier one wrote there, beside any files of
        others (a host's own pages). Returns whether anything changed.

        On a content host every name carries the version of the loader's remote manifest, `host_version`.
        """
        manifest = self._manifest()
        files = dict(self.files)
        files[f"PackageManifest_{self.NAME}_{manifest['version']}.json"] = json.dumps(manifest).encode()
        # Last, so that a reader never finds a version whose files are not there yet.
        files[self._VERSION_FILE] = manifest["version"].encode()
        files = {_name_on_host(name, host_version): data for name, data in files.items()}

        folder.mkdir(parents=True, exist_ok=True)
        stale = [folder / name for name in sorted(self._written_before(folder) - files.keys())]
        stale = [path for path in stale if path.is_file()]
        changed = [name for name, data in files.items() if not _holds(folder / name, data)]
        for name in changed:
            write_atomically(folder / name, files[name])
        for path in stale:
            path.unlink(missing_ok=True)
        return bool(changed or stale)

    def _written_before(self, folder):
        """The names of the files that earlier packages wrote to `folder`, as their manifests there list them."""
        names = set()
        for path in folder.glob(f"PackageManifest_{self.NAME}_*.json"):
            try:
                manifest = json.loads(path.read_bytes())
                listed = [entry["name"] for entry in manifest["files"]]
                stem = f"PackageManifest_{self.NAME}_{manifest['version']}"
            except (OSError, ValueError, KeyError, TypeError):
                continue  # not a manifest of this tool's, so its files are not known
            if not path.name.startswith(stem) or manifest.get("package") != self.NAME:
                continue
            # A content host's names end in "_<host version>".
            host_version = path.name[len(stem) : -len(".json")].removeprefix("_") or None
            if host_version is not None and not host_version.isdigit():
                continue
            plain = [name for name in listed if isinstance(name, str) and _PLAIN_NAME.fullmatch(name)]
            names |= {_name_on_host(name, host_version) for name in [*plain, self._VERSION_FILE]}
            names.add(path.name)
        return names

    def _manifest(self):
        content = {
            "files": [
                {"name": name, "size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
                for name, data in sorted(self.files.items())
            ],
            "assets": dict(sorted(self.assets.items())),
        }
        version = hashlib.sha256(json.dumps(content).encode()).hexdigest()[:12]
        return {"package": self.NAME, "version": version, **content}


def _name_on_host(name, host_version):
    path = PurePath(name)
    return name if host_version is None else f"{path.stem}_{host_version}{path.suffix}"


def _holds(path, data):
    return path.is_file() and path.read_bytes() == data
