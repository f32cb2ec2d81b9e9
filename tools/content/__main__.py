"""The command line: `python3 tools/content build|publish|sheet`."""

import argparse
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[0] = str(ROOT / "tools")  # Python started a folder; make it importable as a package.

from content.cache import Cache
from content.check import check_starts
from content.errors import ContentError
from content.package import Package
from content.sources import gather


def parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/content", description="Builds and inspects Orvane's content.")
    parser.add_argument("--assets", type=Path, default=ROOT / "Assets", help="the source folder")
    parser.add_argument("--cache", type=Path, default=Cache.default_folder(), help="the cache folder")
    commands = parser.add_subparsers(dest="command", required=True)

    build = commands.add_parser("build", help="write the package")
    build.add_argument("--output", type=Path, default=ROOT / "build/release/bin" / Package.NAME)
    build.set_defaults(host_version=None)

    publish = commands.add_parser("publish", help="write the folder for a static content host")
    publish.add_argument("output", type=Path, help="the folder to write")
    publish.add_argument("--host-version", type=int, default=1, help="the version of the loader's remoteManifest")
    publish.add_argument(
        "--game", type=Path, default=ROOT / "build/release/bin", help="the built game that the update is for"
    )

    sheet = commands.add_parser("sheet", help="draw the sprites whose addresses match on one picture")
    sheet.add_argument("picture", type=Path, help="the PNG file to write")
    sheet.add_argument("patterns", nargs="+", metavar="pattern", help="such as 'Button*', or an atlas such as 'UI/*'")
    sheet.add_argument("--zoom", type=float, default=1)
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    if not arguments.assets.is_dir():
        raise ContentError(arguments.assets, "there is no such folder")
    cache = Cache(arguments.cache)
    package = gather(arguments.assets, cache)
    if arguments.command == "publish":
        check_starts(package, arguments.game)
    if arguments.command in ("build", "publish"):
        try:
            changed = package.write(arguments.output, arguments.host_version)
        except OSError as error:
            raise ContentError(arguments.output, f"cannot be written: {error}") from None
        if changed:
            print(f"{Package.NAME} {package.version()}: {len(package.assets)} assets in {len(package.files)} files")
    else:
        from content.contact import draw_contact_sheet

        sheet = draw_contact_sheet(package, arguments.patterns, arguments.zoom)
        try:
            sheet.save(arguments.picture)
        except (OSError, ValueError) as error:
            raise ContentError(arguments.picture, f"cannot be written: {error}") from None


if __name__ == "__main__":
    try:
        main()
    except ContentError as error:
        sys.exit(f"error: {error}")
