#!/usr/bin/python3
"""Bakes the text sources of content/sources into the Ogg files of content/audio.

usage: bake_audio.py [SOURCE_FILE...]      (every source when none is named)

The same source always gives the same bytes. docs/content.md describes the sources.
"""

import itertools
import math
import random
import re
import shutil
import subprocess
import sys
import tempfile
from array import array
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"
SOURCES = CONTENT / "sources"
PRESETS = SOURCES / "voices" / "presets.txt"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PACKAGES = {"sox": "sox", "abc2midi": "abcmidi", "fluidsynth": "fluidsynth", "espeak-ng": "espeak-ng"}

RATE = 44100
VOICE_RATE = 22050
PEAK_CEILING_DB = -2.5  # Vorbis overshoots a little when it is decoded.
EFFECT_LEVEL_DB = -18
VOICE_LEVEL_DB = -16
MUSIC_LEVEL_DB = -20
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class SourceError(Exception):
    pass


def run(command, data=b""):
    done = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if done.returncode != 0:
        raise SourceError(f"{command[0]}: {done.stderr.decode().strip()}")
    return done.stdout


# Sound is passed around as arrays of float samples at RATE, interleaved when in stereo.

def raw(channels=1):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def sox(source, effects, data=b"", channels=1):
    return array("f", run(["sox", "-R", "-V1", *source, *raw(channels), *effects.split()], data))


def process(samples, effects, channels=1):
    """Runs sox effects, leaving them room to boost."""
    return sox(raw(channels), effects, with_peak(samples, 0.25).tobytes(), channels)


def scaled(samples, factor):
    return array("f", (sample * factor for sample in samples))


def with_peak(samples, peak):
    highest = max(map(abs, samples), default=0)
    if highest == 0:
        raise SourceError("the sound is silent")
    return scaled(samples, peak / highest)


def add_into(mix, samples, start):
    mix.extend([0.0] * (start + len(samples) - len(mix)))
    for index, sample in enumerate(samples, start):
        mix[index] += sample


def amplitude(decibels):
    return 10 ** (decibels / 20)


