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


def folder(text):
    # Path("") is the current folder, which nobody means.
    if not text:
        raise argparse.ArgumentTypeError("an empty name names no folder")
    return Path(text)


def whole_number(text):
    if not text.isdigit():
        raise argparse.ArgumentTypeError(f"{text!r} is no whole number of 0 or more")
    return int(text)


def positive_number(text):
    try:
        number = float(text)
    except ValueError:
        number = None
    if number is None or not 0 < number < float("inf"):
        raise argparse.ArgumentTypeError(f"{text!r} is no number above 0")
    return number


def parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/content", description="Builds and inspects Orvane's content.")
    parser.add_argument("--assets", type=folder, default=ROOT / "Assets", help="the source folder")
    parser.add_argument("--cache", type=folder, default=Cache.default_folder(), help="the cache folder")
    commands = parser.add_subparsers(dest="command", required=True)

    build = commands.add_parser("build", help="write the package")
    build.add_argument("--output", type=folder, default=ROOT / "build/release/bin" / Package.NAME)
    build.set_defaults(host_version=None)

    publish = commands.add_parser("publish", help="write the folder for a static content host")
    publish.add_argument("output", type=folder, help="the folder to write")
    publish.add_argument(
        "--host-version", type=whole_number, default=1, help="the version of the loader's remoteManifest"
    )
    publish.add_argument(
        "--game", type=folder, default=ROOT / "build/release/bin", help="the built game that the update is for"
    )

    sheet = commands.add_parser("sheet", help="draw the sprites whose addresses match on one picture")
    sheet.add_argument("picture", type=Path, help="the PNG file to write")
    sheet.add_argument("patterns", nargs="+", metavar="pattern", help="such as 'Button*', or an atlas such as 'UI/*'")
    sheet.add_argument("--zoom", type=positive_number, default=1)
    arguments = parser.parse_args()
    # Else every result would be made anew and none kept, without a word.
    if arguments.cache.exists() and not arguments.cache.is_dir():
        parser.error(f"argument --cache: {arguments.cache} is no folder")
    return arguments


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
    except KeyboardInterrupt:
        # What was written is whole: files appear atomically.
        print("tools/content: interrupted", file=sys.stderr)
        sys.exit(130)
