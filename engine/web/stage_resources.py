#!/usr/bin/env python3
"""Stages the game's resources for the page.

The page packs the staged folder into its data file. Three things differ from the desktop's folder:
the font descriptors point at one font file cut down to the characters the game can show (the texts,
the tables, the scenes); each sound keeps only its header, which holds its length, and the full sound
files go beside the page, which fetches one when it first plays; and the pictures are compressed again
by optipng, the same pixels in a sixth fewer bytes, kept in a cache by their contents since that is slow.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import sys

FONT_NAME = "Font/game-font.otf"
TEXT_SUFFIXES = {".tsv", ".json", ".cpp", ".h", ".txt"}
WAV_HEADER_BYTES = 44


def shown_characters(roots):
    """Every character outside plain ASCII in the text files under the roots, plus printable ASCII."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for root in roots:
        for path in root.rglob("*"):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x7F)
    chars.update("\u3000\u2026\u00d7")
    return "".join(sorted(c for c in chars if c.isprintable()))


def source_font(resources):
    """The font file and face the game's font descriptors name (they all name the same one)."""
    for descriptor in sorted((resources / "Font").glob("*.json")):
        data = json.loads(descriptor.read_text())
        for candidate in data.get("files", []):
            path = pathlib.Path(candidate)
            if not path.is_absolute():
                path = resources / path
            if path.is_file():
                return path, int(data.get("face", 0))
    sys.exit("stage_resources: no font file named by resources/Font/*.json is installed")


def compress_pictures(folder, optipng, cache):
    """Each PNG under folder re-encoded by optipng, from the cache when its contents were before."""
    cache.mkdir(parents=True, exist_ok=True)

    def compress(picture):
        kept = cache / (hashlib.sha256(picture.read_bytes()).hexdigest() + ".png")
        if not kept.is_file():
            work = kept.with_suffix(".tmp.png")
            shutil.copyfile(picture, work)
            subprocess.run([optipng, "-quiet", "-o2", "-strip", "all", str(work)], check=True)
            work.replace(kept)
        shutil.copyfile(kept, picture)
        return picture.stat().st_size

    pictures = sorted(folder.rglob("*.png"))
    before = sum(picture.stat().st_size for picture in pictures)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        after = sum(pool.map(compress, pictures))
    return before, after


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--resources", type=pathlib.Path, required=True)
    parser.add_argument("--staged", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--pyftsubset", required=True)
    parser.add_argument("--optipng", required=True)
    parser.add_argument("--picture-cache", type=pathlib.Path, required=True, help="the compressed pictures, by their contents")
    parser.add_argument("--texts", type=pathlib.Path, required=True, help="the repository, whose texts are searched")
    args = parser.parse_args()

    for needed in ("Config", "Image", "Sound", "Scene"):
        if not (args.resources / needed).is_dir():
            sys.exit(f"stage_resources: {args.resources / needed} is missing; build the desktop game first")
    shutil.rmtree(args.staged, ignore_errors=True)
    shutil.copytree(args.resources, args.staged, ignore=shutil.ignore_patterns(".artgen-stamp", "app_icon_*"))

    pictures_before, pictures_after = compress_pictures(args.staged, args.optipng, args.picture_cache)

    font, face = source_font(args.resources)
    texts = [args.texts / d for d in ("tables", "resources", "core", "game", "rules", "board", "ui", "platform", "progression", "app")]
    characters = shown_characters(texts)
    chars_file = args.staged.parent / "font-characters.txt"
    chars_file.write_text(characters, encoding="utf-8")
    subprocess.run([args.pyftsubset, str(font), f"--font-number={face}", f"--text-file={chars_file}",
                    f"--output-file={args.staged / FONT_NAME}", "--layout-features=*", "--no-hinting"], check=True)
    for descriptor in (args.staged / "Font").glob("*.json"):
        descriptor.write_text(json.dumps({"files": [FONT_NAME], "face": 0}) + "\n")

    sounds = args.out / "Sound"
    shutil.rmtree(sounds, ignore_errors=True)
    sounds.mkdir(parents=True)
    for wav in (args.staged / "Sound").glob("*.wav"):
        shutil.copy2(wav, sounds / wav.name)
        header = wav.read_bytes()[:WAV_HEADER_BYTES]
        wav.write_bytes(header)
    print(f"stage_resources: {len(characters)} characters in {FONT_NAME} "
          f"({(args.staged / FONT_NAME).stat().st_size // 1024} KiB), {len(list(sounds.iterdir()))} sounds beside the page, "
          f"the pictures compressed from {pictures_before // 1024} KiB to {pictures_after // 1024} KiB")


if __name__ == "__main__":
    main()
