#!/usr/bin/python3
"""Balance simulator: plays the bot's three strengths over many seeds, each seed a short career from a new
profile (the first game after the tutorial, games 2 to 5, game 6), and shows what the tables make of them.

Writes one picture (the distributions of moves, score, highest level, bombs and play time by strength and
play-count band) and the table of the balance targets, measured, into the section of tables/README.md
between its two balance markers. Uses Debian's python3-matplotlib; needs a built game (build/ by default).

The games are played on the rules alone (`--autoplay --sim`), which plays the games of the screens move for
move; `--screens` plays them through the real screens instead, the reference, many times slower.

    tools/balance/simulate.py                 # 1000 games per strength, the picture and the table
    tools/balance/simulate.py --games 120     # a quicker look
    tools/balance/simulate.py --screens       # the same through the screens
    tools/balance/simulate.py --video-seconds 30   # rewarded videos of half a minute
"""
import argparse
import concurrent.futures
import importlib.util
import json
import math
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
STRENGTHS = ("novice", "casual", "expert")
BANDS = ("first game", "games 2-5", "game 6 on")
MARK_BEGIN = "<!-- balance table: written by tools/balance/simulate.py -->"
MARK_END = "<!-- end of balance table -->"
# At most this many games run at once: the machine is shared.
MAX_JOBS = 6


def band_of(play_count):
    if play_count <= 1:
        return BANDS[0]
    return BANDS[1] if play_count <= 5 else BANDS[2]


def play(game, resources, strength, seed, career, report, screens, video_seconds):
    """One career of one strength from a new profile; returns its report lines and its error lines."""
    report.unlink(missing_ok=True)
    command = [str(game), "--autoplay", str(career), "--seed", str(seed), "--bot", strength, "--report", str(report)]
    if not screens:
        command.append("--sim")
    if video_seconds > 0:
        command += ["--video-seconds", str(video_seconds)]
    if resources:
        command += ["--resources", str(resources)]
    done = subprocess.run(command, capture_output=True, text=True)
    errors = [line for line in done.stdout.splitlines() if line.startswith("error:")]
    if done.returncode != 0 and not errors:
        errors = [f"exit {done.returncode}: {done.stderr.strip()[-300:]}"]
    lines = [json.loads(line) for line in report.read_text().splitlines()] if report.exists() else []
    return lines, [f"{strength} seed {seed}: {e}" for e in errors]


def simulate(args, work):
    runs = math.ceil(args.games / args.career)
    jobs = [(s, args.seed + k) for s in args.strengths for k in range(runs)]
    games, errors = [], []
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play, args.game, args.resources, s, seed, args.career, work / f"{s}-{seed}.jsonl",
                               args.screens, args.video_seconds)
                   for s, seed in jobs]
        for n, future in enumerate(concurrent.futures.as_completed(futures), 1):
            lines, faults = future.result()
            games += lines
            errors += faults
            if n % max(1, len(jobs) // 20) == 0 or n == len(jobs):
                print(f"balance: {n}/{len(jobs)} careers, {len(games)} games, {time.monotonic() - started:.0f} s",
                      file=sys.stderr)
    games.sort(key=lambda g: (STRENGTHS.index(g["strength"]), g["seed"], g["game"]))
    return games, errors


def median(values):
    return statistics.median(values) if values else float("nan")


def quantile(values, q):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))]


def share(games, test):
    return sum(1 for g in games if test(g)) / len(games) if games else float("nan")


def pick(games, strength, band=None):
    return [g for g in games if g["strength"] == strength and (band is None or band_of(g["play_count"]) == band)]


