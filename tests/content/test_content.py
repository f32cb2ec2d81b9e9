"""The content build, on small source trees of its own, and the game's sounds."""

import hashlib
import json
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content.cache import Cache
from content.check import check_starts
from content.errors import ContentError
from content.sound.instruments import RATE
from content.sound.mixer import render
from content.sound.score import read_score
from content.sources import gather

SOURCES = {
    "Art/Library/Shapes.svg": '<svg><circle id="dot" r="4" fill="#f00"/></svg>',
    "Art/UI/Sheet.svg": """<svg>
        <svg id="Dot" viewBox="-8 -8 16 16" data-scale="2" data-border="1 2 3 4"><use href="#dot"/></svg>
        <svg id="Block" viewBox="0 0 8 8"><rect width="8" height="8" fill="#00f"/></svg></svg>""",
    "Sounds/beep.score": "voice bell\n  A4:.1",
    "Templates/Forms/Form.json": "{}",
    "Tables/table.json": "[]",
    "LevelPoint/map.bytes": "map",
}


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "package"
        self.write(SOURCES)

    def write(self, sources):
        for name, text in sources.items():
            path = self.folder / "Assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)

    def build(self, cache="cache"):
        gather(self.folder / "Assets", Cache(self.folder / cache)).write(self.output)
        version = (self.output / "PackageManifest_DefaultPackage.version").read_text()
        return json.loads((self.output / f"PackageManifest_DefaultPackage_{version}.json").read_text())

    def texels(self, entry, margin=0):
        x, y, width, height = entry["rect"]
        page = np.array(Image.open(self.output / entry["file"]))
        return page[y - margin : y + height + margin, x - margin : x + width + margin]

    def test_a_content_host_gets_the_same_files_under_versioned_names(self):
        self.build()
        host = self.folder / "host"
        gather(self.folder / "Assets", Cache(self.folder / "cache")).write(host, host_version=7)
        self.assertEqual(
            {path.name: path.read_bytes() for path in host.iterdir()},
            {f"{path.stem}_7{path.suffix}": path.read_bytes() for path in self.output.iterdir()},
        )

    def test_manifest_describes_the_files_and_does_not_depend_on_the_cache(self):
        manifest = self.build()
        self.assertEqual(
            {address: entry["type"] for address, entry in manifest["assets"].items()},
            {"Dot": "sprite", "Block": "sprite", "beep": "sound", "Form": "template", "table": "text", "map": "bytes"},
        )
        for file in manifest["files"]:
            data = (self.output / file["name"]).read_bytes()
            self.assertEqual((len(data), hashlib.sha256(data).hexdigest()), (file["size"], file["sha256"]))
        dot = manifest["assets"]["Dot"]
        self.assertEqual((dot["rect"][2:], dot["size"], dot["border"]), ([32, 32], [16, 16], [1, 2, 3, 4]))
        self.assertEqual(self.build(), manifest)
        self.assertEqual(self.build(cache="another cache"), manifest)

    def test_filtering_finds_no_foreign_colour_beside_a_sprite(self):
        assets = self.build()["assets"]
        self.assertTrue((self.texels(assets["Block"], margin=1) == (0, 0, 255, 255)).all())
        just_outside_the_dot = self.texels(assets["Dot"])[16, 6]
        self.assertEqual(list(just_outside_the_dot), [255, 0, 0, 0])

    def test_rebuild_follows_the_library_and_drops_stale_files(self):
        before = self.build()
        self.write({"Art/Library/Shapes.svg": '<svg><circle id="dot" r="4" fill="#0f0"/></svg>'})
        (self.folder / "Assets/Tables/table.json").unlink()
        after = self.build()
        self.assertNotEqual(after["version"], before["version"])
        self.assertEqual(list(self.texels(after["assets"]["Dot"])[16, 16]), [0, 255, 0, 255])
        self.assertEqual(len(list(self.output.iterdir())), len(after["files"]) + 2)

    def test_publishing_again_removes_only_what_earlier_packages_wrote(self):
        self.output.mkdir()
        foreign = {"index.html": "<p>hello</p>", ".htaccess": "Options -Indexes", "notes.json": '{"files": 1}'}
        for name, text in foreign.items():
            (self.output / name).write_text(text)
        # An earlier manifest that names a file outside the folder: that file is no package's to remove.
        (self.output / "PackageManifest_DefaultPackage_x.json").write_text(
            '{"package": "DefaultPackage", "version": "x", "files": [{"name": "../outside"}]}'
        )
        (self.folder / "outside").write_text("keep")
        before = self.build()
        (self.folder / "Assets/Tables/table.json").unlink()
        after = self.build()
        self.assertNotEqual(after["version"], before["version"])
        own = {file["name"] for file in after["files"]} | {
            "PackageManifest_DefaultPackage.version",
            f"PackageManifest_DefaultPackage_{after['version']}.json",
        }
        self.assertEqual(
            {path.name for path in self.output.iterdir()},
            own | foreign.keys(),
        )
        self.assertEqual({name: (self.output / name).read_text() for name in foreign}, foreign)
        self.assertEqual((self.folder / "outside").read_text(), "keep")

    def test_errors_name_their_file(self):
        for name, text, complaint in (
            ("Data/Dot.json", "{}", "already used"),
            ("Data/broken.json", "{", "bad JSON"),
            ("Art/UI/Broken.svg", "<svg>", "bad SVG"),
            ("Art/UI/Lost.svg", '<svg viewBox="0 0 4 4"><use href="#nothing"/></svg>', "#nothing"),
            ("Art/UI/failing.py", "def sheet(): return 1 / 0", "ZeroDivisionError"),
            ("Sounds/short.score", "voice bell\n  C4:3 |", "short.score:2"),
        ):
            with self.subTest(name):
                self.write({name: text})
                with self.assertRaises(ContentError) as caught:
                    self.build()
                (self.folder / "Assets" / name).unlink()
                self.assertIn(name, str(caught.exception))
                self.assertIn(complaint, str(caught.exception))

    def test_the_command_line_says_what_is_missing_without_a_traceback(self):
        for arguments, complaint in (
            (["sheet", "missing/sheet.png", "Dot"], "missing/sheet.png: cannot be written"),
            (["sheet", "sheet.unknown", "Dot"], "unknown file extension"),
            (["--assets", "Missing", "sheet", "sheet.png", "Dot"], "Missing: there is no such folder"),
            (["build", "--output", "Assets/Tables/table.json"], "Assets/Tables/table.json: cannot be written"),
        ):
            with self.subTest(arguments):
                command = [sys.executable, ROOT / "tools/content", "--assets", "Assets", "--cache", "cache", *arguments]
                run = subprocess.run(command, cwd=self.folder, capture_output=True, text=True)
                self.assertEqual(run.returncode, 1)
                self.assertIn(complaint, run.stderr)
                self.assertNotIn("Traceback", run.stderr)

    def test_the_command_line_refuses_what_names_nothing_with_exit_2(self):
        (self.folder / "a file").write_text("")
        for arguments, complaint in (
            (["publish", ""], "argument output: an empty name names no folder"),
            (["build", "--output", ""], "argument --output: an empty name names no folder"),
            (["publish", "out", "--host-version", "-1"], "'-1' is no whole number"),
            (["sheet", "sheet.png", "Dot", "--zoom", "-1"], "'-1' is no number above 0"),
            (["sheet", "sheet.png", "Dot", "--zoom", "0"], "'0' is no number above 0"),
            (["--cache", "a file", "build"], "argument --cache: a file is no folder"),
        ):
            with self.subTest(arguments):
                command = [sys.executable, ROOT / "tools/content", "--assets", "Assets", *arguments]
                run = subprocess.run(command, cwd=self.folder, capture_output=True, text=True)
                self.assertEqual(run.returncode, 2)
                self.assertIn(complaint, run.stderr)
        self.assertEqual(sorted(path.name for path in self.folder.iterdir()), ["Assets", "a file"])

    def test_ctrl_c_ends_a_build_without_a_traceback(self):
        slow = "import pathlib, time\n\ndef sheet():\n    pathlib.Path('started').touch()\n"
        slow += "    time.sleep(60)\n    return []\n"
        self.write({"Art/UI/Slow.py": slow})
        tool = [sys.executable, ROOT / "tools/content", "--assets", "Assets", "--cache", "cache"]
        command = [*tool, "build", "--output", "out"]
        with subprocess.Popen(command, cwd=self.folder, stderr=subprocess.PIPE, text=True) as build:
            for _ in range(300):
                if (self.folder / "started").exists() or build.poll() is not None:
                    break
                time.sleep(0.1)
            build.send_signal(signal.SIGINT)
            errors = build.communicate(timeout=30)[1]
        self.assertEqual(build.returncode, 130, errors)
        self.assertEqual(errors, "tools/content: interrupted\n")

    def test_an_update_is_published_only_if_the_game_would_start_on_it(self):
        package = gather(self.folder / "Assets", Cache(self.folder / "cache"))
        game = self.folder / "game"
        with self.assertRaisesRegex(ContentError, "build the game first"):
            check_starts(package, game)
        game.mkdir()
        program = game / "orvane-drive"
        # It is given the package's folder.
        program.write_text(
            '#!/bin/sh\nls "$2" | grep -q ^Form.json$ || exit 2\necho "orvane-drive: no GameCore" >&2\nexit 1\n'
        )
        program.chmod(0o755)
        with self.assertRaisesRegex(ContentError, "would not start on it: no GameCore"):
            check_starts(package, game)
        program.write_text("#!/bin/sh\nexit 0\n")
        check_starts(package, game)


class SoundTest(unittest.TestCase):
    def test_every_sound_is_audible_unclipped_and_free_of_clicks_at_its_ends(self):
        for number in range(1, 26):
            with self.subTest(number):
                score = read_score(ROOT / f"Assets/Sounds/sound_{number}.score")
                samples = render(score)
                self.assertLess(np.abs(samples).max(), 0.9)
                self.assertGreater(samples.std(), 0.02)
                self.assertLess(np.abs(samples[0] - samples[-1]).max(), 0.02)
                self.assertEqual(score.loop, len(samples) > 45 * RATE)


if __name__ == "__main__":
    unittest.main()