def levelled(samples, level_db, window_seconds=0.15):
    """Brings the loudest stretch to the level, unless a peak would pass the ceiling first."""
    window = int(window_seconds * RATE)
    loudest = max(math.hypot(*samples[at:at + window]) for at in range(0, len(samples), window // 4))
    by_level = amplitude(level_db) * math.sqrt(window) / loudest
    return scaled(samples, min(by_level, amplitude(PEAK_CEILING_DB) / max(map(abs, samples))))


def one_shot(samples):
    """Cuts the silence from both ends and fades them."""
    floor = max(map(abs, samples)) * amplitude(-50)
    heard = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    samples = samples[heard[0]:heard[-1] + 1]
    rise, fall = RATE // 1000, min(RATE // 40, len(samples) // 3)
    for index in range(rise):
        samples[index] *= index / rise
    for index in range(fall):
        samples[-1 - index] *= index / fall
    return samples


def looped(samples, seconds):
    """Cross-fades what sounds past the loop's end into its start."""
    length = round(seconds * RATE)
    loop, tail = samples[:length], samples[length:2 * length]
    if len(tail) < RATE // 20:
        raise SourceError(f"a loop of {seconds} s needs a little more than {seconds} s of sound")
    head = loop[:len(tail)]
    # A tone that meets itself in phase adds up louder than noise does.
    likeness = max(0, sum(a * b for a, b in zip(head, tail)) / (math.hypot(*head) * math.hypot(*tail) or 1))
    for index, (new, old) in enumerate(zip(head, tail)):
        up = index / len(tail)
        down = 1 - up
        loop[index] = (new * up + old * down) / math.sqrt(up * up + down * down + 2 * up * down * likeness)
    return loop


def save(name, samples, quality, channels=1, rate=RATE):
    target = CONTENT / "audio" / f"{name}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    run(["sox", "-R", "-D", *raw(channels), "-r", rate, "-C", quality, "--comment", "", target], samples.tobytes())


def perform(abc, channels, korons=(), reverb=True):
    """Plays an ABC tune on the sound font; the notes named in korons sound a quarter tone flat."""
    setup = ["tuning koron 0 0"]
    setup += [f"tune 0 0 {key} {key * 100 - 50}" for note in korons for key in range(SEMITONES[note] + 12, 128, 12)]
    setup += [f"settuning {channel} 0 0" for channel in range(16) if channel != 9]
    with tempfile.TemporaryDirectory() as folder:
        tune, midi, commands, sound = (Path(folder, name) for name in ("t.abc", "t.mid", "setup", "t.raw"))
        tune.write_text(abc, encoding="utf-8")
        commands.write_text("\n".join(setup) + "\n")
        complaints = re.findall(r"^(?:Error|Warning).*", run(["abc2midi", tune, "-o", midi]).decode(), re.M)
        if complaints:
            raise SourceError("\n".join(complaints))
        run(["fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-R", int(reverb), "-C", 0, "-f", commands,
             "-o", "player.reset-synth=0", "-o", "synth.dynamic-sample-loading=1",
             "-T", "raw", "-O", "float", "-F", sound, SOUND_FONT, midi])
        return sox([*raw(2)[:-1], sound], "", channels=channels)


def settings(words):
    return dict(word.split("=", 1) for word in words)


def glide(text):
    """'100,300,200' as a function that passes through those values from 0 to 1."""
    points = [float(point) for point in text.split(",")]
    points.append(points[-1])

    def value(progress):
        index, rest = divmod(progress * (len(points) - 2), 1)
        return points[int(index)] + (points[int(index) + 1] - points[int(index)]) * rest
    return value


def throat(seconds, pitch, formants, loud="0,1,1,0.8,0", rough="0", breath="0"):
    """Pulses ringing in moving resonances: an animal's call, or an exhaust pipe."""
    chance = random.Random(1)
    count = int(float(seconds) * RATE)
    pitch, loud, rough, breath = glide(pitch), glide(loud), float(rough), float(breath)
    source, phase, strength, wobble = [], 0, 1, 1
    for index in range(count):
        phase += pitch(index / count) * wobble / RATE
        if phase >= 1:
            phase -= 1
            strength, wobble = 1 - rough * chance.random(), 1 + rough * chance.uniform(-0.12, 0.12)
        pulse = (1 - phase) ** 4 - 0.2 + breath * chance.uniform(-1, 1) * (1 - phase)
        source.append(pulse * strength * loud(index / count))
    mix = array("f", [0.0]) * count
    for formant in map(glide, formants.split("/")):
        low = band = 0
        for index, sample in enumerate(source):
            step = 2 * math.sin(math.pi * formant(index / count) / RATE)
            low += step * band
            band += step * (sample - low - 0.2 * band)
            mix[index] += band
    return mix


def layer_sound(kind, recipe):
    if kind == "synth":
        return sox(["-r", RATE, "-c", 1, "-n"], f"synth {recipe}")
    if kind == "throat":
        seconds, *rest = recipe.split()
        return throat(seconds, **settings(rest))
    if kind == "play":
        instrument, tempo, notes = recipe.split(maxsplit=2)
        midi = "channel 10" if instrument == "drums" else f"program {instrument}"
        abc = f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI {midi}\n{notes} z8\n"
        return one_shot(perform(abc, 1, reverb=False))
    raise SourceError(f"unknown kind of layer '{kind}'")


def mixed(recipe):
    """LAYER + LAYER ... => EFFECTS, a layer being: [@START,START] [xGAIN] KIND RECIPE [> EFFECTS]."""
    layers, _, finish = recipe.partition(" => ")
    mix = array("f")
    for layer in layers.split(" + "):
        parts = re.fullmatch(r"(?:@(\S+) )?(?:x(\S+) )?(\w+) (.+?)(?: > (.+))?", layer.strip())
        if not parts:
            raise SourceError(f"cannot read the layer '{layer}'")
        starts, gain, kind, body, effects = parts.groups()
        sound = with_peak(process(layer_sound(kind, body), effects or ""), float(gain or 1))
        for start in (starts or "0").split(","):
            add_into(mix, sound, round(float(start) * RATE))
    return process(mix, f"highpass 35 {finish}")


@dataclass
class Effect:
    origin: str
    name: str
    recipe: str
    options: dict

    def bake(self):
        if unknown := self.options.keys() - {"level", "loop"}:
            raise SourceError(f"unknown setting '{min(unknown)}'")
        sound = mixed(self.recipe)
        sound = looped(sound, float(self.options["loop"])) if "loop" in self.options else one_shot(sound)
        save(self.name, levelled(sound, float(self.options.get("level", EFFECT_LEVEL_DB))), quality=2)


@dataclass
class VoiceLine:
    origin: str
    name: str
    text: str
    preset: str

    def bake(self):
        voice, _, effects = self.preset.partition(" > ")
        variant, pitch, speed = voice.split()
        speech = run(["espeak-ng", "-v", variant, "-p", pitch, "-s", speed, "-a", 60, "--stdout"], self.text.encode())
        sound = sox(["-t", "wav", "-"], "", speech)
        # Shorten the long pauses at punctuation, soften the buzz and even out the syllables.
        sound = process(sound, f"silence -l 1 0.001 0.05% -1 0.14 0.1% {effects} highpass 90 lowpass 7000 "
                               "compand 0.003,0.08 6:-70,-70,-30,-26,-10,-18 0 -20 0.003 pad 0 0.1 reverb 12 60 20")
        save(self.name, levelled(one_shot(sound), VOICE_LEVEL_DB), quality=1, rate=VOICE_RATE)


@dataclass
class Tune:
    origin: str
    name: str
    abc: str

    def field(self, pattern, what):
        found = re.search(pattern, self.abc, re.M)
        if not found:
            raise SourceError(f"the tune has no {what}")
        return found.groups()

    def seconds(self):
        bars, = self.field(r"^N:bars (\d+)", "'N:bars COUNT'")
        metre, = self.field(r"^M:(\d+/\d+)", "metre")
        beat, tempo = self.field(r"^Q:(\d+/\d+)=(\d+)", "tempo")
        return int(bars) * Fraction(metre) / Fraction(beat) * 60 / int(tempo)

    def bake(self):
        sound = perform(self.abc, 2, korons=re.findall(r"^N:koron ([A-G])", self.abc, re.M))
        sound = process(sound, "highpass 40 compand 0.005,0.2 6:-70,-70,-24,-24,-10,-17 0 -24 0.01", 2)
        length = 2 * round(self.seconds() * RATE)
        if not 0 <= len(sound) - length < 2 * 6 * RATE:
            raise SourceError(f"the bars make {float(self.seconds()):.1f} s but it plays {len(sound) / 2 / RATE:.1f} s")
        # The last notes ring on into the first bar, as they would if the band played it again.
        loop = sound[:length]
        add_into(loop, sound[length:], 0)
        save(self.name, levelled(loop, MUSIC_LEVEL_DB, window_seconds=6), quality=2, channels=2)


def entries(path):
    """Yields (origin, words of the [section], words before the colon, text after it); indented lines continue."""
    lines = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = line.partition("#")[0].strip()
        if text and line[0].isspace() and lines:
            lines[-1][1] += " " + text
        elif text:
            lines.append([f"{path}:{number}", text])
    section = []
    for origin, text in lines:
        head, _, body = text.partition(":")
        if text.startswith("["):
            section = text.strip("[]").split()
        elif section and head and body:
            yield origin, section, head.split(), body.strip()
        else:
            raise SourceError(f"{origin}: expected 'name: ...' under a [section]")


def read_effects(path):
    for origin, (folder, *shared), (name, *own), recipe in entries(path):
        yield Effect(origin, f"{folder}/{name}", recipe, settings(shared + own))


def read_voices(path):
    if path == PRESETS:
        return
    presets = {head[0]: preset for _, _, head, preset in entries(PRESETS)}
    counts = Counter()
    for origin, speakers, (occasion, *_), text in entries(path):
        for speaker in speakers:
            if speaker not in presets:
                raise SourceError(f"{origin}: {PRESETS.name} has no speaker '{speaker}'")
            name = f"voice/{speaker}/{occasion}"
            counts[name] += 1
            yield VoiceLine(origin, f"{name}_{counts[name]}", text, presets[speaker])


def read_music(path):
    yield Tune(str(path), f"music/{path.stem}", path.read_text(encoding="utf-8"))


READERS = {"effects": read_effects, "voices": read_voices, "music": read_music}


def clips_by_source():
    sources = {path: list(reader(path)) for folder, reader in READERS.items()
               for path in sorted((SOURCES / folder).glob("*")) if path.suffix in (".txt", ".abc")}
    origins = {}
    for clip in itertools.chain(*sources.values()):
        if origins.setdefault(clip.name, clip.origin) != clip.origin:
            raise SourceError(f"{clip.origin}: {clip.name} is already made by {origins[clip.name]}")
    return sources


def bake(clip):
    """Returns what went wrong, if anything did."""
    try:
        clip.bake()
    except (SourceError, ValueError, TypeError) as error:
        return f"{clip.origin}: {clip.name}: {error}"
    return None


def main(arguments):
    missing = [package for tool, package in PACKAGES.items() if not shutil.which(tool)]
    if not SOUND_FONT.exists():
        missing.append("fluid-soundfont-gm")
    if missing:
        raise SourceError(f"baking sounds needs: sudo apt-get install {' '.join(missing)}")
    sources = clips_by_source()
    paths = [Path(argument).resolve() for argument in arguments] or list(sources)
    if strangers := [path for path in paths if path not in sources]:
        raise SourceError(f"{strangers[0]} is not a sound source\n\n{__doc__}")
    if PRESETS in paths:
        paths += [path for path in sources if path.parent == PRESETS.parent]
    clips = [clip for path in dict.fromkeys(paths) for clip in sources[path]]
    with ProcessPoolExecutor(4) as pool:
        faults = [fault for fault in pool.map(bake, clips) if fault]
    if faults:
        raise SourceError("\n".join(faults))
    print(f"baked {len(clips)} clips")


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except SourceError as error:
        sys.exit(str(error))