def targets(games):
    """The balance targets: (what, wanted, measured text, games, met)."""
    novice_first = pick(games, "novice", BANDS[0])
    casual = pick(games, "casual")
    casual_first, casual_late = pick(games, "casual", BANDS[0]), pick(games, "casual", BANDS[2])
    expert = pick(games, "expert")
    rows = []

    moves = median([g["moves"] for g in novice_first])
    rows.append(("novice, first game: median moves", "≥ 60", f"{moves:.0f}", len(novice_first), moves >= 60))
    level5 = share(novice_first, lambda g: g["highest"] >= 5)
    rows.append(("novice, first game: reaches level 5", "≥ 80 %", f"{level5:.0%}", len(novice_first), level5 >= 0.8))

    minutes = median([g["play_minutes"] for g in casual])
    rows.append(("casual: median play time", "8–15 min", f"{minutes:.1f} min", len(casual), 8 <= minutes <= 15))
    circle = share(casual, lambda g: g["circle_made"] > 0)
    rows.append(("casual: makes a circle bomb", "≥ 80 %", f"{circle:.0%}", len(casual), circle >= 0.8))

    first, late = median([g["moves"] for g in casual_first]), median([g["moves"] for g in casual_late])
    fall = 1 - late / first if first else float("nan")
    rows.append(("casual: median moves, first game to game 6 on", "falls 20–40 %",
                 f"{first:.0f} → {late:.0f} ({fall:.0%})", len(casual_first) + len(casual_late), 0.2 <= fall <= 0.4))

    scores = [g["score"] for g in expert]
    p50, p90 = median(scores), quantile(scores, 0.9)
    rows.append(("expert: score, 90th percentile over median", "≥ 2", f"{p90:.0f} / {p50:.0f} = {p90 / p50:.2f}",
                 len(expert), p90 >= 2 * p50))

    earned = share(casual, lambda g: g["props_earned"] > 0)
    rows.append(("casual: earns a prop from the trees", "most games (> 50 %)", f"{earned:.0%}", len(casual), earned > 0.5))
    return rows


def band_table(games):
    """Medians by strength and band, for the notes beside the tables."""
    lines = ["| Strength | Band | Games | Moves | Score | Highest | Bombs made | Minutes | Revived |",
             "|---|---|---|---|---|---|---|---|---|"]
    for strength in STRENGTHS:
        for band in BANDS:
            sample = pick(games, strength, band)
            if not sample:
                continue
            lines.append("| {} | {} | {} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {:.1f} | {:.0%} |".format(
                strength, band, len(sample), median([g["moves"] for g in sample]), median([g["score"] for g in sample]),
                median([g["highest"] for g in sample]),
                median([g["circle_made"] + g["line_made"] for g in sample]),
                median([g["play_minutes"] for g in sample]), share(sample, lambda g: g["revived"])))
    return lines


def table_text(games, args):
    lines = [MARK_BEGIN, "",
             f"Measured with `tools/balance/simulate.py --games {args.games}{' --screens' if args.screens else ''}`: "
             f"for each strength "
             f"{math.ceil(args.games / args.career)} careers of {args.career} games from a new profile "
             f"(seeds {args.seed} on), {len(games)} games in all.", "",
             "| Target | Wanted | Measured | Games | Met |", "|---|---|---|---|---|"]
    for what, wanted, measured, count, met in targets(games):
        lines.append(f"| {what} | {wanted} | {measured} | {count} | {'yes' if met else 'no'} |")
    lines += ["", "Medians by strength and play-count band (bombs made: circle and line bombs):", ""]
    lines += band_table(games)
    lines += ["", MARK_END]
    return "\n".join(lines)


def write_table(readme, text):
    body = readme.read_text()
    if MARK_BEGIN in body and MARK_END in body:
        head, rest = body.split(MARK_BEGIN, 1)
        body = head + text + rest.split(MARK_END, 1)[1]
    else:
        body = body.rstrip("\n") + "\n\n" + text + "\n"
    readme.write_text(body)


