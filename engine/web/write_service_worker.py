#!/usr/bin/env python3
"""Writes the page's service worker: the list of the page's files and a version made of their contents.

A build that changes any file changes the version, so a browser that started the page before installs the
new files in the background and uses them from the next start on.
"""
import hashlib
import pathlib
import sys

TEMPLATE = pathlib.Path(__file__).with_name("service-worker.js")
FLOOR = "floor/"  # the page the game is measured against, built beside it


def main():
    site = pathlib.Path(sys.argv[1])
    files = sorted(name for name in (p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file())
                   if name != "sw.js" and not name.startswith(FLOOR))
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    listed = ",\n  ".join(f"'{name}'" for name in ["./"] + files)
    text = TEMPLATE.read_text().replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", listed)
    (site / "sw.js").write_text(text)


if __name__ == "__main__":
    main()
