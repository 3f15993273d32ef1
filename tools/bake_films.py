#!/usr/bin/python3
"""Bakes the films of content/sources/films into content/video/films.

usage: bake_films.py [NAME...]      (every film when none is named)

Build the `preview` target of the release preset first. docs/content.md describes the sources.
"""

import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "content" / "sources" / "films"
AUDIO = ROOT / "content" / "audio"
FILMS = ROOT / "content" / "video" / "films"
PREVIEW = ROOT / "build" / "release" / "preview"
FFMPEG = ["ffmpeg", "-nostdin", "-v", "error", "-y"]

SIZE = "960x540"
FRAMES_PER_SECOND = 20  # divides the game's 60 steps evenly
MAX_BYTES = 3_000_000
QUALITIES = [8, 7, 6, 5, 4, 3]  # Theora's scale, best first
FADE_SECONDS = 0.6
CUE = re.compile(r"(?P<start>[\d.]+)\s+(?P<clip>\S+)(\s+x(?P<gain>[\d.]+))?(\s+until\s+(?P<until>[\d.]+))?")


class SourceError(Exception):
    pass


@dataclass
class Cue:
    """One sound of a film."""
    start: float
    file: Path
    gain: float
    until: float | None

    def input(self):
        return (["-stream_loop", -1, "-t", self.until - self.start] if self.until else []) + ["-i", self.file]

    def filters(self):
        steps = ["aformat=sample_rates=44100:channel_layouts=stereo", f"volume={self.gain}"]
        if self.until:
            steps.append(f"afade=out:st={max(self.until - self.start - FADE_SECONDS, 0)}:d={FADE_SECONDS}")
        return ",".join(steps + [f"adelay={round(self.start * 1000)}:all=1"])


def words(command):
    return [str(word) for word in command]


def run(command, **options):
    if subprocess.run(words(command), **options).returncode != 0:
        raise SourceError(f"{command[0]} failed")


def read_cues(path):
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not (text := line.partition("#")[0].strip()):
            continue
        if not (cue := CUE.fullmatch(text)):
            raise SourceError(f"{path}:{number}: expected SECONDS CLIP [xGAIN] [until SECONDS]")
        if not (file := AUDIO / f"{cue['clip']}.ogg").exists():
            raise SourceError(f"{path}:{number}: there is no sound '{cue['clip']}'")
        yield Cue(float(cue["start"]), file, float(cue["gain"] or 1), cue["until"] and float(cue["until"]))


def mix(cues, target):
    graph = "".join(f"[{i}]{cue.filters()}[s{i}];" for i, cue in enumerate(cues))
    graph += "".join(f"[s{i}]" for i in range(len(cues)))
    graph += f"amix=inputs={len(cues)}:normalize=0,alimiter=limit=0.75:level=false"
    run(FFMPEG + [word for cue in cues for word in cue.input()] + ["-filter_complex", graph, target])


def shoot(scene, target):
    """Keeps the frames losslessly, so that they can be encoded more than once."""
    command = [PREVIEW, scene, "--film", FRAMES_PER_SECOND, "--size", SIZE, "--out", "/dev/stdout"]
    with subprocess.Popen(words(command), stdout=subprocess.PIPE) as preview:
        run(FFMPEG + ["-f", "rawvideo", "-pixel_format", "rgba", "-video_size", SIZE, "-framerate", FRAMES_PER_SECOND,
                      "-i", "-", "-pix_fmt", "yuv420p", "-c:v", "ffvhuff", target], stdin=preview.stdout)
    if preview.returncode != 0:
        raise SourceError(f"{scene} could not be drawn")


def bake(name):
    with tempfile.TemporaryDirectory() as folder:
        sound, pictures, film = (Path(folder) / file for file in ("sound.wav", "pictures.mkv", "film.ogv"))
        mix(list(read_cues(SOURCES / f"{name}.txt")), sound)
        shoot(SOURCES / f"{name}.yaml", pictures)
        for quality in QUALITIES:
            run(FFMPEG + ["-i", pictures, "-i", sound, "-c:v", "libtheora", "-q:v", quality, "-g", 120,
                          "-c:a", "libvorbis", "-q:a", 1, "-fflags", "+bitexact", film])
            if (size := film.stat().st_size) <= MAX_BYTES:
                shutil.copyfile(film, FILMS / f"{name}.ogv")
                print(f"{name}: {size / 1e6:.1f} MB at quality {quality}")
                return
    raise SourceError(f"{name} does not fit into {MAX_BYTES} bytes; shorten it")


def main(names):
    if not shutil.which("ffmpeg"):
        raise SourceError("baking films needs: sudo apt-get install ffmpeg")
    if not PREVIEW.exists():
        raise SourceError("baking films needs: cmake --preset release && ninja -C build/release preview")
    known = sorted(path.stem for path in SOURCES.glob("*.yaml"))
    if strangers := [name for name in names if name not in known]:
        raise SourceError(f"there is no film '{strangers[0]}'\n\n{__doc__}")
    FILMS.mkdir(parents=True, exist_ok=True)
    for name in names or known:
        bake(name)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except SourceError as error:
        sys.exit(str(error))