def draw(games, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    metrics = [("moves", "moves", lambda g: g["moves"], False),
               ("score", "score (log)", lambda g: max(1, g["score"]), True),
               ("highest", "highest level", lambda g: g["highest"], False),
               ("bombs", "bombs made", lambda g: g["circle_made"] + g["line_made"], False),
               ("minutes", "play time (min)", lambda g: g["play_minutes"], False)]
    colours = {"novice": "#7fb3d5", "casual": "#f5b041", "expert": "#58d68d"}
    fig, axes = plt.subplots(len(metrics), len(BANDS), figsize=(13, 17), sharey="row")
    for row, (_, label, value, log) in enumerate(metrics):
        for col, band in enumerate(BANDS):
            ax = axes[row][col]
            samples = [[value(g) for g in pick(games, s, band)] for s in STRENGTHS]
            shown = [(s, v) for s, v in zip(STRENGTHS, samples) if v]
            if shown:
                parts = ax.boxplot([v for _, v in shown], labels=[f"{s}\n({len(v)})" for s, v in shown],
                                   patch_artist=True, showfliers=True, flierprops={"markersize": 2, "alpha": 0.4},
                                   medianprops={"color": "black"})
                for box, (s, _) in zip(parts["boxes"], shown):
                    box.set_facecolor(colours[s])
            if log:
                ax.set_yscale("log")
            if row == 0:
                ax.set_title(band, fontsize=13)
            if col == 0:
                ax.set_ylabel(label, fontsize=12)
            ax.grid(axis="y", alpha=0.3)
    fig.suptitle("Bot games by strength and play-count band (boxes: quartiles and median; whiskers: 1.5 IQR)",
                 fontsize=14)
    fig.tight_layout(rect=(0, 0, 1, 0.98))
    path.parent.mkdir(parents=True, exist_ok=True)
    fig.savefig(path, dpi=80)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", type=Path, default=ROOT / "build/app/orvane-match", help="the built game")
    parser.add_argument("--resources", type=Path,
                        help="play with another resource folder (tables compiled by tablec into its Config/)")
    parser.add_argument("--games", type=int, default=1000, help="games per strength (default 1000)")
    parser.add_argument("--career", type=int, default=6, help="games per seed, from a new profile (default 6)")
    parser.add_argument("--seed", type=int, default=1, help="the first seed (default 1)")
    parser.add_argument("--jobs", type=int, default=min(MAX_JOBS, os.cpu_count() or 1),
                        help=f"games played at once (default and most: {MAX_JOBS})")
    parser.add_argument("--strengths", nargs="+", choices=STRENGTHS, default=list(STRENGTHS))
    parser.add_argument("--picture", type=Path, default=ROOT / "docs/balance.png")
    parser.add_argument("--readme", type=Path, default=ROOT / "tables/README.md",
                        help="the notes whose balance section gets the table")
    parser.add_argument("--keep", type=Path, help="keep the games' JSON lines in this folder")
    parser.add_argument("--screens", action="store_true",
                        help="play through the real screens (the reference) instead of on the rules alone")
    parser.add_argument("--video-seconds", type=float, default=0,
                        help="how long each rewarded video runs (default 0: at once); the play time counts the props' videos")
    args = parser.parse_args()
    args.jobs = max(1, min(args.jobs, MAX_JOBS))
    if not args.game.exists():
        sys.exit(f"balance: no game at {args.game}; build it first (cmake --build build)")
    if set(args.strengths) == set(STRENGTHS) and importlib.util.find_spec("matplotlib") is None:
        # Checked before the games: they take minutes, and the picture is drawn at the end.
        sys.exit("balance: the picture needs matplotlib (apt-get install python3-matplotlib)")

    with tempfile.TemporaryDirectory(prefix="orvane-balance-") as temporary:
        work = args.keep or Path(temporary)
        work.mkdir(parents=True, exist_ok=True)
        games, errors = simulate(args, work)
    for error in errors:
        print(f"balance: {error}", file=sys.stderr)
    if not games:
        sys.exit("balance: no game was played")
    text = table_text(games, args)
    print(text)
    if set(args.strengths) == set(STRENGTHS):
        write_table(args.readme, text)
        draw(games, args.picture)
        print(f"balance: wrote {args.picture.relative_to(ROOT) if args.picture.is_relative_to(ROOT) else args.picture}"
              f" and the table in {args.readme.name}", file=sys.stderr)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
